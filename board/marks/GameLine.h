#pragma once
// One mark view: a coloured picture laid over a found word or over a hinted
// word's first key. The found-word lines (LinesController) pool these and set
// them up three ways:
//   Init       - a found word on the letter-block board: the board's colour slot
//                of the word, placed on the word's middle block (popped from the
//                board's lineRectStack), scale 0 for the lines to grow;
//   RevealInit - a found word's stroke on the word-search grid, from its placement;
//   Hint       - a hint mark over the first key of a word of the word-search grid.
// A letter-block mark follows its block: when the block moves (a shuffle, a
// wrong-path repair) the mark moves with it, until the mark is set up anew or
// the block is gone.
//
// The fly-away (CompleteAnim, then FiboracciSprical, then LightEffect) spirals a
// stroke onto a target and flashes it; nothing starts it in this build.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/SequenceHandle.h"

namespace engine::ui {
class Image;
}
class PutWay;

class GameLine : public engine::Component {
  public:
    // The template of the placeholder mark (RegisterTemplate).
    static constexpr const char* kTemplatePath = "Board/GameLine";
    // The word-search grid's mark (RegisterWordSearchTemplate): its rect sits
    // in the keys' frame (anchored at the top-left corner, pivot at its left
    // middle) and its picture spans the word's keys.
    static constexpr const char* kWordSearchTemplatePath = "Board/GameLineOnGrid";
    static constexpr float LineHeightProp = 0.7f;
    static constexpr float kBorderSeconds = 0.7f;
    static constexpr float kFlyCloseEnough = 1.5f;
    // The placeholder picture's opacity over the word-search grid's keys.
    static constexpr float kSeeThrough = 0.45f;
    // White letters on a word-search hint mark read at least this well.
    static constexpr float kHintContrast = 4.5f;

    static inline float m_sDelay = 0;
    static inline float m_sDelayAdd = 0;

    // --- scene values -------------------------------------------------------------
    engine::ui::Image* image = nullptr;
    engine::ui::Image* Light = nullptr;
    engine::ui::Image* Border = nullptr;
    engine::Transform* Rt = nullptr;
    engine::GameObject* Trailing = nullptr;
    // Sprite paths; element 0 is used ("" or none: a plain coloured rectangle).
    std::vector<std::string> LineSprite;
    std::vector<std::string> BorderSprite;
    engine::Vector3 BorderScale{1.08f, 1.5f, 1.0f};
    // The picture of a word-search stroke runs along the word from a little
    // before its first key to a little after its last (RevealInit); a hint
    // mark's picture covers the mark's rect.
    bool spanWord = false;

    // Registers the placeholder mark template with the current world (once per world).
    static void RegisterTemplate();
    static void RegisterWordSearchTemplate();

    void Awake() override;
    void LateUpdate() override;

    void Init(const std::string& word, bool isLoaded, int lodedIndex);
    void RevealInit(const std::string& word, const PutWay& way);
    void Hint(const std::string& word, bool isRotated);

    // (s x 0.5, s x 0.5), s = the board's letterSize; word and direction change nothing.
    static engine::Vector2 CalcSize(const std::string& word, int dir);
    // The shift of a stroke from its first key, back against the word's direction.
    static engine::Vector2 LenOffset(int Dir);
    // The colour of a word-search hint mark for the word colour `colorIndex`:
    // that colour, darkened where white letters would not read on it.
    static engine::Color HintColor(int colorIndex);

    void CompleteAnim(engine::Vector3 target, bool isLast);
    void FiboracciSprical(engine::Vector3 target, bool isLast);
    void LightEffect();
    // A square size (r, r), r uniform in [c - 30, c], c = the rect's height clamped to 0..115.
    static engine::Vector2 RandVector2(const engine::Transform* rect);

    // Stops every animation of the mark (a mark going back to the pool).
    void StopAnimations();

    // The block this mark follows (none when it follows nothing).
    engine::ObjectId followed() const { return follow_; }

  private:
    void SetSprite(engine::ui::Image* target, const std::vector<std::string>& sprites);
    // The placeholder look without a picture: not drawn over the letter
    // blocks, see-through over the word-search grid.
    void ShowPlaceholder(bool onBlocks);
    void ShowBorder(engine::Color color);
    void PlaceOnBlock();
    void FollowBlock();
    void EndFlight(engine::Vector3 target, bool isLast);
    void SpanWord(const std::string& word, int dir);
    // A word-search mark's look: its round picture drawn whole.
    void ShowOnGrid();
    // Keeps the round ends of a sliced picture of `size` round.
    void FitPicture(engine::Vector2 size);

    engine::ObjectId follow_;
    engine::SequenceHandle flight_;
    bool flightOver_ = false;
};
