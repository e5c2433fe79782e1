/*
 * Turns a finished drag into one verdict. Hub events fill and shrink the pick list, and lifting
 * the finger joins its letters into a word that is judged against a tutorial's requested word,
 * then the level's words, then the bonus dictionary. The verdict paths for two or more letters end
 * in cleanWords, so the next drag starts with an empty list. The combo count rises through the
 * hub's onWordReveal, and wrong or repeated words set it back to zero.
 */
#include "board/verdict/PickupedLetterHandler.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/FirstPlayGuides.h"
#include "board/hub/GameEventController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/TextCase.h"
#include "platform/text/Graphemes.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/data/WordDictionary.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

void PlaySound(const char* name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
}

std::string ToUpper(const std::string& text) {
    return engine::TextCase::ToUpper(text, BackgroundControl::LanguageStem());
}

// Bonus words count only on the newest unlocked level.
bool PlayingNewestLevel() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const GameData* data = GameData::Instance;
    if (!holder || !data || !holder->currentLevel()) return false;
    return holder->currentLevel()->order == data->UnlockLevel();
}

}  // namespace

void PickupedLetterHandler::Start() {
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onAddWord.Add(this, [this](PickedLetter* letter) { AddWord(letter); });
        hub->onRemoveSelectWordAtIndex.Add(this, [this](int index) { removeWord(index); });
        hub->onFingerLeftScreen.Add(this, [this] { CheckOnFingerLeftScreen(); });
        // Combo is reached indirectly: NewWordSteps calls MatchedWordHandler::AddWord, which
        // raises WordReveal, which adds one here. A word that AddWord refuses therefore leaves the
        // count alone.
        hub->onWordReveal.Add(this, [this] { Combo(); });
        hub->onLevelCompleted.Add(this, [this] { SyncTempBrilliancePointOnLevelCompleted(); });
    }
}

void PickupedLetterHandler::OnDestroy() {
    // The list does not own the letters, so they are dropped without a call to Cancel.
    pickupedWords.clear();
    SingleInstance<PickupedLetterHandler>::OnDestroy();
}

int PickupedLetterHandler::tempPlayingBrilliancePoint() const {
    return engine::PlayerPrefs::GetInt(kComboKey, 0);
}

// The count lives in three places that change together here: the settings store, which
// tempPlayingBrilliancePoint reads, the public field, and GameData. Writing the field alone would
// leave the others behind.
void PickupedLetterHandler::SetTempPlayingBrilliancePoint(int value) {
    engine::PlayerPrefs::SetInt(kComboKey, value);
    tempBrillianceComboPoint = value;
    if (GameData::Instance) GameData::Instance->SetPlayingGameCombos(value);
}

std::string PickupedLetterHandler::PickedText() const {
    std::string text;
    for (const PickedLetter* letter : pickupedWords) {
        // Only the first grapheme cluster is taken, so each picked letter adds at most one to the
        // word; picking C, A, T gives "CAT".
        if (letter) text += engine::Graphemes::First(letter->Letter());
    }
    return text;
}

void PickupedLetterHandler::AddWord(PickedLetter* letter) {
    if (!letter) return;
    pickupedWords.push_back(letter);
    pickupWordChange();
}

void PickupedLetterHandler::pickupWordChange() {
    if (!onPickupWordChange.HasListeners()) return;
    onPickupWordChange.Raise(PickedText());
}

void PickupedLetterHandler::removeWord(int index) {
    // Indexes refer to the current list and shift after a removal: taking index 1 from C, A, T
    // leaves T at index 1. An index out of range is ignored.
    if (index < 0 || index >= static_cast<int>(pickupedWords.size())) return;
    PickedLetter* letter = pickupedWords[index];
    if (letter) letter->Cancel();
    pickupedWords.erase(pickupedWords.begin() + index);
    pickupWordChange();
}

void PickupedLetterHandler::removeWord() {
    // The list is emptied before any letter is cancelled, so code run by Cancel sees no pick, and
    // listeners get one change with an empty text at the end.
    const std::vector<PickedLetter*> picked = std::move(pickupedWords);
    pickupedWords.clear();
    for (PickedLetter* letter : picked) {
        if (letter) letter->Cancel();
    }
    pickupWordChange();
}

void PickupedLetterHandler::Forget(PickedLetter* letter) {
    auto it = std::find(pickupedWords.begin(), pickupedWords.end(), letter);
    if (it != pickupedWords.end()) pickupedWords.erase(it);
}

