#pragma once
// Components that fill or place the contents of three guides, each before
// its first frame:
//   ThemeTitle       - the theme-title guide's text and its button's text;
//   BonusWordGuide   - the first-bonus-word guide's texts, and its container
//                      placed above the banner when one is shown;
//   UseShuffleGuide  - a shuffle guide's container, placed for the screen's
//                      ratio to the design.
// Texts are interface texts of the language in play, shaped for a
// right-to-left language. References are object ids set by the template.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class ThemeTitle : public engine::Component {
  public:
    engine::ObjectId themecontenttext;
    engine::ObjectId gotitbtntext;

    void Start() override;
};

class BonusWordGuide : public engine::Component {
  public:
    static constexpr float kContainerY = 88.3f;
    static constexpr float kBannerOffset = 32.5f;

    engine::ObjectId msgTxt;
    engine::ObjectId gotitText;
    engine::ObjectId container;

    void Start() override;
};

class UseShuffleGuide : public engine::Component {
  public:
    engine::ObjectId container;

    void Start() override;
};
