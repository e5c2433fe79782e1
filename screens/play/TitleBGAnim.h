#pragma once
// The play screen's title intro: when enabled it resets the title's place
// and the letter panel's scale (the scene animates them back), and `delay`
// seconds later fades the title picture to fadeColor over 0.8 s; when that
// ends the board reveals its saved whole word. Disabling sets the picture's
// colour to appearColor at once. Unset references are skipped.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

class TitleBGAnim : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.8f;

    engine::ObjectId titleBg;
    engine::ObjectId titleRect;
    engine::ObjectId letterPanelRect;
    float delay = 0.2f;
    engine::Color fadeColor{1, 1, 1, 0};
    engine::Color appearColor{1, 1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
    void Play();
};
