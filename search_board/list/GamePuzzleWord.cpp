/*
 * Builds one word entry in code and switches it between its plain, hinted and found looks. The
 * template function makes the child objects and stores pointers to them in the component, so the
 * methods work through those fields and skip a part whose pointer is null. Entries are reused from
 * a pool, so SetContent must run first for each new word: it clears the flags and ends what the
 * last use left running. Hint and SetViewToFillLetter then move the entry forward, and haveHint
 * tells the second whether there is a plate to fade out.
 */
#include "search_board/list/GamePuzzleWord.h"

#include "board/marks/LinesController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/text/Bidi.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/sequences/GUIObjectRotateSeqenceAnimation.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};
// Grey, but deep enough to read on the list's cream rows.
constexpr engine::Color kFoundGrey = style::palette::kMuted;
// The hint pulse grows the plate to 1.4 times its size and brings it back, 0.2 seconds each way,
// so 0.4 seconds in all.
constexpr float kPlateGrow = 1.4f;
constexpr float kPlateSeconds = 0.2f;
constexpr float kPlateFade = 0.5f;
constexpr float kPlateContrast = 4.5f;

engine::GameObject* MakeEntry(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("PuzzleWord", parent);
    root->transform()->SetSizeDelta({200, GamePuzzleWord::kHeight});
    engine::GameObject* plate = world.CreateUIObject("BG", root->transform());
    plate->transform()->Stretch();
    // The hint plate: a round capsule behind the word.
    auto* bg = plate->AddComponent<engine::ui::Image>();
    bg->raycastTarget = false;
    bg->SetSpritePath(style::sprite::kMark);
    bg->type = engine::ui::ImageType::Sliced;
    plate->SetActive(false);
    engine::GameObject* label = world.CreateUIObject("Text", root->transform());
    label->transform()->Stretch();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->fontSize = style::type::kLabel;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    text->raycastTarget = false;
    // With no steady rate and no looping, each Play gives a single burst of 12 particles.
    engine::GameObject* spread = world.CreateUIObject("Sprea", root->transform());
    auto* particles = spread->AddComponent<engine::ui::ParticleEmitter>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 12}};
    particles->startLifetime = 0.5f;
    particles->startSpeed = 180;
    particles->startSize = 10;
    // The shake: a short wiggle each time its object is switched on.
    engine::GameObject* shake = world.CreateGameObject("Shake", root->transform());
    auto* wiggle = shake->AddComponent<GUIObjectRotateSeqenceAnimation>();
    wiggle->self = root->transform();
    wiggle->PlayOnEnable = true;
    wiggle->PlayOnStart = false;
    // Five turns of 0.06 seconds make a shake of 0.3 seconds; the last frame is 0 so that the
    // entry ends upright.
    for (float z : {9.0f, -9.0f, 6.0f, -6.0f, 0.0f}) {
        GUIRotate frame;
        frame.rotateValue = {0, 0, z};
        frame.duration = 0.06f;
        wiggle->allSequence.push_back(frame);
    }
    // PlayOnEnable starts the wiggle whenever this object is switched on, so it stays off until
    // shakeAnimation needs it.
    shake->SetActive(false);
    auto* entry = root->AddComponent<GamePuzzleWord>();
    entry->WordText = text;
    entry->BG = bg;
    entry->Sprea = particles;
    entry->shakeAnimationObject = shake;
    world.EndBatch();
    return root;
}

}  // namespace

void GamePuzzleWord::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    if (!world || world->HasTemplate(kTemplatePath)) return;
    world->RegisterTemplate(kTemplatePath, MakeEntry);
}

void GamePuzzleWord::Awake() {
    if (!rt) rt = transform();
    rt->MakeRect();
}

// Prepares a new or reused entry for a word. Puzzle keeps the raw word, which the colour lookup
// uses, while the label gets the shaped text for display.
void GamePuzzleWord::SetContent(const std::string& word) {
    Puzzle = word;
    isReveal = false;
    isAboutToReveal = false;
    haveHint = false;
    if (WordText) {
        WordText->text = engine::Bidi::Shape(word);
        WordText->color = kBlack;
        WordText->SetEnabled(true);
    }
    if (BG) {
        // A pulse or fade from the entry's last use could still be running on the plate, so it is
        // ended before the plate is hidden.
        engine::tw::Kill(BG->gameObject()->id());
        BG->gameObject()->SetActive(false);
    }
    // Measured after the text is set, since the width follows the word: a text 150 wide gives an
    // entry 200 wide.
    const float width = WordText ? WordText->preferredWidth() : 0.0f;
    rt->SetSizeDelta({width + kExtraWidth, kHeight});
    rt->SetLocalScale(engine::Vector3::one());
    rt->SetLocalEulerAngles({0, 0, 0});
}

void GamePuzzleWord::Hint() {
    if (BG) {
        BG->gameObject()->SetActive(true);
        // White letters on the word's colour, deepened where they would not read.
        BG->color = style::WithContrast(LinesController::GetColorNoAlpha(Puzzle, ColorIndex),
                                        style::palette::kWhite, kPlateContrast);
        engine::Transform* plate = BG->transform();
        BG->borderScale = scene_kit::FittedBorderScale(style::sprite::kMark, plate->rect().size());
        // A second hint during a pulse would otherwise start from a half-grown plate.
        engine::tw::Kill(BG->gameObject()->id());
        plate->SetLocalScale(engine::Vector3::one());
        // The callback keeps the id, not the pointer, because the plate may be destroyed before
        // the tween ends.
        const engine::ObjectId id = BG->gameObject()->id();
        engine::tw::DOScale(plate, kPlateGrow, kPlateSeconds).OnComplete([id] {
            engine::GameObject* object = engine::World::Get().Get(id);
            if (object) engine::tw::DOScale(object->transform(), 1.0f, kPlateSeconds);
        });
    }
    if (WordText) WordText->color = engine::Color::white();
    haveHint = true;
}

// Turns the entry to its found look once; later calls return at the top. haveHint must be read
// before it is cleared, as it decides whether the plate fades out over half a second and is then
// switched off.
void GamePuzzleWord::SetViewToFillLetter() {
    if (isReveal) return;
    if (haveHint && BG) {
        const engine::ObjectId id = BG->gameObject()->id();
        engine::tw::DOFade(BG, 0, kPlateFade).OnComplete([id] {
            if (engine::GameObject* object = engine::World::Get().Get(id)) object->SetActive(false);
        });
    }
    haveHint = false;
    isReveal = true;
    isAboutToReveal = false;
    if (WordText) {
        WordText->SetEnabled(true);
        WordText->color = kFoundGrey;
    }
}

void GamePuzzleWord::shakeAnimation() {
    if (!shakeAnimationObject) return;
    // Switching off first matters: an object that is already on would not be enabled again, and
    // the wiggle would not replay.
    shakeAnimationObject->SetActive(false);
    shakeAnimationObject->SetActive(true);
}

void GamePuzzleWord::CompleteEffect() {
    if (Sprea) Sprea->Play();
}
