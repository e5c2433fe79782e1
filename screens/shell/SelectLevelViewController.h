#pragma once
// The level-select screen's controller: shows the background canvas and
// fades its canvas in and out.
#include "screens/shell/SelectionViewController.h"

class SelectLevelViewController : public SelectionViewController<SelectLevelViewController> {
  public:
    void Awake() override;
    void ViewWillAppear() override;
    void ViewWillDisappear() override;
};
