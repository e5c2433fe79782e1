/*
 * Draws the marks for found and hinted words on the letter-block board and the word-search grid.
 * Two templates build the same tree of pictures, and the grid one adds a capsule that can span a
 * word. Init ties a mark to a block and LateUpdate keeps it there, while RevealInit and Hint place
 * it once beside a letter key. CompleteAnim starts a chain of drop, spiral, EndFlight and flash,
 * and the end of the flash hides the pictures. The steps of that chain find the mark again by its
 * serial, so a mark destroyed on the way is skipped.
 */
#include "board/marks/GameLine.h"

#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/marks/Direction.h"
#include "board/marks/IWordSearchGrid.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/marks/PutWay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/text/Graphemes.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace {

constexpr float kStraightShift = 0.5f - 0.15f;  // 0.35 of a letter
// Applied to both axes, so a diagonal mark's origin lies 0.27 * 1.414, about 0.38 of a letter,
// from the key.
constexpr float kDiagonalShift = 0.5f - 0.23f;  // 0.27 of a letter
constexpr int kSpiralPoints = 6;
constexpr float kSpiralTurnDegrees = 13.0f;
constexpr float kSpiralShrink = 0.23f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightScale = 0.23f;
// A border scale no rect reaches: FittedBorderScale then fits the rect's
// shorter side exactly.
constexpr float kRoundEnds = 1000.0f;

engine::ui::Image* MakePicture(engine::World& world, const char* name, engine::Transform* parent) {
    engine::GameObject* part = world.CreateUIObject(name, parent);
    part->transform()->Stretch();
    auto* picture = part->AddComponent<engine::ui::Image>();
    picture->raycastTarget = false;  // marks never take touches from the blocks under them
    return picture;
}

engine::GameObject* MakeMark(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("GameLine", parent);
    engine::ui::Image* border = MakePicture(world, "Border", root->transform());
    engine::ui::Image* line = MakePicture(world, "Line", root->transform());
    // The placeholder mark is a plain square in the word's colour (see ShowPlaceholder).
    line->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = GameLine::kSeeThrough;
    engine::ui::Image* light = MakePicture(world, "Light", root->transform());
    engine::GameObject* trailing = world.CreateUIObject("Trailing", root->transform());
    // These three start hidden; the effects switch them on, and StopAnimations brings them back to
    // this state.
    border->gameObject()->SetActive(false);
    light->gameObject()->SetActive(false);
    trailing->SetActive(false);
    auto* mark = root->AddComponent<GameLine>();
    mark->image = line;
    mark->Border = border;
    mark->Light = light;
    mark->Trailing = trailing;
    world.EndBatch();
    return root;
}

// The word-search mark: a rect in the keys' frame whose picture the set-ups
// place themselves (no see-through group: the palette carries its alpha). Its
// picture is a round flat capsule, sliced so that its ends stay round along
// any word.
engine::GameObject* MakeGridMark(engine::World& world, engine::Transform* parent) {
    engine::GameObject* root = MakeMark(world, parent);
    engine::Transform* rect = root->transform();
    rect->SetAnchors({0, 1}, {0, 1});
    // The pivot is the middle of the left edge, so rotation swings the mark around its starting
    // end. SpanWord and Hint both compute their positions from this pivot.
    rect->SetPivot({0, 0.5f});
    auto* mark = root->GetComponent<GameLine>();
    mark->spanWord = true;
    mark->LineSprite = {style::sprite::kMark};
    mark->image->type = engine::ui::ImageType::Sliced;
    if (auto* group = mark->image->gameObject()->GetComponent<engine::ui::CanvasGroup>()) {
        group->alpha = 1;
    }
    return root;
}

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

void SetRotationZ(engine::Transform* t, float degrees) {
    t->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void GameLine::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    // Repeated calls for the same world change nothing, and a call without a current world
    // registers nothing.
    if (!world || world->HasTemplate(kTemplatePath)) return;
    world->RegisterTemplate(kTemplatePath, MakeMark);
}

void GameLine::RegisterWordSearchTemplate() {
    engine::World* world = engine::World::Current();
    if (!world || world->HasTemplate(kWordSearchTemplatePath)) return;
    world->RegisterTemplate(kWordSearchTemplatePath, MakeGridMark);
}

void GameLine::Awake() {
    if (!Rt) Rt = transform();
    Rt->MakeRect();
    // The delays are static and shared by all marks, so they need a reset between worlds. The
    // local static adds that reset once, however many marks wake.
    static const bool registered = engine::ResetRegistry::Add("board:GameLine", [] {
        m_sDelay = 0;
        m_sDelayAdd = 0;
    });
    (void)registered;
}

