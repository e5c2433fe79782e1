#pragma once
// The interface texts of the current language and the bonus words found.
//
// When the object is created it reads the interface-text file ("Language/" +
// stem + "t", English when the language has none) on the main thread and
// parses it on a worker thread. The worker builds a complete set of texts and
// publishes it in one step (GameData::PublishInterfaceTexts), so readers on
// the main thread see no text or every text, never half a set. The worker is
// joined when the object is destroyed.
//
// AddWord raises onBonusWordReveal (the in-level hub passes it on as its own
// bonus-word-revealed event). The bonus words found so far are read back from
// the saved progress before the first frame (after the scene has dropped them
// for a change of language), so a word found after a restart is added to the
// stored list rather than replacing it; when GameData deletes the saved list
// (a level completed or changed), the list here is emptied with it.
//
// Match asks the world's IBonusWordLookup; the game provides none, so no word
// counts as a bonus word.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Event.h"
#include "state/data/PartOfSpeechMeanings.h"
#include "state/progress/InterfaceTexts.h"
#include "toolkit/singleton/SingleInstance.h"

class WordDictionary : public SingleInstance<WordDictionary> {
  public:
    static constexpr const char* kFallbackLanguageFile = "Language/ust";

    engine::Event<> onBonusWordReveal;

    std::vector<std::string> playerDiscoveredBonusWord;
    std::string languageString;
    std::mutex lockInitBonusWord;
    std::string bonusWordString;
    std::string specialWordString;
    std::map<std::string, int> AllBonusWordsDict;
    std::map<int, std::string> AllLevelSpecialWord;
    std::map<std::string, PartOfSpeechMeanings> AllWordDictionary;
    std::mutex lockedInitDictionary;

    ~WordDictionary() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Runs on the worker: parses languageString and publishes the texts.
    void InitBonusWordHashTable();
    // True once the worker has finished (published or failed).
    bool TextsParsed() const { return parsed_.load(); }
    // Waits for the worker to finish.
    void JoinWorker();

    bool Match(const std::string& word) const;
    bool isNewMatchWord(const std::string& word) const;
    void AddWord(const std::string& word);
    void FetchLastRecordBonusWord();
    void SaveLastResourdBonusWord();
    std::optional<std::string> getBonusWordEncrypyString();
    std::optional<std::string> getSpecialWordEncrypyString();

    // The texts of an interface-text JSON object; absent when the text is not
    // a JSON object. Members that are missing or not texts stay absent.
    static std::optional<InterfaceTexts> ParseInterfaceTexts(const std::string& json);

  private:
    void initBonusWordThread();

    std::thread worker_;
    std::atomic<bool> parsed_{false};
};
