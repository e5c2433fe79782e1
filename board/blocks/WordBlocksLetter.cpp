/*
 * Builds a letter block and runs its part of a drag. A press or an entry adds the block to the
 * shared path selectedLetters, colours it and reports it to the event controller; after an entry,
 * SelectNewLetter makes the picked blocks spread the slot's colours again. Entering a block
 * already on the path runs StepBack, during which the shared flag isPickedWordBack shuts out
 * touches on the whole board. Cancel and DoWhenErong end the pick, and the look follows
 * isRightWord first, isHintWord second, plain last. Joint and animation calls do nothing without
 * their world service.
 */
#include "board/blocks/WordBlocksLetter.h"

#include <algorithm>

#include "board/blocks/IBlockAnimations.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GameEventController.h"
#include "board/hub/GestureController.h"
#include "board/layout/LetterVertex.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace {

constexpr float kStepBackSeconds = 0.03f;
constexpr float kStepBackTotalSeconds = 0.5f;

void PlaySlide(int digit) {
    if (!SoundManager::Instance) return;
    SoundManager::Instance->PlayAudioEffect(engine::Format("{0}{1}", SoundKey::letter_x, digit));
}

int PickedCount() {
    const PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    return handler ? static_cast<int>(handler->pickupedWords.size()) : 0;
}

int SlideDigit() {
    // The first pick gives 0 and the eighth gives 7; the ninth starts again at 0. With nothing
    // picked the count is raised to 1, so the digit does not go below 0.
    return (std::max(PickedCount(), 1) - 1) % 8;
}

engine::GameObject* MakePart(engine::World& world, const char* name, engine::Transform* parent,
                             float inset) {
    engine::GameObject* part = world.CreateUIObject(name, parent);
    part->transform()->Stretch(inset, inset, inset, inset);
    return part;
}

engine::GameObject* MakeBlock(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("WordBlocksLetter", parent);
    engine::Transform* rect = root->transform();
    // Anchoring to the parent's lower left corner matches WordBlocksLetterLayout::BlockPosition,
    // which measures from there.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({WordBlocksLetterLayout::kReferenceLetterSize,
                        WordBlocksLetterLayout::kReferenceLetterSize});
    auto* touch = root->AddComponent<engine::ui::Image>();
    // The image is invisible but still covers the whole square for touches; the shadow and the
    // text made below give up their raycasts in its favour.
    touch->color = engine::Color::clear();

    // The block's soft shadow is part of its rounded sprite: the shadow part
    // keeps its state and colour for the animations but is not drawn (as a
    // flat rectangle it would frame every block with a dark square).
    engine::GameObject* shadowPart = MakePart(world, "Shadow", rect, -10.6f);
    auto* shadow = shadowPart->AddComponent<engine::ui::Image>();
    shadow->color = engine::Color{0, 0, 0, 0.25f};
    shadow->raycastTarget = false;
    shadowPart->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    engine::GameObject* face = MakePart(world, "BG", rect, 4);
    auto* bg = scene_kit::AddSliced(face, style::sprite::kBlock, engine::Color::white());
    auto* text = MakePart(world, "Letter", rect, 4)->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->font = style::face::kInterface;
    text->fontSize = style::type::kHeading;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->raycastTarget = false;

    auto* block = root->AddComponent<WordBlocksLetter>();
    block->letterBox2D = touch;
    block->shadowBG = shadow;
    block->letterBG = bg;
    block->letterText = text;
    // The rounded block, tinted by its state's colour: on its shadow while
    // plain, without it while coloured (its word's bridges join it to the
    // others, and each block's shadow would cross them).
    block->letterBGSprites[0] = style::sprite::kBlock;
    block->letterBGSprites[1] = style::sprite::kBlockFace;
    world.EndBatch();
    return root;
}

}  // namespace

void WordBlocksLetter::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    if (!world || world->HasTemplate(kTemplatePath)) return;
    world->RegisterTemplate(kTemplatePath, MakeBlock);
}

void WordBlocksLetter::Awake() {
    myRect = transform();
    static const bool registered =
        engine::ResetRegistry::Add("board:WordBlocksLetter", [] { isPickedWordBack = false; });
    (void)registered;
}