void GameLine::LateUpdate() {
    FollowBlock();
}

void GameLine::StopAnimations() {
    // Set before the kill, so that a flight callback still running sees the flight as over and
    // does not call EndFlight.
    flightOver_ = true;
    flight_.Kill();
    engine::tw::Kill(gameObject()->id());
    // The pictures are objects of their own, so their fades and scalings are stopped under their
    // own ids, not the root's.
    for (engine::ui::Image* part : {image, Border, Light}) {
        if (part) engine::tw::Kill(part->gameObject()->id());
    }
    // The outline, flash and trail only show while they animate.
    for (engine::ui::Image* part : {Border, Light}) {
        if (part) part->gameObject()->SetActive(false);
    }
    if (Trailing) Trailing->SetActive(false);
    // Without a block to follow, the mark stays where it was stopped.
    follow_ = {};
}

void GameLine::SetSprite(engine::ui::Image* target, const std::vector<std::string>& sprites) {
    if (!target) return;
    // Only the first path counts; an empty list clears the picture's path.
    target->SetSpritePath(sprites.empty() ? std::string() : sprites[0]);
}

void GameLine::ShowPlaceholder(bool onBlocks) {
    if (!image) return;
    // The letter-block mark's picture is scene data. The placeholder has none:
    // a plain square over the word's middle block would lie over its letter,
    // and the word's own colour already shows it found. Over the word-search
    // grid's letter keys the placeholder is a see-through square.
    if (auto* group = image->gameObject()->GetComponent<engine::ui::CanvasGroup>()) {
        // The group sits on the picture's own object, so alpha 0 hides the picture alone and
        // leaves Border, Light and Trailing unaffected.
        group->alpha = onBlocks ? 0.0f : kSeeThrough;
    }
}

// --- letter-block mark --------------------------------------------------------

void GameLine::Init(const std::string& word, bool isLoaded, int lodedIndex) {
    // A loaded word takes its colour from the index passed in; for a newly found one that index is
    // ignored and the board's current slot decides.
    const engine::Color color = isLoaded ? WordBlocksLetterLayout::GetWordLoadCorlor(lodedIndex)
                                         : WordBlocksLetterLayout::GetLetterCorlorByIndex(
                                               WordBlocksLetterLayout::FoundWordSlot());
    ShowBorder(color);
    // EAST is 0 degrees for a new word and, through its opposite WEST, 180 for a loaded one.
    SetRotationZ(Rt, static_cast<float>(Direction::GetDirAngle(Direction::EAST, isLoaded)));
    SetSprite(image, LineSprite);
    if (LineSprite.empty() || LineSprite[0].empty()) ShowPlaceholder(true);
    if (image) image->color = color;
    Rt->SetSize(CalcSize(word, Direction::EAST));
    Rt->SetLocalPosition({0, 0, 0});
    PlaceOnBlock();
    // Scale zero hides the root with all its children; CompleteAnim sets it to one before the
    // flight.
    Rt->SetLocalScale({0, 0, 0});
}

void GameLine::ShowBorder(engine::Color color) {
    if (!Border) return;
    engine::GameObject* border = Border->gameObject();
    border->SetActive(true);
    SetSprite(Border, BorderSprite);
    // Colour and scale are set afresh because an earlier run leaves the border at alpha 0 and at
    // BorderScale.
    Border->color = color;
    border->transform()->SetLocalScale(engine::Vector3::one());
    engine::tw::DOScale(border->transform(), BorderScale, kBorderSeconds);
    // The callback holds the id, not the pointer, since the border may be destroyed before the
    // fade ends.
    const engine::ObjectId id = border->id();
    engine::tw::DOFade(Border, 0, kBorderSeconds).OnComplete([id] {
        if (engine::GameObject* o = engine::World::Get().Get(id)) o->SetActive(false);
    });
}

void GameLine::PlaceOnBlock() {
    // Cleared first, so a failed placement leaves the mark following nothing instead of its
    // previous block.
    follow_ = {};
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    if (!board || board->lineRectStack.empty()) {
        engine::Log::Warning("GameLine: no block rectangle to place the found-word mark on");
        return;
    }
    // Each mark uses up the most recently pushed rectangle, so one has to be on the stack before
    // every Init.
    follow_ = board->lineRectStack.back();
    board->lineRectStack.pop_back();
    FollowBlock();
}

