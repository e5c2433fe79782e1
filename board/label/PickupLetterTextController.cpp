/*
 * Turns the picked letters and the verdict on them into what the label shows. A change of the
 * picked word colours the background and then sets the text through SetPickupWord. A verdict
 * leaves the text standing, switches the animations and schedules ResetPickupWord, which ends in
 * SetPickupWord again. The board's whole-word flag decides whether an emptied label hides its tray
 * or falls back to the revealed word.
 */
#include "board/label/PickupLetterTextController.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/FirstPlayGuides.h"
#include "board/tutorial/GuideDrawingLayer.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Bidi.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "toolkit/views/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"
#include "state/progress/GameData.h"

namespace {

// The verdicts schedule their reset under this one name, so a single CancelInvoke in StopAnimation
// drops it whichever verdict set it.
constexpr const char* kResetCall = "ResetPickupWord";

WordBlocksLetterLayout* Board() {
    return WordBlocksLetterLayout::Existing();
}

bool WholeWordShown() {
    const WordBlocksLetterLayout* board = Board();
    return board && board->isWholeWordShow;
}

std::string RevealedWord() {
    const WordBlocksLetterLayout* board = Board();
    return board ? board->GetRevealWord() : std::string();
}

// Accepts null, so a scene object left unset is skipped, and calls SetActive only on a real
// change.
void SetShown(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

PickupLetterTextController* PickupLetterTextController::Current() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<PickupLetterTextController>() : nullptr;
}

void PickupLetterTextController::Start() {
    // Without a handler at this moment the label joins no events, and nothing here tries again
    // later.
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onPickupWordChange.Add(this,
                                        [this](const std::string& w) { UpdatePickupWord(w); });
        handler->onPickupNewLevelWord.Add(
            this, [this](const std::string& w) { PickupCorrectWord(w); },
            NewLevelWordOrder::MarksAndLabel);
        handler->onPickupNewDictionaryWord.Add(
            this, [this](const std::string& w) { PickupCorrectWord(w); });
        handler->onPickupExistedLevelWord.Add(
            this, [this](const std::string& w) { PickupExistedWord(w); });
        handler->onPickupWrongWord.Add(this, [this] { PickupWrongWord(); });
    }
}

// Clears the word directly: SetPickupWord("") would bring a revealed word back and show the tray
// again.
void PickupLetterTextController::OnDisable() {
    HideAnimations();
    _pickupWord.clear();
    SetShown(PickupLetterTray, false);
}

void PickupLetterTextController::OnDestroy() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onPickupNewLevelWord.RemoveAll(this);
    }
}

// --- the shown text ----------------------------------------------------------------------

void PickupLetterTextController::SetPickupWord(const std::string& value) {
    // Drops a reset still pending from the last verdict; otherwise a drag begun 0.2 s after a
    // wrong word would lose its letters 0.3 s later.
    StopAnimation();
    std::string v = value;
    // With "CAT" revealed, setting "" stores and shows "CAT" and keeps the tray up; with nothing
    // revealed the tray hides.
    if (v.empty() && WholeWordShown()) {
        v = RevealedWord();
        ColorLabel();
        SetOpacity(1);
    }
    _pickupWord = v;
    // Only the label gets the shaped text; _pickupWord keeps the unshaped word for its readers.
    if (pickupLetterText) pickupLetterText->text = engine::Bidi::Shape(v);
    SetShown(PickupLetterTray, !v.empty());
    if (!v.empty()) SetOpacity(1);
}

void PickupLetterTextController::UpdatePickupWord(const std::string& word) {
    ColorLabel();
    SetPickupWord(word);
}

void PickupLetterTextController::ColorLabel() {
    if (textBackground) textBackground->color = WordBlocksLetterLayout::GetCurrentColor();
    if (!uIGradient) return;
    const GradientColor slot =
        WordBlocksLetterLayout::GetGradientColorByIndex(WordBlocksLetterLayout::colorIndex);
    uIGradient->color1 = slot.BeginColor;
    uIGradient->color2 = slot.Endolor;
    // The white word reads on both ends of the gradient.
    if (textBackground) {
        // One tint covers the whole background, so the smaller factor of the two ends is used: 0.9
        // and 0.7 give 0.7.
        const float k =
            std::min(style::ShadeForWhiteText(slot.BeginColor, WordBlocksLetter::kLetterContrast).r,
                     style::ShadeForWhiteText(slot.Endolor, WordBlocksLetter::kLetterContrast).r);
        textBackground->tint = {k, k, k, 1};
    }
}

void PickupLetterTextController::SetOpacity(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// --- verdicts --------------------------------------------------------------------------------

void PickupLetterTextController::ForgetWholeWord(const std::string& word) {
    WordBlocksLetterLayout* board = Board();
    // Finding some other word leaves the reveal standing; only the revealed word itself ends it,
    // both on the board and in the saved preferences.
    if (!board || !board->isWholeWordShow || board->GetRevealWord() != word) return;
    board->isWholeWordShow = false;
    engine::PlayerPrefs::DeleteKey(GameData::WordBlockWholeWordKey);
}

void PickupLetterTextController::PickupCorrectWord(const std::string& word) {
    HideAnimations();
    // Must come before the reset runs, or ResetPickupWord would still see the flag and put the
    // word just found back on the label.
    ForgetWholeWord(word);
    Invoke(kResetCall, kCorrectResetDelay, [this] { ResetPickupWord(); });
}

void PickupLetterTextController::PickupExistedWord(const std::string&) {
    // Hiding both first keeps the animations of two verdicts in quick succession from showing
    // together.
    HideAnimations();
    SetShown(correctAnimation, true);
    Invoke(kResetCall, kVerdictResetDelay, [this] { ResetPickupWord(); });
}

void PickupLetterTextController::PickupWrongWord() {
    HideAnimations();
    SetShown(wrongAnimation, true);
    Invoke(kResetCall, kVerdictResetDelay, [this] { ResetPickupWord(); });
}

void PickupLetterTextController::ResetPickupWord() {
    if (!WholeWordShown()) {
        SetPickupWord("");
        return;
    }
    SetPickupWord(RevealedWord());
    ColorLabel();
    SetOpacity(1);
}

void PickupLetterTextController::StopAnimation() {
    CancelInvoke(kResetCall);
    HideAnimations();
}

void PickupLetterTextController::HideAnimations() {
    SetShown(correctAnimation, false);
    SetShown(wrongAnimation, false);
}

// --- guides ------------------------------------------------------------------------------------

void PickupLetterTextController::onGuideViewPresent(const std::string& type) {
    // These guides leave the label as it is; "FirstEnterGame1" lifts it into the guide layer with
    // its text kept, and any other guide resets it.
    if (type.empty() || type == "FirstEnterGame2") return;
    if (type == "FirstEnterGame1") {
        GuideDrawingLayer::Add(gameObject(), false);
        return;
    }
    ResetPickupWord();
}

void PickupLetterTextController::onGuideViewDismiss(const std::string& type) {
    if (IsFirstPlayGuide(type)) GuideDrawingLayer::Remove(gameObject());
}
