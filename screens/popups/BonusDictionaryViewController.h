#pragma once
// The bonus dictionary: a popup listing the bonus words found, one row each
// in the order found. Switching it on plays its show animation, fades the
// backdrop in (alpha 0.7 over 0.5 s), rebuilds the rows and registers it on
// the popup stack; CloseView (close button, back key) plays the hide
// animation, fades the backdrop out over 0.3 s and then takes the popup off
// the stack and switches it off. A second close during the fade-out does
// nothing.
#include <string>

#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"
#include "platform/engine/Component.h"

class BonusDictionaryViewController : public engine::Component, public IPopupView {
  public:
    static constexpr const char* kItemTemplatePath = "Prefabs/BonusDictionaryItem";
    static constexpr float kShadowAlpha = 0.7f;
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.3f;

    engine::ObjectId backgroundShadow;  // image
    engine::ObjectId wordItemTransform;  // the rows' parent
    std::string itemTemplate = kItemTemplatePath;
    engine::ObjectId showAnimationObj, hideAnimationObj;
    engine::ObjectId detailObject;

    void OnEnable() override;
    void OnDisable() override;

    void layoutBonusWord();
    void CloseView() override;
    void CheckDetailForWord(const std::string&) {}

  private:
    void SwitchAnimations(engine::ObjectId on);

    bool closing_ = false;
};
