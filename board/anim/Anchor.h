#pragma once
// A corner piece: sits at the inner corner of a turn of a found word whose
// diagonal cell belongs to another word or to none (corner codes 1 up-left,
// 2 up-right, 3 down-left, 4 down-right). The two upper corners carry a
// highlight, the down-left one a shadow.
//
// Its template anchors the piece at kAnchorPoint of the block, so that the
// positions below land in the block's corners.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {
class Image;
}

class Anchor : public engine::Component {
  public:
    static constexpr float defaultSize = 30.82f;
    static constexpr engine::Vector2 MydefaultSize{30.82f, 30.82f};
    static constexpr engine::Vector2 HeightLightdefaultSize{60.36f, 30.82f};
    static constexpr engine::Vector2 HeightLightdefaultSize2{50.1f, 30.82f};
    static constexpr float kOffsetX = 14.13f;
    static constexpr float kOffsetY = 14.77f;
    static constexpr float kCorner = 126;
    // The template's anchor inside the block (fractions of its rectangle).
    static constexpr engine::Vector2 kAnchorPoint{0.5f + 49.59f / 130, 0.5f - 49.59f / 130};

    engine::ui::Image* anchorImage = nullptr;
    std::array<std::string, 4> anchorImageSprite;
    engine::Transform* anchorRect = nullptr;
    engine::ui::Image* HeightLightImage = nullptr;
    std::array<std::string, 2> HeightLightImageSprite;
    engine::Transform* HeightLightRect = nullptr;
    engine::ui::Image* ShadowImage = nullptr;
    std::array<std::string, 1> ShadowImageSprite;
    float offset_x = kOffsetX;
    float offset_y = kOffsetY;

    virtual void Revert();
    void SetAnchorState(int type, engine::Color imageColor, float offset, bool showFadeAnim);
    void OnSuccessAnimPlay();
    void OnSuccessAnimOver();
    void UpdateColor(engine::Color color);
};