void WordBlocksLetter::Start() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        // Hint colours follow the current slot, so a hinted block listens for newly found words to
        // repaint itself.
        handler->onPickupNewLevelWord.Add(
            this, [this](const std::string& w) { UpdateHintColor(w); }, NewLevelWordOrder::Blocks);
    }
}

void WordBlocksLetter::OnDisable() {
    // Only the block whose own StepBack set the shared flag clears it here. Without this, a block
    // switched off before StepBack reaches its last lines could leave the whole board ignoring
    // touches.
    if (steppingBack_) isPickedWordBack = false;
    steppingBack_ = false;
}

void WordBlocksLetter::OnDestroy() {
    // The path holds raw pointers, so a destroyed block must leave it, and the handler is told to
    // drop the block as well.
    std::erase(WordBlocksLetterLayout::selectedLetters, this);
    if (PickupedLetterHandler::Instance) PickupedLetterHandler::Instance->Forget(this);
    if (myLetterVertex && myLetterVertex->myWordBlockLetter == this) {
        myLetterVertex->myWordBlockLetter = nullptr;
    }
}

// --- touches ----------------------------------------------------------------

bool WordBlocksLetter::IgnoresTouch() const {
    const GestureController* gate = GestureController::Instance;
    return isPickedWordBack || DisGestureState || isRightWord || (gate && gate->disableGesture);
}

void WordBlocksLetter::OnPointerDown(engine::ui::PointerEventData&) {
    if (IgnoresTouch()) return;
    // A second finger or a press while a path is under way starts nothing new.
    if (isSelected) return;
    // Pressed is what lets OnPointerEnter extend the path. No colour signal is needed after a
    // press: on an empty path the block gets index 1 and takes the begin colour whatever the
    // count.
    if (GestureController* gate = GestureController::Instance) gate->Pressed = true;
    AddLetter();
    PlaySlide(0);
}

void WordBlocksLetter::OnPointerEnter(engine::ui::PointerEventData&) {
    if (IgnoresTouch()) return;
    const GestureController* gate = GestureController::Instance;
    if (!gate || !gate->Pressed) return;
    auto& path = WordBlocksLetterLayout::selectedLetters;
    // This test comes before the neighbour test, because a step back may jump over several blocks.
    if (std::find(path.begin(), path.end(), this) != path.end()) {
        StartCoroutine(StepBack());
        return;
    }
    // An empty path takes the block without a neighbour test. Otherwise the block must be
    // connected to the path's last one, and a block without a cell is refused.
    if (!path.empty()) {
        const LetterVertex* last = path.back()->myLetterVertex;
        if (!last || !myLetterVertex || !last->connectedVertex.Contains(myLetterVertex)) return;
    }
    AddLetter();
    SelectNewLetter();
    PlaySlide(SlideDigit());
}

// Takes blocks off the end of the path until this one is last, with a sound and a pause for each.
// If it is already last, the loop does not run and just the notifications follow.
engine::Routine WordBlocksLetter::StepBack() {
    isPickedWordBack = true;
    steppingBack_ = true;
    auto& path = WordBlocksLetterLayout::selectedLetters;
    // The pause is 0.03 s for up to 16 blocks and then shrinks: 20 blocks give 0.5 / 20 = 0.025 s.
    // The size is read once, before blocks are removed.
    const float delay =
        std::min(kStepBackSeconds, kStepBackTotalSeconds / std::max<size_t>(path.size(), 1));
    // Both conditions are tested again after each wait, since the path can change while this
    // routine sleeps.
    while (!path.empty() && path.back() != this) {
        PlaySlide(SlideDigit());
        WordBlocksLetter* top = path.back();
        path.pop_back();
        if (PickupedLetterHandler::Instance) PickupedLetterHandler::Instance->Forget(top);
        top->StopListeningForPathColour();
        top->SetLetterState(false);
        co_await engine::WaitForSeconds(delay);
    }
    if (PickupedLetterHandler::Instance) PickupedLetterHandler::Instance->pickupWordChange();
    SelectNewLetter();
    isPickedWordBack = false;
    steppingBack_ = false;
}

// --- path -------------------------------------------------------------------------

