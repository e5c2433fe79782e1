// The bonus-word button and the bonus dictionary in the running game, with a
// word lookup that the test provides: a bonus word flies into the button and
// is paid once, a known one pulses, the found words survive a restart, and
// the dictionary lists them and closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideViewController.h"
#include "screens/play/BonusWordBtn.h"
#include "screens/popups/PopupTestFixture.h"
#include "state/app/SoundManager.h"
#include "state/config/GameConfig.h"
#include "state/data/IBonusWordLookup.h"
#include "state/data/WordDictionary.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

using screens_test::PopupTestFixture;

// Reaches play in the real game, drags blocks of level words from last letter to first and checks
// what each such word does to the coins, the counter, the saved string and the dictionary rows.
// The fixture's lookup accepts any string, so a reversed level word counts as a bonus word without
// being in a dictionary. A test first reaches home, then calls Play(), which also hands over the
// lookup, and only then drags. Results are read from the game's singletons, from PlayerPrefs and
// from the texts on screen, after enough game time for the flights and payouts to end.
constexpr const char* kButton = "Play/BonusWord/Btn";
constexpr const char* kCounter = "Play/BonusWord/Btn/Count";
constexpr const char* kDictionary = "Popups/BonusWords";
constexpr const char* kRows = "Popups/BonusWords/Panel/Words";
// Long enough for the letters' flight, the rings and the coins.
constexpr double kCollectSeconds = 3;

// Every word outside the level is a real word.
class AnyWordLookup : public IBonusWordLookup {
  public:
    bool IsBonusWord(const std::string&) const override { return true; }
};

// Adds to the popup fixture the accepting lookup, the backwards drag and readers for words, coins,
// texts and sounds. Helpers with ASSERT return void and stop only themselves, so the tests wrap
// them in ASSERT_NO_FATAL_FAILURE.
class BonusWordsTest : public PopupTestFixture {
  protected:
    void SetUp() override {
        PopupTestFixture::SetUp();
        // Written before a test loads the main scene, so the game starts with these first-time
        // flags already set.
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel2Key, 1);
        engine::PlayerPrefs::SetInt(GameData::firstOnBonusWordRevealKey, 1);
    }

    // Home to level 1 in play, with the lookup answering.
    void Play() {
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        // Provided here and not in SetUp, so a test that restarts the game hands the lookup over
        // again with its next Play().
        world().Provide<IBonusWordLookup>(&lookup_);
    }

    // Drags the blocks of level word `index` backwards: a word outside the level.
    std::string DragBackwards(int index) {
        // EXPECT with an early return is used because gtest's ASSERT needs a void function. On a
        // missing board or word the test is marked failed and gets an empty string.
        WordBlocksLetterLayout* board = Board();
        EXPECT_NE(board, nullptr);
        if (!board) return {};
        const auto* blocks = board->wordLayoutDic.Find(index);
        EXPECT_NE(blocks, nullptr);
        if (!blocks) return {};
        // Reverse iterators give the drag its path from the word's last block to its first.
        std::vector<WordBlocksLetter*> path(blocks->rbegin(), blocks->rend());
        const std::string level(GameInfoHolder::Instance->currentLevel()->puzzleItems[index]);
        // Split by grapheme, not by byte: a letter may take several bytes in UTF-8, and reversing
        // bytes would break it. "CAT" becomes C, A, T and then "TAC".
        std::vector<std::string> letters = engine::Graphemes::Split(level);
        std::reverse(letters.begin(), letters.end());
        std::string word;
        for (const std::string& letter : letters)
            word += letter;
        const auto& items = GameInfoHolder::Instance->currentLevel()->puzzleItems;
        // Guards the test data: a palindrome, or a reversal that is itself a level word, would
        // solve a level word instead of finding a bonus word.
        EXPECT_EQ(std::find(items.begin(), items.end(), word), items.end()) << word;
        game().Drag(path);
        return word;
    }

    // Waits out the whole payout, so two calls in a row give two separate payouts. Returns the
    // word as spelled by the drag, for comparison with the stored one.
    std::string Collect(int index) {
        const std::string word = DragBackwards(index);
        game().Advance(kCollectSeconds);
        return word;
    }

    // Returns a copy in the order of finding; without a dictionary instance the list is empty.
    static std::vector<std::string> Found() {
        return WordDictionary::Instance ? WordDictionary::Instance->playerDiscoveredBonusWord
                                        : std::vector<std::string>{};
    }
    static float Reward() { return GameConfig::Instance->BonusWordRewardCoins; }
    std::string Text(const std::string& path) {
        engine::GameObject* object = game().Find(path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Lists the words in child order and skips rows that are switched off. An active row must have
    // a "Word" child with a Text component.
    std::vector<std::string> RowWords() {
        std::vector<std::string> words;
        engine::GameObject* rows = game().Find(kRows);
        if (!rows) return words;
        for (engine::Transform* row : rows->transform()->children()) {
            if (!row->gameObject()->activeSelf()) continue;
            auto* text = row->Find("Word")->gameObject()->GetComponent<engine::ui::Text>();
            words.push_back(text->text);
        }
        return words;
    }
    // Sounds of `clip` from the coin sound control's own sources.
    int CoinSounds(const std::string& clip) {
        // Compares the whole clip name, so "coin" does not count "coindone".
        int count = 0;
        for (const engine::PlayedSound& sound :
             world().System<engine::AudioOutput>().recorder().Played())
            count += sound.clip == clip ? 1 : 0;
        return count;
    }
    size_t PlayedCount(const std::string& name) {
        // The sound manager's sounds can be counted only on the headless backend; with another one
        // the cast gives null and the count is 0.
        auto* audio = dynamic_cast<engine::HeadlessAudioBackend*>(&SoundManager::Instance->backend());
        if (!audio) return 0;
        const auto played = audio->Played();
        return static_cast<size_t>(
            std::count_if(played.begin(), played.end(), [&name](const engine::PlayedSound& p) {
                // Accepts the bare name or a path that ends in it. The slash keeps a longer name
                // with the same ending from matching.
                return p.clip == name || p.clip.ends_with("/" + name);
            }));
    }

    // The world is given this object's address, so the fixture owns it and it must stay alive
    // while the game can ask it.
    AnyWordLookup lookup_;
};

TEST_F(BonusWordsTest, WithoutALookupNoWordOutsideTheLevelCounts) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    // Withdrawn after Play() has provided it, so the drag is the same as in the other tests and
    // only the lookup is absent.
    world().Withdraw<IBonusWordLookup>(&lookup_);
    const float before = Coins();
    DragBackwards(0);
    game().Advance(kCollectSeconds);
    EXPECT_TRUE(Found().empty());
    EXPECT_EQ(Coins(), before);
    // The key itself must be absent; a stored empty string would fail here.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::bonusDictionaryWordKey));
}

