/*
 * Loads the interface texts on the main thread, parses them on a worker and keeps the list of
 * bonus words found in step with the saved progress. Awake fills languageString before it starts
 * the worker, which then reads that string and hands the finished texts to GameData. Start reads
 * the saved words back, and AddWord stores the whole list again after each addition. Saving goes
 * through the GameData instance when there is one and to the settings store otherwise.
 */
#include "state/data/WordDictionary.h"

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "state/data/IBonusWordLookup.h"
#include "state/data/SafetyUtils.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

// The interface-text file of the language, or the English one with a warning.
std::optional<std::string> LoadLanguageText() {
    const std::string path = BackgroundControl::GetLanguageFile();
    if (auto text = engine::Resources::LoadText(path)) return text;
    // The English file itself was just tried, so a second attempt would not help.
    if (path == WordDictionary::kFallbackLanguageFile) return std::nullopt;
    engine::Log::Warning("No interface texts in " + path + "; showing the English texts");
    return engine::Resources::LoadText(WordDictionary::kFallbackLanguageFile);
}

}  // namespace

WordDictionary::~WordDictionary() {
    // Destroying a std::thread that is still joinable ends the program, and the worker uses this
    // object; after OnDestroy has joined, this does nothing.
    JoinWorker();
}

void WordDictionary::Awake() {
    SingleInstance<WordDictionary>::Awake();
    bonusWordString.clear();
    specialWordString.clear();
    const auto text = LoadLanguageText();
    if (!text) {
        engine::Log::Error("Interface texts are missing; the screens show no texts");
        return;
    }
    languageString = *text;
    initBonusWordThread();
}

void WordDictionary::Start() {
    FetchLastRecordBonusWord();
    if (GameData* data = GameData::Instance)
        data->onDictionaryBonusReset.Add(this, [this] { playerDiscoveredBonusWord.clear(); });
}

void WordDictionary::OnDestroy() {
    JoinWorker();
    SingleInstance<WordDictionary>::OnDestroy();
}

void WordDictionary::initBonusWordThread() {
    // The old worker is joined first: assigning over a joinable std::thread ends the program, and
    // a late worker could set parsed_ again after the reset.
    JoinWorker();
    parsed_ = false;
    worker_ = std::thread([this] { InitBonusWordHashTable(); });
}

void WordDictionary::JoinWorker() {
    if (worker_.joinable()) worker_.join();
}

void WordDictionary::InitBonusWordHashTable() {
    {
        std::lock_guard lock(lockInitBonusWord);
        try {
            if (const auto texts = ParseInterfaceTexts(languageString)) {
                GameData::PublishInterfaceTexts(*texts);
            } else {
                engine::Log::Error("Interface texts are not a JSON object");
            }
        } catch (const std::bad_alloc&) {
            // An exception leaving the thread's function would end the program, so this one stops
            // here.
            engine::Log::Error("Interface texts could not be read: out of memory");
        }
    }
    parsed_ = true;
}

std::optional<InterfaceTexts> WordDictionary::ParseInterfaceTexts(const std::string& json) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    InterfaceTexts texts;
    for (const InterfaceTexts::FileEntry& entry : InterfaceTexts::FileEntries()) {
        const auto it = root.find(std::string(entry.jsonKey));
        if (it == root.end() || !it->is_string()) continue;
        // entry.text is a pointer to a member of InterfaceTexts, so the table decides which field
        // each key fills.
        texts.*entry.text = it->get<std::string>();
    }
    return texts;
}

bool WordDictionary::Match(const std::string& word) const {
    const IBonusWordLookup* lookup = world().Find<IBonusWordLookup>();
    return lookup && lookup->IsBonusWord(word);
}

bool WordDictionary::isNewMatchWord(const std::string& word) const {
    return std::find(playerDiscoveredBonusWord.begin(), playerDiscoveredBonusWord.end(), word) ==
           playerDiscoveredBonusWord.end();
}

// Duplicates are not checked here, so ask isNewMatchWord first. The event comes after saving, so
// its listeners find the word already in the list.
void WordDictionary::AddWord(const std::string& word) {
    playerDiscoveredBonusWord.push_back(word);
    SaveLastResourdBonusWord();
    onBonusWordReveal.Raise();
}

void WordDictionary::FetchLastRecordBonusWord() {
    const std::string saved =
        GameData::Instance ? GameData::Instance->BonusDictionaryWordString()
                           : engine::PlayerPrefs::GetString(GameData::bonusDictionaryWordKey, "");
    playerDiscoveredBonusWord = GameData::stringToList(saved);
}

void WordDictionary::SaveLastResourdBonusWord() {
    GameData* data = GameData::Instance;
    if (playerDiscoveredBonusWord.empty()) {
        if (data) {
            data->ResetDictionaryBonus();
        } else {
            GameData::TryResetDictionaryBonus();
        }
        return;
    }
    const std::string joined = GameData::arrayToString(playerDiscoveredBonusWord);
    if (data) {
        data->SetBonusDictionaryWordString(joined);
        return;
    }
    engine::PlayerPrefs::SetString(GameData::bonusDictionaryWordKey, joined);
    engine::PlayerPrefs::Save();
}

std::optional<std::string> WordDictionary::getBonusWordEncrypyString() {
    // Asking for the bonus file also records the play language, which after a change of language
    // runs GameData's resets of the matched words and the dictionary bonus.
    return Cross::Utils::SafetyUtils::Decompress(BackgroundControl::GetBonusFile());
}

std::optional<std::string> WordDictionary::getSpecialWordEncrypyString() {
    return Cross::Utils::SafetyUtils::Decompress(BackgroundControl::GetSpecialFile());
}