void GameLine::FollowBlock() {
    if (follow_ == engine::ObjectId{}) return;
    engine::GameObject* block = world().Get(follow_);
    // When the block is gone, the mark keeps its last position and stops looking for it.
    if (!block) {
        follow_ = {};
        return;
    }
    const engine::Vector3 at = block->transform()->position();
    // Written only on a difference, so a resting block causes no transform change every frame.
    if (!(Rt->position() == at)) Rt->SetPosition(at);
}

// --- word-search stroke and hint mark -------------------------------------------

void GameLine::RevealInit(const std::string& word, const PutWay& way) {
    // A block followed earlier has to be dropped, or LateUpdate would pull the mark off the grid
    // position set below.
    follow_ = {};
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    engine::Transform* firstKey = grid ? grid->GetLetter(way.x, way.y) : nullptr;
    engine::Color color;
    // A word with a recorded colour, for example from a hint, keeps it. Otherwise LineColor's
    // current index is recorded before GetColorAndRegain is called; keep that order, so that the
    // index is read before the call can affect it.
    if (const int* index = LinesController::FindWordColor(word)) {
        LinesController::AddColor(word, *index);
        color = LinesController::GetColor(word);
    } else {
        LinesController::AddColor(word, LineColor::GetIndex());
        color = LineColor::GetColorAndRegain();
    }
    SetSprite(image, LineSprite);
    ShowOnGrid();
    if (image) image->color = color;
    SetRotationZ(Rt,
                 static_cast<float>(Direction::GetDirAngle(way.dir, LinesController::isRotated())));
    Rt->SetSize(CalcSize(word, way.dir));
    // Colour, angle and size are already set at this point; without a key only the placement and
    // the stretch along the word are skipped.
    if (!firstKey) {
        engine::Log::Warning("GameLine: no key at " + std::to_string(way.x) + "," +
                             std::to_string(way.y) + " for '" + word + "'");
        return;
    }
    // The origin is moved back from the key against the word's direction: EAST with a letter size
    // of 100 gives (-35, 0). SpanWord relies on this same offset.
    Rt->SetAnchoredPosition(firstKey->anchoredPosition() + LenOffset(way.dir));
    SpanWord(word, way.dir);
}

void GameLine::SpanWord(const std::string& word, int dir) {
    // The picture must be a child of the mark: resizing it when it is the root itself would
    // overwrite the anchors and position just set.
    if (!spanWord || !image || image->transform() == Rt) return;
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    const float key = grid ? grid->KeySize() : 0.0f;
    // Codes from 5 up are the diagonals, where neighbouring keys lie sqrt(2) apart: 141 for a key
    // of 100.
    const bool diagonal = dir >= Direction::SOUTH_EAST;
    const float pitch = diagonal ? key * std::numbers::sqrt2_v<float> : key;
    const float letters = static_cast<float>(engine::Graphemes::Count(word));
    // From the first key to the last: five letters at a pitch of 100 span 400. The lower bound
    // keeps an empty word from giving a negative length.
    const float length = std::max(0.0f, letters - 1) * pitch;
    // From the mark's origin to the first key, along the word.
    const engine::Vector2 back = LenOffset(dir);
    // The root carries the rotation, so the picture is laid out along x alone and only the
    // offset's length matters.
    const float toFirst = std::sqrt(back.x * back.x + back.y * back.y);
    const float margin = 0.42f * key;
    engine::Transform* picture = image->transform();
    picture->SetAnchors({0, 0.5f}, {0, 0.5f});
    picture->SetPivot({0, 0.5f});
    // With a key and letter size of 100, five letters EAST give a picture 400 + 84 = 484 long and
    // 84 high, starting at x = 35 - 42 = -7, which is 42 before the first key.
    picture->SetSizeDelta({length + 2 * margin, 2 * margin});
    picture->SetAnchoredPosition({toFirst - margin, 0});
    FitPicture(picture->sizeDelta());
}

void GameLine::ShowOnGrid() {
    ShowPlaceholder(false);
    // Marks that do not span a word keep the kSeeThrough alpha just set.
    if (!spanWord || !image) return;
    // The round mark is the word's own picture, not a placeholder: drawn
    // whole, its colour's alpha letting the grid show through.
    if (auto* group = image->gameObject()->GetComponent<engine::ui::CanvasGroup>()) {
        group->alpha = 1;
    }
}

void GameLine::FitPicture(engine::Vector2 size) {
    if (!image || image->type != engine::ui::ImageType::Sliced || LineSprite.empty()) return;
    // As large as the rect allows: the ends (a dot's whole edge) fully round.
    image->borderScale = scene_kit::FittedBorderScale(LineSprite[0], size, kRoundEnds);
}

