/*
 * Runs one letter key from its template to its touches: Init fills it for a cell, and pointer
 * events become calls on the shared GUILinePath. A press sets Pressed on the GestureController,
 * and entering another key extends the line only while that is set. The single flag _dg refuses
 * touch for popups, guides and a finished level alike, so the last write decides, and OnEnable
 * clears it. The letter's colour follows from unused and HintColorIndex, from which Cancel works
 * it out again.
 */
#include "search_board/tray/WordGestureReceiver.h"

#include <algorithm>

#include "board/hub/FirstPlayGuides.h"
#include "board/hub/GameEventController.h"
#include "board/hub/GestureController.h"
#include "board/marks/LineColor.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/text/TextCase.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CircleTouchArea.h"
#include "platform/ui/Text.h"
#include "search_board/grid/ColorConfig.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/line/GUILinePath.h"
#include "state/lang/BackgroundControl.h"

namespace {

constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeHeight = 10.0f;
constexpr int kShakeVibrato = 5;
constexpr float kTurnSeconds = 0.5f;

engine::GameObject* MakeKey(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("Key", parent);
    engine::Transform* rect = root->transform();
    // Anchored to the parent's top-left corner, so negative y runs down the board. The centred
    // pivot makes the position mean the key's middle and lets RearrangeLetter turn the key in
    // place.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    auto* touch = root->AddComponent<engine::ui::CircleTouchArea>();
    engine::GameObject* letter = world.CreateUIObject("Letter", rect);
    letter->transform()->Stretch();
    auto* text = letter->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    // The letter is stretched over the whole square, so as a raycast target it would catch
    // pointers outside the round touch area.
    text->raycastTarget = false;
    auto* key = root->AddComponent<WordGestureReceiver>();
    key->letterText = text;
    key->collider = touch;
    world.EndBatch();
    return root;
}

}  // namespace

void WordGestureReceiver::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    if (!world || world->HasTemplate(kTemplatePath)) return;
    world->RegisterTemplate(kTemplatePath, MakeKey);
}

void WordGestureReceiver::Awake() {
    transform()->MakeRect();
}

void WordGestureReceiver::Start() {
    // The handlers are added here and not in OnEnable, because a pooled key is enabled again for
    // each reuse and would then add them again.
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onLevelCompleted.Add(this, [this] { _dg = true; });
        hub->onWordCollectCompleted.Add(this, [this] {
            if (isActiveAndEnabled()) disableButtonOnGameComplete();
        });
    }
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onPickupNewLevelWord.Add(
            this, [this](const std::string& word) { ResetHintColor(word); },
            NewLevelWordOrder::Blocks);
    }
}

void WordGestureReceiver::OnEnable() {
    _dg = false;
}

void WordGestureReceiver::OnDisable() {
    Cancel();
}

// --- touches ------------------------------------------------------------------------

void WordGestureReceiver::OnPointerDown(engine::ui::PointerEventData&) {
    // The event system gives the press to the topmost element: this key.
    if (_dg) return;
    if (GestureController* gate = GestureController::Instance) {
        if (!gate->Pressed) gate->Pressed = true;
    }
    // The colour is settled before the line starts: an unhinted key (-1) leaves it to LineColor, a
    // hinted key sets its own index. useHintColor records that a press used the hint, which
    // ResetHintColor checks later.
    if (HintColorIndex == -1) {
        LineColor::RegainColor();
    } else {
        LineColor::SetIndex(HintColorIndex);
        useHintColor = true;
    }
    Shake();
    if (GUILinePath* line = GUILinePath::Instance()) line->TouchDown(point);
}

void WordGestureReceiver::OnPointerEnter(engine::ui::PointerEventData&) {
    if (_dg) return;
    const GestureController* gate = GestureController::Instance;
    if (!gate || !gate->Pressed) return;
    Shake();
    if (GUILinePath* line = GUILinePath::Instance()) line->TouchMove(point);
}

// --- states -------------------------------------------------------------------------

