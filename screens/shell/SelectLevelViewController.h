#pragma once
// The level-select screen's controller: shows the background canvas and
// fades its canvas in and out.
#include "screens/shell/FadingScreen.h"
#include "toolkit/singleton/SingleInstance.h"

class SelectLevelViewController : public SingleInstance<SelectLevelViewController>,
                                  public FadingScreen {
  public:
    void Awake() override;
    void ViewWillAppear() override;
    void ViewWillDisappear() override;
};
