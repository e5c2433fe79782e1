#pragma once
// The current level's words, the words found so far and those still to find.
// The found and missing lists are saved as words joined by ","
// ("matched_level_word", "unmatched_level_word"). Raises the hub events for a
// found word (onWordReveal), for one word left (onOneWordToGo, 3 s after the
// next-to-last word when exactly one is still missing then) and for all
// words found (onWordCollectCompleted).
//
// The lists are loaded when the object is enabled and by ResetLevel, which
// runs when GameData::ClearSaveKey deleted the level's saved progress
// (GameData::onSaveKeyCleared, joined when the object is created). With no level in play the lists
// are empty and the level never counts as completed.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/singleton/SingleInstance.h"

class MatchedWordHandler : public SingleInstance<MatchedWordHandler> {
  public:
    static constexpr float kOneWordToGoDelay = 3.0f;
    static constexpr float kOneWordToGoOnEnableDelay = 2.85f;

    std::vector<std::string> levelWord;
    std::vector<std::string> matchedLevelWord;
    std::vector<std::string> unMatchedLevelWord;
    std::vector<int> wordLengthList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Match(const std::string& word) const;
    bool isNewMatchWord(const std::string& word) const;
    // Every level word found; false when the level has no words (no level).
    bool levelCompleted() const;
    void AddWord(const std::string& word);
    // The level is complete, or will be once `word` (a new level word) is
    // recorded: what a found word's animation notes when it starts, before the
    // word reaches the lists.
    bool CompletesLevel(const std::string& word) const;
    void ResetLevel();
    // Removes the level words for which `hasLetters` says no (the word-search
    // tray calls it with its word-to-keys lookup).
    template <class HasLetters>
    void RemoveUnusedWord(HasLetters hasLetters) {
        std::erase_if(levelWord, [&](const std::string& w) { return !hasLetters(w); });
        std::erase_if(unMatchedLevelWord, [&](const std::string& w) { return !hasLetters(w); });
    }
    // Keeps the first of every word that the level holds more than once (a
    // word is found once, so a second copy would keep the level open).
    void RemoveRepeatedWords();
    bool isWordLengthWrong(int length) const;
    void lastWord() {}
    void oneWordToGo();
    void CheckOnEnable();

    void FetchLastRecordLevelWord();
    void SetLevelWord();
    void updateWordLength();

    // Counts the loads of the lists; a new value means a new level start.
    uint64_t listGeneration() const { return generation_; }

    // Writes the found and missing lists to the settings store.
    void SaveLists() const;

  private:
    void ScheduleOneWordToGo(float delay);
    void LoadLists();

    uint64_t generation_ = 0;
};