TEST_F(BonusWordsTest, TwoPayoutsInARowPayEachWordOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    // With a reward of 0 the coin checks below would hold even if nothing were paid.
    ASSERT_GT(Reward(), 0);
    const float before = Coins();
    const int coinSounds = CoinSounds("coin");
    const int doneSounds = CoinSounds("coindone");

    const std::string first = Collect(0);
    EXPECT_EQ(Found(), std::vector<std::string>{first});
    EXPECT_EQ(Coins(), before + Reward());
    EXPECT_EQ(Text(kCounter), "");  // emptied by the payout
    // One word, one coin, with its two sounds from the coin sound control.
    EXPECT_EQ(CoinSounds("coin"), coinSounds + 1);
    // Counted against the numbers taken before the drag, so sounds played earlier do not matter.
    EXPECT_EQ(CoinSounds("coindone"), doneSounds + 1);

    const std::string second = Collect(1);
    EXPECT_EQ(Found(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Coins(), before + 2 * Reward());
    // The words are saved in finding order, joined by a comma without a space.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::bonusDictionaryWordKey), first + "," + second);
    // The number is what is still to be paid, so it is back at 0 after both payouts.
    EXPECT_EQ(BonusWordBtn::Instance->BonusWordNumber, 0);
}

TEST_F(BonusWordsTest, EightWordsToPayFlyFiveCoinsAndPayAllEight) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    BonusWordBtn* button = BonusWordBtn::Instance;
    ASSERT_NE(button, nullptr);
    const float before = Coins();
    // Set by hand to have eight words waiting at once; finding them by drags would pay them one at
    // a time.
    button->BonusWordNumber = 8;
    button->DeliverBonusCredit();
    int coins = 0;
    // Counted before any game time passes, while the new coins are still children of the button.
    for (engine::Transform* child : button->transform()->children())
        coins += child->gameObject()->name() == "Coin" ? 1 : 0;
    EXPECT_EQ(coins, 5);
    game().Advance(1.5);
    // The pay follows the number of words, not of coins: with a reward of 2, the five coins bring
    // 16.
    EXPECT_EQ(Coins(), before + 8 * Reward());
    EXPECT_EQ(button->BonusWordNumber, 0);
    // Nothing left to pay: no coin flies.
    button->DeliverBonusCredit();
    // The second call starts from a number of 0, and the balance must stay at eight rewards.
    game().Advance(1.5);
    EXPECT_EQ(Coins(), before + 8 * Reward());
}

TEST_F(BonusWordsTest, TheCounterShowsTheFoundWordsUntilTheCoinsArrive) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    const float before = Coins();
    DragBackwards(0);
    // The letters land, the counter reads 1 while the coin flies.
    ASSERT_TRUE(game().RunUntil([this] { return Text(kCounter) == "1"; }, 2));
    // RunUntil stops as soon as the counter reads 1, which is before the pay: the word is counted
    // first and the coins are added later.
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(BonusWordBtn::Instance->BonusWordNumber, 1);
    ASSERT_TRUE(game().RunUntil([this, before] { return Coins() > before; }, 2));
    EXPECT_EQ(Text(kCounter), "");
}

