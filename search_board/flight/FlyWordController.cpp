/*
 * Flies the letters of a found word from the picked keys to their places in the word list.
 * AnimationWordToCell sets up the labels and starts one tween per letter, each arrival goes
 * through Land, and the last one calls EndFlight. EndFlight is the single way out of a started
 * flight, also when it is cut short, so the completion callback and the hub's stop call are not
 * lost. The list entry is held by serial and looked up again at each use, since it may vanish
 * during the flight.
 */
#include "search_board/flight/FlyWordController.h"

#include <algorithm>

#include "board/hub/GameEventController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/text/Bidi.h"
#include "platform/text/Graphemes.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/list/GamePuzzleWord.h"
#include "state/lang/BackgroundControl.h"

void FlyWordController::OnEnable() {
    DisableAllWordContainers();
}

// A flight in progress is finished and not just hidden, so whoever waits for its completion still
// gets the call.
void FlyWordController::OnDisable() {
    if (flying_) EndFlight();
    DisableAllWordContainers();
}

void FlyWordController::ResetWordText() {
    for (engine::ui::Text* text : wordText) {
        if (text) text->text.clear();
    }
    for (engine::Transform* rect : wordTextRect) {
        // Each flight shrinks its labels to zero, so the scale has to be put back before they are
        // used again.
        if (!rect) continue;
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale(engine::Vector3::one());
        rect->gameObject()->SetActive(false);
    }
}

void FlyWordController::DisableAllWordContainers() {
    for (engine::Transform* rect : wordTextRect) {
        if (rect) rect->gameObject()->SetActive(false);
    }
}

namespace {

// The world position of the middle of the boxes of some code points of a text.
engine::Vector3 CentreOf(const engine::ui::Text* text, const std::vector<int>& codePoints) {
    // Averages the centres of the boxes, so a letter made of several code points gets one middle:
    // centres at x = 10 and x = 20 give 15. Indexes without a box are left out, and if none
    // remains the result is the label's own origin.
    const std::vector<engine::Rect>& boxes = text->CharacterRects();
    engine::Vector2 sum{0, 0};
    int found = 0;
    for (int c : codePoints) {
        if (c < 0 || static_cast<size_t>(c) >= boxes.size()) continue;
        sum = sum + boxes[static_cast<size_t>(c)].center();
        ++found;
    }
    const engine::Vector3 local =
        found > 0 ? engine::Vector3{sum.x / found, sum.y / found, 0} : engine::Vector3{0, 0, 0};
    return text->transform()->TransformPoint(local);
}

// The code points of letter `index` (from 0) of a text.
std::vector<int> CodePointsOfLetter(const std::string& text, size_t index) {
    const std::vector<std::string> letters = engine::Graphemes::Split(text);
    std::vector<int> out;
    if (index >= letters.size()) return out;
    int first = 0;
    for (size_t i = 0; i < index; ++i)
        first += static_cast<int>(engine::Utf8::Decode(letters[i]).size());
    const int count = static_cast<int>(engine::Utf8::Decode(letters[index]).size());
    for (int c = first; c < first + count; ++c)
        out.push_back(c);
    return out;
}

// Where letter `index` of `word` shows on a label that shows the word through
// the right-to-left shaper.
engine::Vector3 LandingOf(const engine::ui::Text* label, const std::string& word, size_t index) {
    if (!label) return {};
    const engine::VisualLine line = engine::Bidi::ToVisualLine(word);
    std::vector<int> shown;
    for (int c : CodePointsOfLetter(word, index)) {
        if (c < static_cast<int>(line.logicalToVisual.size())) {
            // The word is stored in reading order but its boxes follow display order, so each
            // index is mapped first; without this a right-to-left word's letters would land at the
            // wrong end.
            shown.push_back(line.logicalToVisual[static_cast<size_t>(c)]);
        }
    }
    return CentreOf(label, shown);
}

}  // namespace

// Here charIndex counts from 1. Zero or less selects no letter and yields the label's origin.
engine::Vector3 FlyWordController::GetPosAtText(const engine::ui::Canvas*,
                                                const engine::ui::Text* text, int charIndex) {
    if (!text) return {};
    std::vector<int> codePoints;
    if (charIndex > 0)
        codePoints = CodePointsOfLetter(text->text, static_cast<size_t>(charIndex - 1));
    return CentreOf(text, codePoints);
}