void GameLine::Hint(const std::string& word, bool isRotated) {
    follow_ = {};
    SetSprite(image, LineSprite);
    ShowOnGrid();
    // An earlier SpanWord may have left the picture as long as a word; stretched, it fills the
    // root again, which becomes a square below.
    if (spanWord && image && image->transform() != Rt) image->transform()->Stretch();
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    const int colorIndex = grid ? grid->EntryColorIndex(word) : -1;
    engine::Transform* firstKey = grid ? grid->FirstKeyOfWord(word) : nullptr;
    if (grid) grid->MarkFirstKeyHinted(word, colorIndex);
    // Recorded so that a later RevealInit finds the word's colour and draws its mark in the same
    // one.
    if (LineColor::IsValidIndex(colorIndex)) LinesController::AddColor(word, colorIndex);
    // The hinted letter is white on its dot: the word's colour, deep enough
    // for white letters on the grid.
    if (image) image->color = HintColor(colorIndex);
    const float keySize = grid ? grid->KeySize() : 0.0f;
    const float edge = LineHeightProp * keySize;
    Rt->SetSize({edge, edge});
    FitPicture({edge, edge});
    SetRotationZ(Rt, isRotated ? 180.0f : 0.0f);
    if (!firstKey) {
        engine::Log::Warning("GameLine: no first key for the hint of '" + word + "'");
        return;
    }
    // With the pivot on the left edge, an unrotated dot with an edge of 80 starts 40 left of the
    // key and is centred on it.
    Rt->SetAnchoredPosition(firstKey->anchoredPosition() - engine::Vector2{edge * 0.5f, 0});
}

engine::Color GameLine::HintColor(int colorIndex) {
    return style::WithContrast(LineColor::GetColorNoAlpha(colorIndex), style::palette::kWhite,
                               kHintContrast);
}

engine::Vector2 GameLine::CalcSize(const std::string&, int) {
    // Word and direction do not matter here: the root is a square of half a letter, 50 for a
    // letter size of 100, and SpanWord lengthens the child picture instead.
    const float s = WordBlocksLetterLayout::letterSize;
    return {s * 0.5f, s * 0.5f};
}

engine::Vector2 GameLine::LenOffset(int Dir) {
    const float s = WordBlocksLetterLayout::letterSize;
    const float a = kStraightShift * s;
    const float d = kDiagonalShift * s;
    // Each offset points against the word's direction. Screen y grows upward while grid rows grow
    // downward, so SOUTH moves the origin up and NORTH moves it down. INVALID and unknown codes
    // give no offset.
    switch (Dir) {
        case Direction::EAST:
            return {-a, 0};
        case Direction::SOUTH:
            return {0, a};
        case Direction::WEST:
            return {a, 0};
        case Direction::NORTH:
            return {0, -a};
        case Direction::SOUTH_EAST:
            return {-d, d};
        case Direction::NORTH_EAST:
            return {-d, -d};
        case Direction::SOUTH_WEST:
            return {d, d};
        case Direction::NORTH_WEST:
            return {d, -d};
        default:
            return {0, 0};
    }
}

// --- fly-away -------------------------------------------------------------------------

engine::Vector2 GameLine::RandVector2(const engine::Transform* rect) {
    // One random edge serves both axes, so the result is a square. A height of 100 gives 70 to
    // 100; a height of 200 is capped at 115 and gives 85 to 115.
    const float c = std::clamp(rect ? rect->size().y : 0.0f, 0.0f, 115.0f);
    const float r = engine::Random::Range(c - 30.0f, c);
    return {r, r};
}

void GameLine::CompleteAnim(engine::Vector3 target, bool isLast) {
    // The shared delay restarts with each drop, and every spiral then adds m_sDelayAdd. With a
    // step of 0.1, marks that drop together leave after 0.1, 0.2, 0.3 seconds.
    m_sDelay = 0;
    const float y0 = Rt->localPosition().y;
    const float r = static_cast<float>(engine::Random::Range(-100, 200));
    // Subtracting the start height makes the landing height independent of it: from y 120 with r
    // 50 the move is -570, which lands at -450. Landings lie between -600 and -300.
    const engine::Vector3 move{0, -500.0f - y0 + r, 0};
    Rt->SetLocalScale(engine::Vector3::one());
    engine::tw::DOSizeDelta(Rt, RandVector2(Rt), 0.7f);
    if (image) {
        // With its delay the colour change ends 1.0 to 1.3 seconds after the start, so it runs on
        // past the 0.7 second drop into the spiral's time.
        engine::tw::DOColor(image, LineColor::SunColor, 0.7f)
            .SetDelay(engine::Random::Range(0.3f, 0.6f));
    }
    const uint64_t self = serial();
    engine::tw::DOBlendableLocalMoveBy(Rt, move, 0.7f).OnComplete([self, target, isLast] {
        if (auto* line = engine::World::Get().ResolveComponent<GameLine>(self)) {
            line->FiboracciSprical(target, isLast);
        }
    });
}