TEST_F(BonusWordsTest, AWordFoundAgainPulsesTheButtonAndPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    Collect(0);
    const float paid = Coins();
    // Taken after the first find, so only the sound of the repeated word can raise it.
    const size_t already = PlayedCount("game_word_already");
    DragBackwards(0);
    // Short enough to catch the button while it is enlarged; the longer wait below lets the scale
    // come back to exactly 1.
    game().Advance(0.15);
    engine::GameObject* button = game().Find(kButton);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->transform()->localScale().x, 1.0f);
    game().Advance(kCollectSeconds);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Found().size(), 1u);
    EXPECT_EQ(PlayedCount("game_word_already"), already + 1);
}

TEST_F(BonusWordsTest, TheFoundWordsSurviveARestartAndAreNotPaidAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    const std::string first = Collect(0);

    Restart();
    // The restarted game needs the test's services again before it loads.
    ProvideServices();
    // ReachHomeWithoutReward() would fail here, because it clicks the close button of a popup that
    // does not come up twice in one day.
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));  // the same day: none
    ASSERT_FALSE(Active("Popups/DailyReward"));
    // Read back at start, before any dictionary opens.
    EXPECT_EQ(Found(), std::vector<std::string>{first});
    ASSERT_NO_FATAL_FAILURE(Play());
    const float before = Coins();
    const std::string second = Collect(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::bonusDictionaryWordKey), first + "," + second);
    // Only the second word is paid: the first came back from the store as found, not as still to
    // be paid.
    EXPECT_EQ(Coins(), before + Reward());
}

TEST_F(BonusWordsTest, TheFoundWordsGoWithTheirLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    Collect(0);
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    // Finishing the level empties both the list in memory and the saved key, before the next level
    // is opened.
    EXPECT_TRUE(Found().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::bonusDictionaryWordKey));
    game().Advance(2.6);
    ASSERT_TRUE(game().Click("Complete/NextBtn"));
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GamePlay; }, 5));
    game().Advance(1);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);
    const float before = Coins();
    const std::string word = Collect(0);
    EXPECT_EQ(Found(), std::vector<std::string>{word});
    // The saved string holds the new word alone, with no comma and nothing from level 1.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::bonusDictionaryWordKey), word);
    EXPECT_EQ(Coins(), before + Reward());
}

TEST_F(BonusWordsTest, AChangeOfLanguageDropsTheFoundWords) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    Collect(0);
    // Changed before the restart, so the game meets the saved words of the old language while it
    // starts in the new one.
    language_.Set("French");
    Restart();
    ProvideServices();
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    EXPECT_TRUE(Found().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::bonusDictionaryWordKey));
}

TEST_F(BonusWordsTest, TheButtonOpensTheDictionaryWithEachFoundWordOnceAndItCloses) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(game().Click(kButton));
    game().Advance(0.6);
    ASSERT_TRUE(Active(kDictionary));
    // Opened first with nothing found, so the rows seen later come from the two words collected in
    // between.
    EXPECT_TRUE(RowWords().empty());
    EXPECT_EQ(Text("Popups/BonusWords/Panel/Title"), *GameData::Texts()->language_bonus_words_title);
    EXPECT_EQ(Text("Popups/BonusWords/Panel/Content"),
              *GameData::Texts()->language_bonus_words_content);
    game().PressBack();
    game().Advance(0.5);
    ASSERT_FALSE(Active(kDictionary));

    const std::string first = Collect(0);
    const std::string second = Collect(1);
    // Opened twice because rows that were added anew at each opening would show as four on the
    // second pass.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(game().Click(kButton));
        game().Advance(0.6);
        ASSERT_TRUE(Active(kDictionary));
        EXPECT_EQ(RowWords(), (std::vector<std::string>{first, second}));
        // A tap on a row does nothing.
        ASSERT_TRUE(game().Click(std::string(kRows) + "/Item"));
        EXPECT_TRUE(Active(kDictionary));
        ASSERT_TRUE(game().Click("Popups/BonusWords/Panel/CloseBtn"));
        game().Advance(0.1);
        EXPECT_TRUE(Active(kDictionary));  // fading out
        // At 0.1 seconds after the tap the popup is still up, at 0.4 seconds it must be gone.
        game().Advance(0.3);
        EXPECT_FALSE(Active(kDictionary));
    }
    // Closed by the button, the back key is the play screen's again.
    EXPECT_EQ(Presented(), SceneType::GamePlay);
}

TEST_F(BonusWordsTest, TheFirstBonusWordGuideLiftsTheButtonAboveItsOverlayWhileItIsUp) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(Play());
    engine::GameObject* place = game().Find("Play/BonusWord");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->GetComponent<engine::ui::Canvas>(), nullptr);
    // Called directly, since SetUp has already marked the first bonus word as seen.
    GuideViewController::Instance->ShowFirstFoundBonusWordView();
    game().Advance(1);
    auto* canvas = place->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, BonusWordBtn::kGuideSortingOrder);
    // The canvas and the raycaster are added to the button's place for the guide and must both be
    // gone once it is dismissed, as the null checks at the end show.
    EXPECT_NE(place->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);

    ASSERT_TRUE(game().Click("GotItBtn"));
    game().Advance(1);
    EXPECT_EQ(place->GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_EQ(place->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
}

}  // namespace
