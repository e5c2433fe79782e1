#pragma once
// The chapter-select screen's controller: fades its canvas in (after 0.1 s)
// and out. Its canvas is switched off 2 s after the controller is created
// (HideChapterSelectCanvas), unless the screen is being shown by then.
#include "screens/shell/FadingScreen.h"
#include "toolkit/singleton/SingleInstance.h"

class SelectChapterViewController : public SingleInstance<SelectChapterViewController>,
                                    public FadingScreen {
  public:
    static constexpr float kAppearDelay = 0.1f;
    static constexpr float kHideCanvasDelay = 2.0f;

    void Awake() override;
    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void HideChapterSelectCanvas();
};
