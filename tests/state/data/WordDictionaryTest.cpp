/*
 * Runs the dictionary component against interface-text JSON and checks which texts end up
 * published through GameData. Creating the component starts a worker that parses the file; the
 * tests join that worker before they read, except for one that polls TextsParsed while the parse
 * is under way. Presence is counted over the FileEntries table, which also builds the sample
 * input. The last tests follow bonus words from AddWord into PlayerPrefs and back, and check the
 * numbered text of word meanings.
 */
#include "state/data/WordDictionary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "state/progress/GameData.h"
#include "state/support/StateFixture.h"

namespace {

using engine::PlayerPrefs;

// An interface-text file with every member, each text "<key> text".
std::string FullTextFile(const char* without = nullptr) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : InterfaceTexts::FileEntries()) {
        const std::string key(entry.jsonKey);
        // A null argument ends the condition before the comparison, so the default call leaves out
        // no key.
        if (without && key == without) continue;
        root[key] = key + " text";
    }
    return root.dump();
}

// Each table entry carries a pointer to member, so the count follows the table by itself. Fields
// without an entry are not counted.
size_t PresentTexts(const InterfaceTexts& texts) {
    size_t n = 0;
    for (const auto& entry : InterfaceTexts::FileEntries())
        n += (texts.*entry.text).has_value() ? 1 : 0;
    return n;
}

class WordDictionaryTest : public state_test::StateFixture {
  protected:
    WordDictionary* MakeDictionary() {
        return Make("WordDictionary")->AddComponent<WordDictionary>();
    }
};

TEST_F(WordDictionaryTest, MainThreadSeesNoTextOrEveryTextWhileTheWorkerParses) {
    engine::Resources::Put("Language/ust", FullTextFile());
    const size_t all = InterfaceTexts::FileEntries().size();
    // Pins the table size, because other tests here use the literals 46 and 45.
    ASSERT_EQ(all, 46u);
    // Several starts, so that reads overlap the worker's parse.
    for (int round = 0; round < 20; ++round) {
        // The published texts are static and outlive the component. Without this reset, later
        // rounds would start with all 46 present and could not catch a partial state.
        GameData::PublishInterfaceTexts(InterfaceTexts{});
        WordDictionary* dictionary = MakeDictionary();
        bool done = false;
        while (!done) {
            // The flag is read before the texts, so the last pass still checks one snapshot taken
            // after the flag turned true.
            done = dictionary->TextsParsed();
            // One result serves both the count and the text check; asking twice could straddle the
            // moment of publishing.
            const auto texts = GameData::Texts();
            const size_t present = PresentTexts(*texts);
            // A count such as 20 of 46 would mean that the worker fills texts the main thread can
            // already see.
            ASSERT_TRUE(present == 0 || present == all) << present;
            if (present == all) {
                EXPECT_EQ(*texts->language_play, "play text");
            }
        }
        dictionary->JoinWorker();
        EXPECT_EQ(PresentTexts(*GameData::Texts()), all);
        world().DestroyImmediate(dictionary->gameObject());
    }
    // The JSON keys differ from the member names for these two, so they check the mapping in the
    // table.
    EXPECT_EQ(*GameData::Texts()->language_need_more_coins, "you_need_more_coins text");
    EXPECT_EQ(*GameData::Texts()->language_themeguide, "theme_guide text");
}

TEST_F(WordDictionaryTest, MissingMemberStaysAbsent) {
    engine::Resources::Put("Language/ust", FullTextFile("rate_us"));
    MakeDictionary()->JoinWorker();
    const auto texts = GameData::Texts();
    EXPECT_FALSE(texts->language_rate_us.has_value());
    // One key of the 46 was left out, and its absence must not affect the others.
    EXPECT_EQ(PresentTexts(*texts), 45u);
}

TEST_F(WordDictionaryTest, TextThatIsNotAnObjectPublishesNothing) {
    // An array at the root, an object cut off before its value, and text that is no JSON.
    for (const char* file : {"[\"play\"]", "{\"play\": ", "not json"}) {
        engine::Resources::Put("Language/ust", file);
        // The log keeps growing over the passes, so each pass compares with its own starting
        // count.
        const size_t errors = log_->Count(engine::LogLevel::Error);
        WordDictionary* dictionary = MakeDictionary();
        dictionary->JoinWorker();
        // The flag turns true after a failed parse too, so code that waits for it does not wait
        // forever.
        EXPECT_TRUE(dictionary->TextsParsed());
        EXPECT_EQ(PresentTexts(*GameData::Texts()), 0u) << file;
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), errors + 1) << file;
    }
}