void WordBlocksLetter::AddLetter() {
    // The block joins the path before SetLetterState, which takes selectIndex from the path's
    // size.
    WordBlocksLetterLayout::selectedLetters.push_back(this);
    SetLetterState(true);
    SelectWord();
    // Dropping an older connection first keeps one listener per block, because selectNewLetter_
    // can remember just one connection.
    StopListeningForPathColour();
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
        selectNewLetter_ = board->selectNewLetter.Add(this, [this] { UpdateLetterColor(); });
    }
}

void WordBlocksLetter::SelectNewLetter() {
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
        board->SelectNewLetter();
    }
}

void WordBlocksLetter::SelectWord() {
    if (GameEventController::Instance) GameEventController::Instance->AddWord(this);
}

void WordBlocksLetter::StopListeningForPathColour() {
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    if (board && selectNewLetter_ != 0) board->selectNewLetter.Remove(selectNewLetter_);
    selectNewLetter_ = 0;
}

void WordBlocksLetter::SetLetterState(bool selected) {
    if (selected) {
        isSelected = true;
        selectIndex = static_cast<int>(WordBlocksLetterLayout::selectedLetters.size());
        SetLetterColor(engine::Color::white());
        const GradientColor slot =
            WordBlocksLetterLayout::GetGradientColorByIndex(WordBlocksLetterLayout::colorIndex);
        // Passing the index as the count treats this block as the last one: block 1 gets the begin
        // colour, later ones the end colour until UpdateLetterColor spreads the path.
        SetBackground(slot.GetPlayColor(selectIndex, selectIndex), true);
        return;
    }
    isSelected = false;
    selectIndex = -1;
    if (isHintWord) {
        HintLook();
    } else {
        PlainLook();
    }
}

void WordBlocksLetter::UpdateLetterColor() {
    if (!isSelected) return;
    const GradientColor slot =
        WordBlocksLetterLayout::GetGradientColorByIndex(WordBlocksLetterLayout::colorIndex);
    const int count = static_cast<int>(WordBlocksLetterLayout::selectedLetters.size());
    // The colour shifts as the path grows: block 2 has the end colour in a path of 2, but sits
    // halfway (1 / 2) in a path of 3.
    SetBackground(slot.GetPlayColor(selectIndex, count), true);
}

// Ends a pick with an animation for the outcome. isRightWord must be set beforehand, as it decides
// between the success look and the shake.
void WordBlocksLetter::Cancel() {
    StopListeningForPathColour();
    isSelected = false;
    selectIndex = -1;
    if (isRightWord) {
        isHintWord = false;
        FoundLook();
        SuccessAnim();
        return;
    }
    if (isHintWord) {
        HintLook();
        ShakeAnim();
        return;
    }
    PlainLook();
    ShakeAnim();
}

// Resets the pick like Cancel but plays no animation. A colour listener that is still connected
// has no effect, as UpdateLetterColor ignores a block that is not selected.
void WordBlocksLetter::DoWhenErong() {
    isSelected = false;
    selectIndex = -1;
    if (isRightWord) {
        // A found block is no longer hinted, exactly as after Cancel.
        isHintWord = false;
        FoundLook();
    } else if (isHintWord) {
        HintLook();
    } else {
        PlainLook();
    }
}

// --- looks --------------------------------------------------------------------------

void WordBlocksLetter::SetHintState(bool state) {
    isHintWord = state;
    HintLook();
}

void WordBlocksLetter::UpdateHintColor(const std::string&) {
    if (isHintWord && !isRightWord) HintLook();
}

void WordBlocksLetter::LoadState() {
    if (isRightWord) {
        isHintWord = false;
        SetLetterColor(engine::Color::white());
        // A restored block asks for the colour stored for its word, not for the slot FoundLook
        // derives from the current one. Without a cell the index is -1.
        const int word = myLetterVertex ? myLetterVertex->belongIndex : -1;
        SetBackground(WordBlocksLetterLayout::GetWordLoadCorlor(word), true);
        return;
    }
    if (isHintWord) {
        HintLook();
        return;
    }
    PlainLook();
}

