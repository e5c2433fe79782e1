/*
 * Takes GuideAnim from step to step and removes the tutorial when nothing is left to teach. Start
 * calls Restart before HasStepLeft because the latter counts from the index that Restart clears.
 * The listeners are added only after the first step has begun, so the early exits subscribe to
 * nothing. Closing only destroys the object; the release of the board happens in OnDestroy.
 */
#include "screens/guide/FirstEnterGameGuideView.h"

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/tutorial/GuideBoard.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "screens/guide/GuideAnim.h"
#include "screens/play/PlayGameViewController.h"
#include "toolkit/views/ExpandView.h"

void FirstEnterGameGuideView::Start() {
    if (!guideAnim) guideAnim = GetComponent<GuideAnim>();
    if (!guideAnim) {
        engine::Log::Error("FirstEnterGameGuideView: no GuideAnim on the tutorial");
        Close();
        return;
    }
    guideAnim->Restart();
    if (!guideAnim->HasStepLeft()) {
        Close();
        return;
    }
    guideAnim->Play();
    Easy::Dev::ExpandView::SetRect(transform(), 0, 0, 0, 0);
    if (PickupedLetterHandler* picker = PickupedLetterHandler::Instance) {
        picker->onPickupCorrectWord.Add(
            this, [this] { onWordMatch(); }, CorrectWordOrder::TutorialView);
    }
    if (PlayGameViewController* play = PlayGameViewController::Instance) {
        play->onViewWillDisAppear.Add(this, [this] { Close(); });
    }
}

void FirstEnterGameGuideView::onWordMatch() {
    engine::Log::Info("onword");
    // Play has already moved the index past the word just matched, so both tests look at what
    // remains. HasStepLeft also ends the tutorial early when the remaining words were found ahead
    // of their steps.
    if (guideAnim->GuideOver() || !guideAnim->HasStepLeft()) {
        Invoke("DestroyTutorial", kCloseDelay, [this] { Close(); });
        return;
    }
    guideAnim->Play();
}

void FirstEnterGameGuideView::Close() {
    world().Destroy(gameObject());
}

void FirstEnterGameGuideView::OnDestroy() {
    if (PickupedLetterHandler* picker = PickupedLetterHandler::Instance) {
        picker->RequestMatchWord.clear();
    }
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
        GuideBoard::ReleaseGuideWords(*board);
    }
}