TEST_F(WordDictionaryTest, NonTextMembersStayAbsent) {
    // A number where a text belongs drops that member only; the rest of the file is still used.
    const auto texts = WordDictionary::ParseInterfaceTexts(R"({"play": 3, "next": "Next"})");
    ASSERT_TRUE(texts.has_value());
    EXPECT_FALSE(texts->language_play.has_value());
    EXPECT_EQ(texts->language_next, "Next");
}

TEST_F(WordDictionaryTest, LanguageWithoutTextsShowsTheEnglishTexts) {
    engine::Resources::Put("Language/ust", FullTextFile());
    UseLanguage("English", "az");  // Azerbaijani ships no texts
    MakeDictionary()->JoinWorker();
    EXPECT_EQ(PresentTexts(*GameData::Texts()), 46u);
    bool warned = false;
    // One single line has to name both the file that was looked for and the fallback language. The
    // stem az gives Language/azt.
    for (const auto& line : log_->Lines())
        warned |= line.level == engine::LogLevel::Warning &&
                  line.text.find("Language/azt") != std::string::npos &&
                  line.text.find("English") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(WordDictionaryTest, ShippedEnglishTextsHoldEveryMember) {
    MakeDictionary()->JoinWorker();
    EXPECT_EQ(PresentTexts(*GameData::Texts()), 46u);
}

TEST_F(WordDictionaryTest, GuideWordsSurviveTheTextLoad) {
    engine::Resources::Put("Language/ust", FullTextFile());
    // Set before the worker publishes, so publishing has to carry these words over instead of
    // replacing the whole set.
    GameData::SetGuideWords("CAT", "DOG", "COW");
    MakeDictionary()->JoinWorker();
    const auto texts = GameData::Texts();
    EXPECT_EQ(texts->language_guide_first_word, "CAT");
    EXPECT_EQ(texts->language_guide_third_word, "COW");
    EXPECT_EQ(texts->language_play, "play text");
}

TEST_F(WordDictionaryTest, BonusWordsAreSavedAndAnnounced) {
    engine::Resources::Put("Language/ust", FullTextFile());
    Make("GameData")->AddComponent<GameData>();
    WordDictionary* dictionary = MakeDictionary();
    int reveals = 0;
    dictionary->onBonusWordReveal.Add([&] { ++reveals; });

    EXPECT_FALSE(dictionary->Match("ZOO"));
    EXPECT_TRUE(dictionary->isNewMatchWord("ZOO"));
    dictionary->AddWord("ZOO");
    EXPECT_EQ(reveals, 1);
    EXPECT_FALSE(dictionary->isNewMatchWord("ZOO"));
    EXPECT_EQ(PlayerPrefs::GetString(GameData::bonusDictionaryWordKey), "ZOO");
    dictionary->AddWord("EMU");
    // Read from the backend, not from PlayerPrefs, which shows that AddWord also saved. All words
    // share one key, joined by commas.
    EXPECT_EQ(std::get<std::string>(backend_->Saved().at(GameData::bonusDictionaryWordKey)),
              "ZOO,EMU");

    // Emptying the list in memory forces the fetch to rebuild it, in order, from the stored text.
    dictionary->playerDiscoveredBonusWord.clear();
    dictionary->FetchLastRecordBonusWord();
    EXPECT_EQ(dictionary->playerDiscoveredBonusWord, (std::vector<std::string>{"ZOO", "EMU"}));

    dictionary->playerDiscoveredBonusWord.clear();
    // Saving an empty list removes the key instead of storing an empty text.
    dictionary->SaveLastResourdBonusWord();
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::bonusDictionaryWordKey));
}

TEST(PartOfSpeechMeaningsTest, DescriptionNumbersEveryMeaning) {
    PartOfSpeechMeanings meanings;
    meanings.meaningItems = {{"noun", {"a farm animal", "a stubborn person"}},
                             {"verb", {"to pull"}}};
    // Numbering runs on across parts of speech: the noun takes 1 and 2, so the verb starts at 3.
    EXPECT_EQ(meanings.Description(),
              "1.(noun) a farm animal\n\n2.(noun) a stubborn person\n\n3.(verb) to pull\n\n");
    meanings.meaningItems.clear();
    // The text built by the first call is kept, so clearing the items afterwards does not change
    // it.
    EXPECT_EQ(meanings.Description(),
              "1.(noun) a farm animal\n\n2.(noun) a stubborn person\n\n"
              "3.(verb) to pull\n\n");
}

}  // namespace