void WordGestureReceiver::Init(const std::string& key, bool randLetter) {
    // A pooled key still carries the state of its last cell, so the fields that decide its colour
    // and use are reset before the letter is painted black.
    isRandLetter = randLetter;
    unused = false;
    isComplete = false;
    HintColorIndex = -1;
    useHintColor = false;
    character = key;
    const LetterLayout& layout = LetterLayout::Of(world());
    const float size = layout.KeySize();
    transform()->SetSizeDelta({size, size});
    // Half the side makes a circle that just touches the square's edges: size 100 gives radius 50.
    // The corners stay outside it, which leaves a gap for a diagonal drag between two neighbours.
    if (collider) collider->radius = size * 0.5f;
    if (letterText) {
        letterText->text = engine::TextCase::ToUpper(key, BackgroundControl::LanguageStem());
        // The index is clamped to the table, so a LineSizeIndex of 9 uses entry 6, size 65, and a
        // negative one uses entry 0, size 140.
        const int index = std::clamp(layout.LineSizeIndex(), 0, int(FontSize.size()) - 1);
        letterText->fontSize = FontSize[static_cast<size_t>(index)];
    }
    SetLetterColor(kBlack);
}

void WordGestureReceiver::SetPointXY(int x, int y) {
    point = {x, y};
    gameObject()->SetName("Key_" + std::to_string(x) + "_" + std::to_string(y));
}

bool WordGestureReceiver::SetUnusedState() {
    // Only a filler that is not complete can be taken out of play. False tells the caller that
    // nothing changed, so a placed word never loses a letter this way.
    if (!isRandLetter || isComplete) return false;
    SetLetterColor(ColorConfig::gray);
    unused = true;
    return true;
}

void WordGestureReceiver::Cancel() {
    // The order matters: a key out of play stays grey even if it has a hint index, then an
    // unhinted key turns black, and what remains is a hinted key, shown white on its mark.
    if (unused) {
        SetLetterColor(ColorConfig::gray);
    } else if (HintColorIndex == -1) {
        SetLetterColor(kBlack);
    } else {
        SetLetterColor(engine::Color::white());
    }
}

void WordGestureReceiver::HintWhiteColor() {
    SetLetterColor(engine::Color::white());
}

void WordGestureReceiver::ResetHintColor(const std::string&) {
    // Each started key hears of the new word, whichever it is; only one whose press used its hint
    // colour gives the hint up. Other hinted keys keep their index.
    if (!useHintColor) return;
    useHintColor = false;
    HintColorIndex = -1;
}

void WordGestureReceiver::RearrangeLetter(engine::Transform*) {
    // LocalAxisAdd adds the half turn to the current rotation, so two finished calls bring the key
    // upright again.
    engine::tw::DOLocalRotate(transform(), {0, 0, -180}, kTurnSeconds,
                              engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear);
}

void WordGestureReceiver::Shake() {
    // One punch at a time: a press followed by quick re-entries does not stack movements on the
    // same letter.
    if (isMoving || !letterText) return;
    isMoving = true;
    engine::Transform* text = letterText->transform();
    // The tween can outlive the key, so its callback keeps the serial and looks the key up again
    // instead of holding a pointer.
    const uint64_t self = serial();
    engine::tw::DOPunchPosition(text, {0, kShakeHeight, 0}, kShakeSeconds, kShakeVibrato, 0, true)
        .SetEase(engine::Ease::InBounce)
        .OnComplete([self] {
            auto* key = engine::World::Get().ResolveComponent<WordGestureReceiver>(self);
            if (!key) return;
            // The letter is put back exactly at the key's centre before the next shake is allowed.
            if (key->letterText) key->letterText->transform()->SetLocalPosition({0, 0, 0});
            key->isMoving = false;
        });
}

void WordGestureReceiver::SelectWord() {
    if (GameEventController* hub = GameEventController::Instance) hub->AddWord(this);
}

void WordGestureReceiver::TryUnSelectWord() {
    if (GameEventController* hub = GameEventController::Instance) hub->RemoveAnchorPoint(false);
}

void WordGestureReceiver::DisableButtonFor(float delay) {
    _dg = true;
    Invoke("EnableButton", delay, [this] { EnableButton(); });
}

void WordGestureReceiver::onGuideViewPresent(const std::string& type) {
    if (!IsFirstPlayGuide(type)) _dg = true;
}

void WordGestureReceiver::onGuideViewDismiss(const std::string& type) {
    if (!IsFirstPlayGuide(type)) _dg = false;
}

void WordGestureReceiver::SetLetterColor(engine::Color color) {
    if (letterText) letterText->color = color;
    // Kept in step here because every colour change in this class passes through this method; grey
    // and white both make it false.
    textColorIsBlack = color == kBlack;
}

engine::Color WordGestureReceiver::letterColor() const {
    return letterText ? letterText->color : kBlack;
}