// Starts a flight and takes over the completion, which runs once at its end. A null word runs it
// at once without telling the hub anything.
void FlyWordController::AnimationWordToCell(GamePuzzleWord* puzzleWord,
                                            std::function<void()> completion) {
    // The earlier flight ends first, so its completion runs and its entry is filled before the
    // fields below are overwritten.
    if (flying_) EndFlight();
    ResetWordText();
    if (!puzzleWord) {
        if (completion) completion();
        return;
    }
    GameEventController* hub = GameEventController::Instance;
    if (hub) hub->WordAnimPlaying();
    flying_ = true;
    entrySerial_ = puzzleWord->serial();
    completion_ = std::move(completion);
    const MatchedWordHandler* matched = MatchedWordHandler::Instance;
    // Decided at the start and kept until EndFlight, which reports the finished level only after
    // the animation.
    levelDone_ = matched && matched->CompletesLevel(puzzleWord->Puzzle);

    const std::vector<std::string> letters = engine::Graphemes::Split(puzzleWord->Puzzle);
    const PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    const size_t picked = handler ? handler->pickupedWords.size() : 0;
    // The shortest list sets the count: 5 letters with 12 labels and 4 picked keys give 4. A
    // missing handler counts as 0 picks and leaves through the branch below, so `handler` is not
    // null in the second loop.
    letters_ = std::min({letters.size(), wordText.size(), wordTextRect.size(), picked});
    if (letters_ == 0) {
        // Even with nothing to fly, the entry must be filled, the completion run and the hub
        // released from WordAnimPlaying.
        EndFlight();
        return;
    }
    const std::string stem = BackgroundControl::LanguageStem();
    std::vector<engine::Vector3> landings(letters_);
    for (size_t i = 0; i < letters_; ++i) {
        if (wordTextRect[i]) wordTextRect[i]->gameObject()->SetActive(true);
        if (wordText[i]) wordText[i]->text = engine::TextCase::ToUpper(letters[i], stem);
        landings[i] = LandingOf(puzzleWord->WordText, puzzleWord->Puzzle, i);
    }
    const float size = LetterLayout::Of(world()).KeySize();
    const uint64_t self = serial();
    for (size_t i = 0; i < letters_; ++i) {
        engine::Transform* rect = wordTextRect[i];
        if (!rect) continue;
        PickedLetter* from = handler->pickupedWords[i];
        engine::Transform* start = from ? from->PickedRect() : nullptr;
        // Must precede DOMove, which starts from the current position. Without a picked key's
        // transform the letter starts from the anchor that ResetWordText gave it.
        if (start) rect->SetPosition(start->position());
        rect->SetSizeDelta({size, size});
        engine::tw::DOKill(rect);
        engine::tw::DOScale(rect, 0.0f, kFlightSeconds).SetEase(engine::Ease::InQuad);
        // The delay grows with the index, so letters arrive in order: of five, index 4 starts and
        // lands last. Land depends on this to recognise the end.
        engine::tw::DOMove(rect, landings[i], kFlightSeconds)
            .SetDelay(kLetterDelay * static_cast<float>(i))
            .OnComplete([self, i] {
                if (auto* me = engine::World::Get().ResolveComponent<FlyWordController>(self)) {
                    me->Land(i);
                }
            });
    }
}

// Every arrival refreshes the entry, if it still exists; only the last index closes the flight.
void FlyWordController::Land(size_t letter) {
    if (!flying_) return;
    auto* entry = world().ResolveComponent<GamePuzzleWord>(entrySerial_);
    if (entry) {
        entry->CompleteEffect();
        entry->SetViewToFillLetter();
    }
    if (letter + 1 == letters_) EndFlight();
}

void FlyWordController::EndFlight() {
    if (!flying_) return;
    // Cleared before any outside code is called, so a callback that leads back here returns at
    // once and does not finish the same flight twice.
    flying_ = false;
    for (engine::Transform* rect : wordTextRect) {
        if (rect) engine::tw::DOKill(rect);
    }
    DisableAllWordContainers();
    if (auto* entry = world().ResolveComponent<GamePuzzleWord>(entrySerial_)) {
        // Fills the entry here as well, because an interrupted flight may end before any letter
        // has landed.
        entry->SetViewToFillLetter();
    }
    // Moved out before the call, so a callback that starts another flight can store its own
    // completion without losing it here.
    std::function<void()> done = std::move(completion_);
    completion_ = nullptr;
    if (done) done();
    GameEventController* hub = GameEventController::Instance;
    if (hub) hub->WordAnimStop();
    // Comes last: listeners hear of the finished level after the word's completion has run and the
    // hub has been told that the animation stopped.
    if (levelDone_ && hub) {
        levelDone_ = false;
        hub->OnAddWordAnimationComplete();
    }
}