void GameLine::FiboracciSprical(engine::Vector3 target, bool isLast) {
    // A stopped or finished flight leaves this true, and the callbacks below would then ignore the
    // new flight.
    flightOver_ = false;
    const engine::Vector3 start = Rt->position();
    const engine::Vector2 d = (start - target).xy();
    const float R = d.magnitude();
    // A mark already at the target skips the spiral, which also keeps a zero distance out of the
    // division by R below.
    if (R < kFlyCloseEnough) {
        EndFlight(target, isLast);
        return;
    }
    std::vector<engine::Vector3> points;
    float a = R;
    // Each point turns 13 degrees further and keeps 77% of the radius. From 100 the radii are 100,
    // 77, 59, 46, 35 and 27, so the path starts at the mark's own position and stops 27 short of
    // the target.
    for (int i = 0; i < kSpiralPoints; ++i) {
        const engine::Vector2 p = Rotate(d, kSpiralTurnDegrees * i) * (a / R);
        points.push_back({target.x + p.x, target.y + p.y, target.z});
        a += (0 - a) * kSpiralShrink;
    }
    if (Trailing) {
        Trailing->transform()->SetLocalPosition({0, 0, -1});
        Trailing->SetActive(true);
    }
    m_sDelay += m_sDelayAdd;
    const uint64_t self = serial();
    // Shrinking the picture instead of the root leaves the trail, its sibling, at full size;
    // without a picture the root shrinks.
    engine::Transform* picture = image ? image->transform() : Rt;
    flight_ = engine::tw::Sequence(gameObject()->id());
    flight_.Append(engine::tw::DOPath(Rt, points, kFlightSeconds, engine::PathType::CatmullRom, 10)
                       .SetDelay(m_sDelay)
                       .SetEase(engine::Ease::InQuad));
    // Joined with the same delay, length and ease as the path, so the picture shrinks in step with
    // the approach.
    flight_.Join(engine::tw::DOScale(picture, kFlightScale, kFlightSeconds)
                     .SetDelay(m_sDelay)
                     .SetEase(engine::Ease::InQuad)
                     .OnUpdate([self, target, isLast] {
                         auto* line = engine::World::Get().ResolveComponent<GameLine>(self);
                         // The distance check can end the flight before the path is done;
                         // flightOver_ lets only the first of the two endings through.
                         if (!line || line->flightOver_) return;
                         const engine::Vector2 gap = (line->Rt->position() - target).xy();
                         if (gap.magnitude() < kFlyCloseEnough) line->EndFlight(target, isLast);
                     }));
    // A path that ends short of the target still ends the flight.
    flight_.OnComplete([self, target, isLast] {
        auto* line = engine::World::Get().ResolveComponent<GameLine>(self);
        if (line && !line->flightOver_) line->EndFlight(target, isLast);
    });
}

void GameLine::EndFlight(engine::Vector3 target, bool isLast) {
    // Set before the kill, as this may run inside the flight's own update; listeners then hear of
    // each flight once.
    flightOver_ = true;
    flight_.Kill();
    LightEffect();
    // The kill can stop the shrinking halfway, so this brings the picture the rest of the way to
    // the same scale.
    if (image) engine::tw::DOScale(image->transform(), kFlightScale, 0.25f);
    // Raised while the flash is still playing, so listeners must not expect the mark to be hidden
    // yet.
    if (LinesController* lines = LinesController::Instance()) lines->OnLineMoveOver.Raise(isLast);
}

void GameLine::LightEffect() {
    if (!Light) return;
    SetSprite(Light, BorderSprite);
    // Takes the colour the picture has on arrival, which is SunColor once the colour change has
    // finished.
    Light->color = image ? image->color : engine::Color::white();
    Light->gameObject()->SetActive(true);
    engine::tw::DOScale(Light->transform(), 1.5f, 0.5f);
    const uint64_t self = serial();
    // Hiding the picture and the trail waits for this fade, so both stay visible for the half
    // second of the flash.
    engine::tw::DOFade(Light, 0, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        auto* line = engine::World::Get().ResolveComponent<GameLine>(self);
        if (!line) return;
        line->Light->gameObject()->SetActive(false);
        if (line->image) line->image->gameObject()->SetActive(false);
        if (line->Trailing) line->Trailing->SetActive(false);
    });
}
