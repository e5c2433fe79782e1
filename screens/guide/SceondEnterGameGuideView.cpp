/*
 * Runs a guide that holds the player to one word and points at it after a wrong pick. Start checks
 * that the word can still be found, sets it as the verdict's requested word, subscribes to the
 * pick results and gives the pointer its word. A wrong pick switches the pointer on and a press
 * switches it off. A correct pick or the play view's leaving calls Close, and the destruction that
 * follows releases the requested word.
 */
#include "screens/guide/SceondEnterGameGuideView.h"

#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/text/Format.h"
#include "platform/text/TextCase.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideAnim.h"
#include "screens/guide/WordPointer.h"
#include "screens/home/ScreenTexts.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/root/BottomPanel.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/scaling/ScaleControl.h"

namespace {

// Uses the case rules of the language in play, because upper-casing differs between languages, as
// with the Turkish i.
std::string Upper(std::string_view text) {
    return engine::TextCase::ToUpper(text, BackgroundControl::LanguageStem());
}

// The level's own spelling of `word` when the level in play holds it and it
// is still to be found; empty otherwise.
std::string WordToAskFor(const std::string& word) {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    if (!level || word.empty()) return "";
    const std::string upper = Upper(word);
    for (std::string_view item : level->puzzleItems) {
        // Both sides are upper-cased, so a difference in case between the interface text and the
        // level file does not matter. The level's own spelling is returned because WordPointer
        // compares words exactly.
        if (Upper(item) != upper) continue;
        const MatchedWordHandler* words = MatchedWordHandler::Instance;
        if (words && !words->isNewMatchWord(upper)) return "";
        return std::string(item);
    }
    return "";
}

}  // namespace

std::string SceondEnterGameGuideView::MessageText(const std::string& word) {
    const std::string message =
        screen_texts::Find(&InterfaceTexts::language_first_word_2).value_or("");
    // For Arabic the word is not formatted into the message: it is shaped alone, wrapped in the
    // colour tags and put before the shaped message. Shaping the parts separately keeps the tags
    // out of the shaping.
    if (!BackgroundControl::is_ar_language) return engine::Format(message, word);
    return std::string(GuideAnim::kColorOpen) + screen_texts::Shaped(word) +
           GuideAnim::kColorClose + " " + screen_texts::Shaped(message);
}

void SceondEnterGameGuideView::Start() {
    const std::string second =
        screen_texts::Find(&InterfaceTexts::language_second_word).value_or("");
    const std::string word = WordToAskFor(second);
    PickupedLetterHandler* picker = PickupedLetterHandler::Instance;
    // Leaves before anything is requested or subscribed, so play goes on as if there were no
    // guide.
    if (word.empty() || !picker) {
        Close();
        return;
    }
    if (engine::GameObject* text = world().Get(secondtxt)) {
        if (auto* label = text->GetComponent<engine::ui::Text>()) label->text = MessageText(second);
    }
    // From here on this word is the one that counts as a correct pick, until OnDestroy clears it.
    picker->RequestMatchWord = second;
    picker->onPickupCorrectWord.Add(
        this, [this] { onWordMatch(); }, CorrectWordOrder::TutorialView);
    picker->onPickupWrongWord.Add(this, [this] { OnWordNotMatch(); });
    if (PlayGameViewController* play = PlayGameViewController::Instance) {
        play->onViewWillDisAppear.Add(this, [this] { Close(); });
    }
    // The word has to be in place before the pointer is switched on, since WordPointer reads it in
    // OnEnable to build its path.
    if (engine::GameObject* pointer = world().Get(animationObject)) {
        if (auto* finger = pointer->GetComponent<WordPointer>()) finger->word = word;
    }
    layoutContainer();
}

void SceondEnterGameGuideView::Update() {
    if (engine::Input::GetMouseButtonDown()) onMouseDown();
}

void SceondEnterGameGuideView::onWordMatch() {
    Close();
}

// Switching the object on runs WordPointer's OnEnable, which starts the slide from the first block
// again. A pointer that is already active is left alone.
void SceondEnterGameGuideView::OnWordNotMatch() {
    engine::GameObject* pointer = world().Get(animationObject);
    if (pointer && !pointer->activeSelf()) pointer->SetActive(true);
}

void SceondEnterGameGuideView::onMouseDown() {
    engine::GameObject* pointer = world().Get(animationObject);
    if (pointer && pointer->activeSelf()) pointer->SetActive(false);
}

void SceondEnterGameGuideView::layoutContainer() {
    const float r = ScaleControl::currentRatio();
    float y = r * kPanelHeight + kMessageGap;
    float scale = kContentScale;
    // At ratio 1.2 the message sits at 1.2 * 858 + 5 = 1034.6 and the content keeps scale 0.975.
    // Below ratio 1 both follow the panel's height: a height of 429 gives y 434 and scale 429 /
    // 858 * 0.975 = 0.4875.
    if (r < 1) {
        const float v = bottom_panel::Height(r);
        y = v + kMessageGap;
        scale = v / kPanelHeight * kContentScale;
    }
    if (engine::GameObject* message = world().Get(msgRect)) {
        message->transform()->SetAnchoredPosition({0, y});
    }
    if (engine::GameObject* content = world().Get(container)) {
        content->transform()->SetLocalScale({scale, scale, scale});
    }
}

void SceondEnterGameGuideView::Close() {
    world().Destroy(gameObject());
}

// Clearing the request here rather than in onWordMatch covers each way the guide can go, including
// the play view's leaving.
void SceondEnterGameGuideView::OnDestroy() {
    if (PickupedLetterHandler* picker = PickupedLetterHandler::Instance) {
        picker->RequestMatchWord.clear();
    }
}
