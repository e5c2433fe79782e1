#pragma once
// The level-complete screen's next button. It shows the next face, or at
// the end of a chapter reached by a new level the collect face, whose tap
// flies five reward coins from coinGeneratePlace to coinTarget (parented
// under the button, scale 0.45 to 0.55 shrinking to 0.7, `duration` seconds
// each). Enabling it makes it interactable with its image shown; disabling
// makes it non-interactable.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class NextBtn : public engine::Component {
  public:
    engine::ObjectId nextTextObj;
    engine::ObjectId collectObj;
    engine::ObjectId coinGeneratePlace;
    std::string coinTemplate;
    engine::ObjectId coinTarget;
    float duration = 0.4f;

    void OnEnable() override;
    void OnDisable() override;

    void SetViewAsNext();
    void SetViewAsLevelCompleted();
    void SetViewAsCollectBonusLevelCompleted();
    void PlayCoinAnimation();
    // The text on the collect face, found on first use (null when none).
    engine::ui::Text* CollectText();

    engine::ui::Button* btn();
    engine::ui::Image* btnImg();

  private:
    void ShowFaces(bool next, bool collect);

    uint64_t collectTextSerial_ = 0;
};
