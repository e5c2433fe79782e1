#pragma once
// The controller of the first-play tutorial's template: it begins the first
// step before its first frame, stretches itself over its parent, and on each
// correct word (after GuideAnim, CorrectWordOrder::TutorialView) begins the
// next step, or, after the last, destroys its object 0.5 s later. Destroyed,
// it clears the verdict's requested word and lets every block take gestures
// again, so the level plays on normally.
//
// The tutorial also goes when the play screen leaves (the back key reaches
// the play screen while the tutorial is up), so that it never stays over
// another screen; the guide's flag is written by then, and the level resumes
// as any level. A tutorial that finds every word found already goes at once.
#include "platform/engine/Component.h"

class GuideAnim;

class FirstEnterGameGuideView : public engine::Component {
  public:
    static constexpr float kCloseDelay = 0.5f;

    GuideAnim* guideAnim = nullptr;

    void Start() override;
    void OnDestroy() override;

    void onWordMatch();

  private:
    void Close();
};
