/*
 * Flies the letters of a found bonus word from their picked blocks to a target, using a pool of
 * reusable letter boxes. CreateContainers must fill the pool first, since a flight shows no more
 * letters than there are boxes. Each flight raises the hub's animation-playing event at its start
 * and goes through EndFlight, which raises the matching stop event and runs the caller's callback.
 */
#include "board/label/FlyBonusWordController.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GameEventController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/text/Graphemes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void FlyBonusWordController::OnDisable() {
    DisableAllWordContainers();
    // A flight cut short by the switch-off still lifts its scene-change wait.
    if (flying_) EndFlight();
}

// Boxes and labels are appended in step, so one index addresses both lists. A second call adds to
// the pool rather than replacing it.
void FlyBonusWordController::CreateContainers(int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = world().CreateUIObject("Letter" + std::to_string(i), transform());
        box->transform()->SetSizeDelta({WordBlocksLetterLayout::kReferenceLetterSize,
                                        WordBlocksLetterLayout::kReferenceLetterSize});
        engine::GameObject* label = world().CreateUIObject("Text", box->transform());
        label->transform()->Stretch();
        auto* text = label->AddComponent<engine::ui::Text>();
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->fontSize = 72;
        text->raycastTarget = false;
        box->SetActive(false);
        wordTextRect.push_back(box->transform());
        wordText.push_back(text);
    }
}

void FlyBonusWordController::ResetWordText() {
    for (engine::ui::Text* text : wordText) {
        if (text) text->text.clear();
    }
    for (engine::Transform* box : wordTextRect) {
        if (!box) continue;
        box->SetAnchoredPosition({0, 0});
        // The last flight shrank the box to zero; without this its next letter would be invisible.
        box->SetLocalScale(engine::Vector3::one());
        box->gameObject()->SetActive(false);
    }
}

void FlyBonusWordController::DisableAllWordContainers() {
    for (engine::Transform* box : wordTextRect) {
        if (box && box->gameObject()->activeSelf()) box->gameObject()->SetActive(false);
    }
}

void FlyBonusWordController::EndFlight() {
    flying_ = false;
    DisableAllWordContainers();
    if (GameEventController::Instance) GameEventController::Instance->WordAnimStop();
    // The callback is moved out and the member emptied before the call, and flying_ is already
    // false. The callback can therefore start a new flight without having that flight's own
    // callback wiped.
    std::function<void()> done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

void FlyBonusWordController::OnFoundNewBonusWord(const std::string& word, engine::Transform* target,
                                                 std::function<void()> callback) {
    // A running flight is finished first, while callback_ still holds its own callback, so its
    // stop event comes before the new playing event.
    if (flying_) EndFlight();
    for (engine::Transform* box : wordTextRect) {
        // Stops tweens left from the earlier flight, which would otherwise go on moving and
        // shrinking the reused boxes.
        if (box) engine::tw::DOKill(box);
    }
    ResetWordText();
    if (GameEventController::Instance) GameEventController::Instance->WordAnimPlaying();
    flying_ = true;
    callback_ = std::move(callback);

    const std::vector<std::string> letters = engine::Graphemes::Split(word);
    const PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    const size_t picked = handler ? handler->pickupedWords.size() : 0;
    // Three letters, eight boxes and three picked blocks give 3. Without a handler the count is 0,
    // so the loop below never touches a null handler, and the flight ends at once with its
    // callback still run.
    const size_t count = std::min({letters.size(), wordTextRect.size(), wordText.size(), picked});
    if (count == 0) {
        EndFlight();
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!wordTextRect[i]) continue;
        wordTextRect[i]->gameObject()->SetActive(true);
        if (wordText[i]) wordText[i]->text = letters[i];
    }
    const float size = WordBlocksLetterLayout::letterSize;
    engine::TweenHandle lastMove;
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* box = wordTextRect[i];
        if (!box) continue;
        PickedLetter* letter = handler->pickupedWords[i];
        // Without a picked block's rect the letter starts from where its own box stands.
        engine::Transform* from = letter && letter->PickedRect() ? letter->PickedRect() : box;
        box->SetPosition(from->position());
        box->SetSizeDelta({size, size});
        engine::tw::DOKill(box);
        engine::tw::DOScale(box, 0.0f, kFlightSeconds).SetEase(engine::Ease::InQuad);
        // Without a target the end point is the start point, so the letter shrinks on the spot.
        const engine::Vector3 end = target ? target->position() : box->position();
        // Letter 0 leaves at once and letter 2 after two delays. Durations are equal, so the last
        // move assigned is also the last to finish.
        lastMove = engine::tw::DOMove(box, end, kFlightSeconds)
                       .SetDelay(static_cast<float>(i) * kLetterDelay);
    }
    // The flight ends with the move of its last letter.
    if (!lastMove.IsActive()) {
        // Reached when no move was started, for example when every box is null; no completion
        // would arrive to end the flight.
        EndFlight();
        return;
    }
    lastMove.OnComplete([this] { EndFlight(); });
}
