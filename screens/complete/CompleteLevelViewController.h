#pragma once
// The level-complete screen's controller (the GameComplete state's view
// controller). When created it publishes itself and switches its canvas's
// object off. Appearing shows the background canvas, sets the canvas's
// sorting order to 1 at once (no fade) and raises onViewWillAppear;
// disappearing sets the order to 0, switches CanvasObject off at once and
// raises onViewWillDisAppear.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/FadingScreen.h"
#include "toolkit/singleton/SingleInstance.h"

class CompleteLevelViewController : public SingleInstance<CompleteLevelViewController>,
                                    public FadingScreen,
                                    public IDic {
  public:
    void Awake() override;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void OnDictionaryBtnTap() override;
};
