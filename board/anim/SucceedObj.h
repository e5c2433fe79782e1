#pragma once
// A bridge between a found block and one side-by-side block of the same word
// (side codes 1 up, 2 down, 3 left, 4 right), with the two shadows and the
// highlight that go with its side. Sizes scale with the board's block size
// (s = letterSize / 130); positions are anchored positions inside the block,
// x to the right and y upward, from its centre.
//
// Shadows here are tinted rectangles, so where a shadow "fades in" it fades to
// its resting colour (kShadowColor), never to opaque white.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {
class Image;
}

class SucceedObj : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kShadowFadeSeconds = 0.2f;
    static constexpr float kOverDelay = 0.5f;
    static constexpr float kOffset = 65;
    static constexpr engine::Color kShadowColor{0, 0, 0, 0.25f};

    static constexpr engine::Vector2 defaultSized{32.1f, 122};
    static constexpr engine::Vector2 defaultSized2{122, 32.1f};
    static constexpr engine::Vector2 UpShadowSized{43.66f, 143.2f};
    static constexpr engine::Vector2 DownShadowSized{48.16f, 143.2f};
    static constexpr engine::Vector2 HeightLightSized{122, 122};
    static constexpr engine::Color defaultColor{0, 0, 0, 0.25f};

    engine::ui::Image* SucceedImage = nullptr;
    // [0] left or right neighbour, [1] up or down neighbour.
    std::array<std::string, 2> SucceedImageSprite;
    // Variants next to a corner piece: [0], [1], [3], [4] are used.
    std::array<std::string, 5> SpecialImageSprite;
    engine::Transform* SucceedRect = nullptr;
    engine::ui::Image* UpShadow = nullptr;
    engine::ui::Image* DownShadow = nullptr;
    std::array<std::string, 2> shadowSprite;
    engine::Transform* UpShadowRect = nullptr;
    engine::Transform* DownShadowRect = nullptr;
    engine::ui::Image* HeightLightImage = nullptr;
    engine::Transform* HeightLightRect = nullptr;
    int ShadowType = -1;
    bool IsSpecial = false;
    int sucType = 0;

    virtual void SetSucceedObjState(int type, engine::Color imageColor, bool showFadeAnim,
                                    const std::vector<int>& posList);
    virtual void Revert();

    void SetShadowState(int type, const std::vector<int>& posList);
    void ResetShadow(int anchorType);
    void ResetShadowByOther(int anchorType, int pos);
    void OnSuccessAnimPlay();
    void OnSuccessAnimOver();
    void OnSuccessAnimOver2();
    void UpdateColor(engine::Color color);
    // A sliced bridge picture (ui/joint, ui/joint_down) at the blocks' corner
    // scale, reaching over the gap and the rounded corners on both sides.
    void PlacePicture(bool vertical, float scale);
    // The block's face inside its cell at letter scale 1 (the letter block's
    // background inset), and the face's margins inside the block sprite for
    // its shadow (ui/block): sides, top and bottom.
    static constexpr float kBlockInset = 4;
    static constexpr float kFaceSide = 10;
    static constexpr float kFaceTop = 8;
    static constexpr float kFaceBottom = 12;

    // The board's scale of its block size against the reference 130.
    static float Scale();

  protected:
    // Shows or hides the piece's parts; a missing part is skipped.
    static void Show(engine::ui::Image* image, bool on);
    static void SetSprite(engine::ui::Image* image, const std::string& sprite);
    // Colours the piece's picture: faded in from alpha 0 over kFadeSeconds, or at once.
    static void Paint(engine::ui::Image* image, engine::Color color, bool showFadeAnim);
    // From `color` at alpha 0 to `color` over `seconds`.
    static void FadeIn(engine::ui::Image* image, engine::Color color, float seconds);

  private:
    void UpShadowAndHighlight(bool on);
};