void WordBlocksLetter::FoundLook() {
    SetLetterColor(engine::Color::white());
    // The found word's colour is one slot behind the current one, so the moment of the call
    // matters: after AddColorIndex moves 3 to 4, this paints slot 3.
    SetBackground(
        WordBlocksLetterLayout::GetLetterCorlorByIndex(WordBlocksLetterLayout::FoundWordSlot()),
        true);
}

void WordBlocksLetter::HintLook() {
    SetLetterColor(engine::Color::white());
    SetBackground(WordBlocksLetterLayout::GetCurrentColor(), true);
}

void WordBlocksLetter::PlainLook() {
    SetLetterColor(defaultColor);
    SetBackground(engine::Color::white(), false);
}

void WordBlocksLetter::Revert() {
    // The joint pieces go back before the flags and the cell link are reset, while the service can
    // still read them.
    ClearAnchor();
    if (shadowBG) shadowBG->gameObject()->SetActive(true);
    isShakeAnimPlay = isShuffleAnimPlay = isHintWord = isSelected = isRightWord = false;
    isAnchor = DisGestureState = false;
    isPickedWordBack = false;
    selectIndex = -1;
    PlainLook();
    curLetterOffset = 4;
    sucessLetterOffset = -25;
    myLetterVertex = nullptr;
    anchorType = 0;
    StopListeningForPathColour();
}

void WordBlocksLetter::SetBackground(engine::Color color, bool colored) {
    coloredBackground = colored;
    if (!letterBG) return;
    letterBG->color = color;
    // A coloured block carries a white letter: its colour is drawn dark
    // enough for the letter to read (the colour itself stays the word's).
    letterBG->tint = colored ? style::ShadeForWhiteText(color, kLetterContrast)
                             : engine::Color::white();
    const std::string& sprite = letterBGSprites[colored ? 1 : 0];
    if (!sprite.empty()) letterBG->SetSpritePath(sprite);
}

void WordBlocksLetter::SetLetterColor(engine::Color color) {
    if (letterText) letterText->color = color;
}

engine::Color WordBlocksLetter::backgroundColor() const {
    return letterBG ? letterBG->color : engine::Color::white();
}

engine::Color WordBlocksLetter::letterColor() const {
    return letterText ? letterText->color : defaultColor;
}

const std::string& WordBlocksLetter::Letter() const {
    static const std::string kNone;
    if (letterText) return letterText->text;
    return myLetterVertex ? myLetterVertex->letter : kNone;
}

void WordBlocksLetter::SetLetter(const std::string& letter) {
    if (letterText) letterText->text = letter;
}

// --- joints and animations ------------------------------------------------------------

IBlockAnimations* WordBlocksLetter::Animations() const {
    // The service is looked up afresh on each call, so one installed after the block was made is
    // still found.
    return world().Find<IBlockAnimations>();
}

void WordBlocksLetter::ClearAnchor() {
    if (IBlockAnimations* animations = Animations()) animations->ClearAnchor(*this);
}

void WordBlocksLetter::ResetRect(bool showFadeAnim) {
    if (IBlockAnimations* animations = Animations()) animations->ResetRect(*this, showFadeAnim);
}

void WordBlocksLetter::SuccessAnim() {
    if (IBlockAnimations* animations = Animations()) animations->SuccessAnim(*this);
}

void WordBlocksLetter::ShakeAnim() {
    if (IBlockAnimations* animations = Animations()) animations->ShakeAnim(*this);
}

void WordBlocksLetter::OnSuccessAnimOver2() {
    if (IBlockAnimations* animations = Animations()) animations->OnSuccessAnimOver2(*this);
}

void WordBlocksLetter::ShuffleAnim() {
    // Two tweens would pull the block towards different places, so the older one is stopped first.
    // The caller sets curPos before this call, since the target is passed on here.
    engine::TweenHandle(shuffleTween_).Kill();
    isShuffleAnimPlay = true;
    shuffleTween_ = engine::tw::DOAnchorPos(transform(), curPos, kShuffleMoveSeconds)
                        .OnComplete([this] {
                            isShuffleAnimPlay = false;
                            ResetRect(true);
                        })
                        .id();
}

engine::Transform* WordBlocksLetter::PickedRect() {
    return letterBG ? letterBG->transform() : transform();
}
