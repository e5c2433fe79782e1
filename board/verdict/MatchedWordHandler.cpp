/*
 * Tracks progress through a level as three lists that must agree: the found and missing words
 * together make up the level's words. A load reads the saved found words first, then checks them
 * against the current level and derives the missing ones, then collects the word lengths. A
 * verdict elsewhere asks Match and isNewMatchWord and then calls AddWord, which moves a word from
 * missing to found, saves both lists and raises the hub events.
 */
#include "board/verdict/MatchedWordHandler.h"

#include <algorithm>

#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

std::vector<std::string> LoadList(const char* key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return {};
    return GameData::stringToList(text);
}

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

void MatchedWordHandler::Awake() {
    SingleInstance<MatchedWordHandler>::Awake();
    if (GameData* data = GameData::Instance) {
        data->onSaveKeyCleared.Add(this, [this] {
            // Only the registered instance reloads; another copy of the component ignores the
            // signal.
            if (Instance == this) ResetLevel();
        });
    }
    Invoke("addEvent", 0.2f, [this] {
        if (GameEventController::Instance) {
            GameEventController::Instance->onOneWordToGo.Add(this, [this] { lastWord(); });
        }
    });
}

void MatchedWordHandler::OnEnable() {
    LoadLists();
    // The check runs 0.15 s after enabling, but the lists are ready at once because LoadLists has
    // already run.
    Invoke("CheckOnEnable", 0.15f, [this] { CheckOnEnable(); });
}

void MatchedWordHandler::OnDisable() {
    CancelInvoke();
}

bool MatchedWordHandler::Match(const std::string& word) const {
    return Contains(levelWord, word);
}

bool MatchedWordHandler::isNewMatchWord(const std::string& word) const {
    return !Contains(matchedLevelWord, word);
}

// Comparing sizes is enough because AddWord accepts only level words not yet found, so the found
// list cannot grow through repeats or foreign words.
bool MatchedWordHandler::levelCompleted() const {
    return !levelWord.empty() && levelWord.size() == matchedLevelWord.size();
}

bool MatchedWordHandler::isWordLengthWrong(int length) const {
    return std::find(wordLengthList.begin(), wordLengthList.end(), length) == wordLengthList.end();
}

// The lists are changed and saved before the first event, so a listener of WordReveal already sees
// the word as found. A repeat or a word outside the level changes nothing and raises nothing.
void MatchedWordHandler::AddWord(const std::string& word) {
    if (!Match(word) || !isNewMatchWord(word)) return;
    matchedLevelWord.push_back(word);
    std::erase(unMatchedLevelWord, word);
    SaveLists();
    GameEventController* hub = GameEventController::Instance;
    if (hub) hub->WordReveal();
    if (unMatchedLevelWord.size() == 1) ScheduleOneWordToGo(kOneWordToGoDelay);
    if (levelCompleted()) {
        // Finding the last word within 3 s of the one before it drops the pending reminder. In a
        // five-word level, the fourth word schedules it and a fifth word one second later cancels
        // it here.
        CancelInvoke("oneWordToGo");
        if (hub) hub->WordCollectCompleted();
    }
}

void MatchedWordHandler::ScheduleOneWordToGo(float delay) {
    // One pending call at a time, so the event is raised once.
    CancelInvoke("oneWordToGo");
    Invoke("oneWordToGo", delay, [this] { oneWordToGo(); });
}

void MatchedWordHandler::oneWordToGo() {
    if (unMatchedLevelWord.size() != 1) return;
    if (GameEventController::Instance) GameEventController::Instance->OneWordToGo();
}

void MatchedWordHandler::CheckOnEnable() {
    // The shorter delay makes up for the wait before this check: 0.15 s + 2.85 s = 3 s after
    // enabling, the same as after a found word.
    if (unMatchedLevelWord.size() == 1) ScheduleOneWordToGo(kOneWordToGoOnEnableDelay);
    if (!levelCompleted()) return;
    if (GameEventController::Instance) GameEventController::Instance->WordCollectCompleted();
    Invoke("CheckIfAlreadyFinishLevelLastTime", 0.35f, [] {
        if (GameController::Instance) GameController::Instance->checkCompletedWord();
    });
}

void MatchedWordHandler::ResetLevel() {
    LoadLists();
}

void MatchedWordHandler::LoadLists() {
    // A load that finds foreign saved words counts twice when GameData exists, because
    // ClearSaveKey leads back here before the first load ends.
    ++generation_;
    FetchLastRecordLevelWord();
    SetLevelWord();
    updateWordLength();
}

void MatchedWordHandler::FetchLastRecordLevelWord() {
    matchedLevelWord = LoadList(GameData::matchLevelWordKey);
}

void MatchedWordHandler::SetLevelWord() {
    levelWord.clear();
    unMatchedLevelWord.clear();
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    if (level) levelWord = level->puzzleItems.ToVector();
    unMatchedLevelWord = levelWord;
    // With level words CAT, DOG, BIRD and saved words CAT, DOG, only BIRD stays missing. One saved
    // word outside the level is enough to discard all the saved progress.
    for (const std::string& found : matchedLevelWord) {
        if (Contains(levelWord, found)) {
            std::erase(unMatchedLevelWord, found);
            continue;
        }
        // Found words of another level or language: the level starts over.
        engine::AnalyticsSink::LogEvent("LevelOrLanguageChange");
        matchedLevelWord.clear();
        unMatchedLevelWord = levelWord;
        if (GameData::Instance) {
            GameData::Instance->ClearSaveKey();  // reloads the lists through ResetLevel
        } else {
            engine::PlayerPrefs::DeleteKey(GameData::matchLevelWordKey);
        }
        // Leaving at once is required: the list being looped over has been cleared, and the nested
        // reload may have filled the lists anew.
        return;
    }
}

void MatchedWordHandler::updateWordLength() {
    wordLengthList.clear();
    for (const std::string& word : levelWord) {
        // Length is counted in grapheme clusters, as a drag counts letters, not in bytes, so an
        // accented letter counts as one.
        const int length = static_cast<int>(engine::Graphemes::Count(word));
        if (std::find(wordLengthList.begin(), wordLengthList.end(), length) ==
            wordLengthList.end()) {
            wordLengthList.push_back(length);
        }
    }
}

void MatchedWordHandler::SaveLists() const {
    const std::string matched = GameData::arrayToString(matchedLevelWord);
    const std::string unmatched = GameData::arrayToString(unMatchedLevelWord);
    if (GameData* data = GameData::Instance) {
        data->SetMatchLevelWordString(matched);
        data->SetUnMatchLevelWordString(unmatched);
        return;
    }
    engine::PlayerPrefs::SetString(GameData::matchLevelWordKey, matched);
    engine::PlayerPrefs::SetString(GameData::unmatchLevelWordKey, unmatched);
}

// Turns A, B, A into A, B, so two found words can complete the level. The found list needs no pass
// because AddWord refuses repeats, and the word lengths stay the same.
void MatchedWordHandler::RemoveRepeatedWords() {
    const auto keepFirst = [](std::vector<std::string>& list) {
        std::vector<std::string> kept;
        for (std::string& word : list) {
            if (std::find(kept.begin(), kept.end(), word) == kept.end()) kept.push_back(word);
        }
        list = std::move(kept);
    };
    keepFirst(levelWord);
    keepFirst(unMatchedLevelWord);
}

bool MatchedWordHandler::CompletesLevel(const std::string& word) const {
    if (levelCompleted()) return true;
    return unMatchedLevelWord.size() == 1 && unMatchedLevelWord.front() == word &&
           isNewMatchWord(word);
}