void PickupedLetterHandler::cleanWords() {
    // The loop runs over a copy, so a Forget call made during Cancel cannot upset it. Unlike
    // removeWord, the pick list stays filled until Cancel and AfterAnim are done, and no text
    // change is raised.
    const std::vector<PickedLetter*> picked = pickupedWords;
    for (PickedLetter* letter : picked) {
        if (letter) letter->Cancel();
    }
    if (WordBlocksLetterLayout* layout = WordBlocksLetterLayout::Existing()) layout->AfterAnim();
    pickupedWords.clear();
}

void PickupedLetterHandler::onSwipeInterrupt() {
    if (!pickupedWords.empty()) cleanWords();
}

void PickupedLetterHandler::onGuideViewPresent(const std::string& type) {
    if (!pickupedWords.empty() && !IsFirstPlayGuide(type)) cleanWords();
}

void PickupedLetterHandler::Wrong() {
    PlaySound(SoundKey::word_wrong);
    PickupWrongWord();
}

void PickupedLetterHandler::CheckOnFingerLeftScreen() {
    if (pickupedWords.empty()) {
        // A release without letters is ignored in normal play and keeps the combo; while a
        // tutorial waits for a word it counts as wrong.
        if (RequestMatchWord.empty()) return;
        Wrong();
        SetTempPlayingBrilliancePoint(0);
        return;
    }
    if (pickupedWords.size() == 1) {
        if (!RequestMatchWord.empty()) Wrong();
        cleanWords();
        // cleanWords does not announce the change, so the empty text is raised here to clear what
        // listeners show of the single letter.
        onPickupWordChange.Raise(std::string());
        SetTempPlayingBrilliancePoint(0);
        return;
    }
    const std::string word = ToUpper(PickedText());
    // The requested word is judged first, so during a tutorial even another valid level word is
    // wrong.
    if (!RequestMatchWord.empty()) {
        JudgeTutorialWord(word);
        return;
    }
    MatchedWordHandler* words = MatchedWordHandler::Instance;
    if (words && words->Match(word)) {
        JudgeLevelWord(word);
        return;
    }
    JudgeBonusWord(word);
}

void PickupedLetterHandler::JudgeTutorialWord(const std::string& word) {
    if (word != ToUpper(RequestMatchWord)) {
        Wrong();
        SetTempPlayingBrilliancePoint(0);
        cleanWords();
        return;
    }
    PlaySound(SoundKey::word_right);
    PickupCorrectWord();
    MatchedWordHandler* words = MatchedWordHandler::Instance;
    // A requested word that was already found is still answered as correct, but it takes the
    // repeat path and is not recorded again.
    if (words && !words->isNewMatchWord(word)) {
        PickupExistedLevelWord(word);
        SetTempPlayingBrilliancePoint(0);
        cleanWords();
        return;
    }
    NewWordSteps(word);
}

// Needs a live MatchedWordHandler; CheckOnFingerLeftScreen calls it only after Match succeeded on
// that instance.
void PickupedLetterHandler::JudgeLevelWord(const std::string& word) {
    PickupCorrectWord();
    if (!MatchedWordHandler::Instance->isNewMatchWord(word)) {
        PlaySound(SoundKey::word_already);
        PickupExistedLevelWord(word);
        SetTempPlayingBrilliancePoint(0);
        cleanWords();
        return;
    }
    PlaySound(SoundKey::word_right);
    NewWordSteps(word);
}

void PickupedLetterHandler::JudgeBonusWord(const std::string& word) {
    WordDictionary* dictionary = WordDictionary::Instance;
    const bool accepted = dictionary && dictionary->Match(word) && PlayingNewestLevel();
    // Past this check the dictionary is known to exist. A valid dictionary word on an older level
    // gets the same answer as a wrong word.
    if (!accepted) {
        SetTempPlayingBrilliancePoint(0);
        Wrong();
        cleanWords();
        return;
    }
    PickupCorrectWord();
    // Must be asked before AddWord records the word. This branch does not reset the combo, while a
    // repeated bonus word does.
    if (dictionary->isNewMatchWord(word)) {
        PlaySound(SoundKey::word_bonus);
        dictionary->AddWord(word);
        PickupNewDictionaryWord(word);
    } else {
        PlaySound(SoundKey::word_already);
        PickupExistedDictionaryWord(word);
        SetTempPlayingBrilliancePoint(0);
    }
    cleanWords();
}

// The event comes before the word is recorded, so listeners still see it as new. With four of five
// words found, levelCompleted is false during the event while CompletesLevel(word) is already
// true.
void PickupedLetterHandler::NewWordSteps(const std::string& word) {
    PickupNewLevelWord(word);
    if (MatchedWordHandler::Instance) MatchedWordHandler::Instance->AddWord(word);
    cleanWords();
}
