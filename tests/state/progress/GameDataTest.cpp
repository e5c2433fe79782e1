/*
 * Exercises the player's saved progress: coins, levels, brilliance points, word lists, resets and
 * the half-price period. GameData keeps these values in PlayerPrefs and raises events when its
 * instance methods change them, while its static Try setters and resets write without those
 * events. MakeState(n) prepares data_ with a list of n levels, which sets the highest level the
 * instance setters accept. Where a value must reach the disk, tests read backend_->Saved() instead
 * of PlayerPrefs. Resets and saves run as tables that pair a callable with the keys it should
 * touch.
 */
#include "state/progress/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/GameSetting.h"
#include "state/config/GameConfig.h"
#include "state/support/FakeServices.h"
#include "state/support/ProgressFixture.h"
#include "toolkit/prefs/GUICountDown.h"
#include "support/CaseNames.h"

namespace {

using engine::PlayerPrefs;
using engine::SettingsValue;

class GameDataTest : public state_test::ProgressFixture {};

TEST_F(GameDataTest, FirstLaunchReadsTheDefaults) {
    MakeState(10);
    EXPECT_EQ(data_->CoinBalance(), 200.0f);
    EXPECT_EQ(data_->UnlockLevel(), 1);
    EXPECT_EQ(data_->LastPlayingLevelOrder(), 1);
    EXPECT_TRUE(data_->NeverPlayBefore());
    EXPECT_FALSE(data_->isRated());
    EXPECT_EQ(data_->BrilliancePoint(), 0);
    EXPECT_EQ(data_->HintTimes(), 0);
    EXPECT_EQ(data_->HintCostMultiply(), 1.0f);
    EXPECT_EQ(data_->MatchLevelWordString(), "");
    // This getter is static and answers in whole coins, unlike the float from CoinBalance.
    EXPECT_EQ(GameData::TryGetCoinBalance(), 200);
}

TEST_F(GameDataTest, NeverPlayBeforeNeedsTheFlagAndTheFirstLevel) {
    MakeState(10);
    data_->SetNeverPlayBefore(false);
    EXPECT_FALSE(data_->NeverPlayBefore());
    data_->SetNeverPlayBefore(true);
    // Setting the flag to true again is not enough: with level 2 unlocked the answer stays false.
    data_->SetUnlockLevel(2);
    EXPECT_FALSE(data_->NeverPlayBefore());
}

TEST_F(GameDataTest, CoinChangesAreAnnouncedAndSynchronised) {
    MakeState(10);
    int changes = 0;
    state_test::FakePlayerDataSync sync;
    // The fake is registered with the world, where GameData finds it, and it counts the
    // synchronisations.
    world().Provide<IPlayerDataSync>(&sync);
    data_->onCoinBalanceChange.Add([&] { ++changes; });
    // GetCoin adds to the balance in spite of its name: 200 - 30.5 + 10 = 179.5.
    data_->SpendCoin(30.5f);
    data_->GetCoin(10);
    EXPECT_FLOAT_EQ(data_->CoinBalance(), 179.5f);
    // The static getter drops the fraction, so 179.5 reads as 179.
    EXPECT_EQ(GameData::TryGetCoinBalance(), 179);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sync.syncs, 2);
    // The static setter stores a value below zero as given and raises no event, so the count stays
    // at 2.
    GameData::TrySetCoinBalance(-3);
    EXPECT_EQ(GameData::TryGetCoinBalance(), -3);
    EXPECT_EQ(changes, 2);
}

struct LevelRangeCase {
    int value;
    bool accepted;
};

class LevelRangeTest : public GameDataTest, public ::testing::WithParamInterface<LevelRangeCase> {};

TEST_P(LevelRangeTest, SettersStoreBothKeysInsideTheRangeOnly) {
    MakeState(300);
    const LevelRangeCase& c = GetParam();
    // Either setter moves both the unlocked level and the last played one, so the two share all
    // checks.
    const std::vector<std::function<void(GameData&, int)>> setters = {
        [](GameData& d, int v) { d.SetUnlockLevel(v); },
        [](GameData& d, int v) { d.SetLastPlayingLevelOrder(v); }};
    for (const auto& set : setters) {
        // 7 is not among the tested values, so a refused call shows as an unchanged 7.
        PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, 7);
        PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 7);
        int events = 0;
        const auto connection = data_->onUnlockLevelChange.Add([&] { ++events; });
        set(*data_, c.value);
        const int expected = c.accepted ? c.value : 7;
        EXPECT_EQ(PlayerPrefs::GetInt(GameData::currentUnlockLevelKey), expected);
        EXPECT_EQ(PlayerPrefs::GetInt(GameData::lastPlayingLevelOrderKey), expected);
        // A refused value raises no event, so listeners hear only of changes that were stored.
        EXPECT_EQ(events, c.accepted ? 1 : 0);
        // The handler refers to the counter of this pass, so it must be gone before that counter
        // goes out of scope.
        data_->onUnlockLevelChange.Remove(connection);
    }
}

// With 300 levels the range is 1 to 300, both ends included; 0 and 301 are the nearest refused
// values.
INSTANTIATE_TEST_SUITE_P(Values, LevelRangeTest,
                         ::testing::Values(LevelRangeCase{1, true}, LevelRangeCase{150, true},
                                           LevelRangeCase{300, true}, LevelRangeCase{301, false},
                                           LevelRangeCase{0, false}, LevelRangeCase{-1, false}),
    [](const ::testing::TestParamInfo<LevelRangeCase>& testInfo) {
        return "Level" + testing_support::NumberName(testInfo.param.value);
    });

TEST_F(GameDataTest, WithoutALevelListEveryLevelIsRefused) {
    // Built without MakeState, so there is no level list to give an upper limit and even level 1
    // is refused.
    data_ = Make("GameData")->AddComponent<GameData>();
    data_->SetUnlockLevel(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::currentUnlockLevelKey));
    // The static setter skips the range check, and UnlockLevel shows that it writes the unlocked
    // level as well.
    GameData::TrySetLastPlayingLevelOrder(12);
    EXPECT_EQ(data_->UnlockLevel(), 12);
}

class BrillianceTest : public GameDataTest {
  protected:
    // The table gives the points for each combo length, with the entry for length 1 first. It has
    // to exist before a combo is set, because points are added at that moment.
    void MakeConfig(std::vector<int> table) {
        auto* config = Make("GameConfig")->AddComponent<GameConfig>();
        config->BrillianceNumbers = std::move(table);
    }
};

TEST_F(BrillianceTest, CombosAddTheTableEntryOfTheirLength) {
    MakeState(10);
    MakeConfig({1, 2, 3});
    std::vector<int> points;
    // The points add up over the calls: 1, then 1 + 2 = 3. Length 5 is past the end and takes the
    // last entry, giving 3 + 3 = 6. Zero and negative lengths add nothing.
    for (int combo : {1, 2, 5, 0, -2}) {
        data_->SetPlayingGameCombos(combo);
        points.push_back(data_->PlayingGameBrilliancePoint());
    }
    EXPECT_EQ(points, (std::vector<int>{1, 3, 6, 6, 6}));
    // The combo itself is stored as given, even when it earns no points.
    EXPECT_EQ(data_->PlayingGameCombos(), -2);

    int changes = 0;
    data_->onBrilliancePointChange.Add([&] { ++changes; });
    // Adds 4 to the total directly. The next call adds the 6 points of the running game, making
    // 10, and clears that game's points and combo. Each of the two raises one event.
    data_->UpdateBrilliancePoint(4);
    data_->UpdateBrilliancePointAfterPlayingANewLevel();
    EXPECT_EQ(data_->BrilliancePoint(), 10);
    EXPECT_EQ(data_->PlayingGameBrilliancePoint(), 0);
    EXPECT_EQ(data_->PlayingGameCombos(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(BrillianceTest, EmptyTableAddsNothing) {
    MakeState(10);
    // An empty table has no last entry to fall back on, so no points are added, though the combo
    // is still recorded.
    MakeConfig({});
    data_->SetPlayingGameCombos(3);
    EXPECT_EQ(data_->PlayingGameBrilliancePoint(), 0);
    EXPECT_EQ(data_->PlayingGameCombos(), 3);
}

TEST_F(BrillianceTest, PricesComeFromTheConfiguration) {
    MakeState(10);
    // Without a GameConfig the price is 0, not an error.
    EXPECT_EQ(GameData::priceForHint(), 0.0f);
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    // Three different values, so that a price read from the wrong field would show.
    config->HintRequiredCoins = 60;
    config->WholeWordCoins = 120;
    config->ShuffleCoins = 20;
    EXPECT_EQ(GameData::priceForHint(), 60.0f);
    EXPECT_EQ(GameData::priceForFan(), 120.0f);
    EXPECT_EQ(GameData::priceForShuffle(), 20.0f);
}

TEST(WordListTextTest, JoinsAndSplitsOnCommas) {
    struct Case {
        std::vector<std::string> list;
        std::string text;
    };
    // The empty list and the empty text stand for each other, although splitting on commas alone
    // would give one empty item. Empty items elsewhere survive both ways: a trailing comma means a
    // last empty word.
    for (const Case& c : {Case{{"CAT", "DOG"}, "CAT,DOG"}, Case{{}, ""}, Case{{"ZOO"}, "ZOO"},
                          Case{{"A", "", "B"}, "A,,B"}, Case{{"A", ""}, "A,"}}) {
        EXPECT_EQ(GameData::arrayToString(c.list), c.text);
        EXPECT_EQ(GameData::stringToList(c.text), c.list) << c.text;
    }
}

// --- resets --------------------------------------------------------------------

// Every key that the resets might touch, and a few that they must not.
const std::vector<std::string> kTrackedKeys = {
    GameData::WordBlockColorKey,     GameData::WordBlockLevelLayoutKey,
    GameData::WordBlockWholeWordKey, GameData::matchLevelWordKey,
    GameData::HintWordSaveKey,       GameData::HintWordIndexSaveKey,
    GameData::FanWordSaveKey,        GameData::LevelWordHash,
    GameData::WordColorSaveKey,      GameData::bonusDictionaryWordKey,
    GameData::unmatchLevelWordKey,   GameData::currentLevelLetterLayoutKey,
    GameData::playerCointKey,        GameData::currentUnlockLevelKey,
    GameData::WordBlockHintWordKey,  GameData::lastPlayLanguageKey,
};

// The two flags say which event must fire. The first one also covers the rotation value, which
// goes back to 0 along with it.
struct ResetCase {
    const char* name;
    std::function<void(GameData&)> reset;
    std::set<std::string> deleted;
    bool matchedWordReset;
    bool saveKeyCleared;
};

class ResetTest : public GameDataTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, DeletesExactlyItsKeys) {
    MakeState(10);
    const ResetCase& c = GetParam();
    // Every tracked key gets a value, so a key deleted by mistake shows up just like one that was
    // left behind.
    for (const std::string& key : kTrackedKeys)
        PlayerPrefs::SetString(key, "x");
    PlayerPrefs::SetInt(GameData::RotateSaveKey, 1);
    // Separate flags for the two events, so raising the wrong one fails the case.
    bool boardLines = false;
    bool levelWords = false;
    data_->onMatchedWordReset.Add([&] { boardLines = true; });
    data_->onSaveKeyCleared.Add([&] { levelWords = true; });

    c.reset(*data_);

    // Compares both ways: listed keys must be gone and the others must still be there.
    for (const std::string& key : kTrackedKeys)
        EXPECT_EQ(PlayerPrefs::HasKey(key), c.deleted.count(key) == 0) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::RotateSaveKey), c.matchedWordReset ? 0 : 1);
    EXPECT_EQ(boardLines, c.matchedWordReset);
    EXPECT_EQ(levelWords, c.saveKeyCleared);
    // Written to disk at once.
    for (const std::string& key : c.deleted)
        EXPECT_EQ(backend_->Saved().count(key), 0u) << key;
}

// The keys are written out as text, so changing the value of a key constant fails here; such a
// change would lose progress saved under the old name. ResetMatchedWord clears nine keys and
// ClearSaveKey five of those, each with its own event. The static TryResetMatchedWord clears only
// three and raises neither event.
INSTANTIATE_TEST_SUITE_P(
    Resets, ResetTest,
    ::testing::Values(ResetCase{"ResetMatchedWord",
                                [](GameData& d) { d.ResetMatchedWord(); },
                                {"WordBlock_WordColor", "WordBlock_CurrentLevelLayout",
                                 "WordBlock_WholeWord", "matched_level_word", "save_hint_word",
                                 "hint_word_index", "save_fan_word", "Level_Word_Hash",
                                 "Word_Color_Index"},
                                true,
                                false},
                      ResetCase{"ClearSaveKey",
                                [](GameData& d) { d.ClearSaveKey(); },
                                {"save_hint_word", "save_fan_word", "Level_Word_Hash",
                                 "hint_word_index", "matched_level_word"},
                                false,
                                true},
                      ResetCase{"ResetDictionaryBonus",
                                [](GameData& d) { d.ResetDictionaryBonus(); },
                                {"bonus_Dictionary_Word"},
                                false,
                                false},
                      ResetCase{"TryResetMatchedWord",
                                [](GameData&) { GameData::TryResetMatchedWord(); },
                                {"matched_level_word", "save_hint_word", "hint_word_index"},
                                false,
                                false},
                      ResetCase{"TryResetDictionaryBonus",
                                [](GameData&) { GameData::TryResetDictionaryBonus(); },
                                {"bonus_Dictionary_Word"},
                                false,
                                false}),
    [](const auto& test) { return std::string(test.param.name); });

// --- durability ------------------------------------------------------------------

struct SaveCase {
    // Also becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(GameData&)> change;
    const char* key;
    // Holds the type as well as the value: coins are saved as a float, levels and flags as an int.
    std::optional<SettingsValue> saved;  // nullopt: the key is gone
};

class SaveAfterChangeTest : public GameDataTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAfterChangeTest, ChangeIsOnDiskAtOnce) {
    MakeState(10);
    // Gives the reset cases something to delete, and the cases that set words an old value to
    // replace.
    PlayerPrefs::SetString(GameData::matchLevelWordKey, "OLD");
    PlayerPrefs::SetString(GameData::bonusDictionaryWordKey, "OLD");
    const SaveCase& c = GetParam();
    c.change(*data_);
    const auto& saved = backend_->Saved();
    const auto it = saved.find(c.key);
    // A case without a value expects no key. Returning here keeps the code below from reading the
    // empty optional.
    if (!c.saved) {
        EXPECT_EQ(it, saved.end());
        return;
    }
    // Stops the test when the key is missing, because the iterator is dereferenced next.
    ASSERT_NE(it, saved.end());
    EXPECT_EQ(it->second, *c.saved);
}

// Coins start at 200, so spending 50 must save 150. LastPlayedLevel looks at the unlock key on
// purpose, since that setter writes both level keys. The flag of PlayBefore is saved as 0 for
// false.
INSTANTIATE_TEST_SUITE_P(
    Changes, SaveAfterChangeTest,
    ::testing::Values(
        SaveCase{"Coins", [](GameData& d) { d.SpendCoin(50); }, "player_own_coins",
                 SettingsValue{150.0f}},
        SaveCase{"UnlockLevel", [](GameData& d) { d.SetUnlockLevel(4); }, "current_unlock_level",
                 SettingsValue{4}},
        SaveCase{"LastPlayedLevel", [](GameData& d) { d.SetLastPlayingLevelOrder(5); },
                 "current_unlock_level", SettingsValue{5}},
        SaveCase{"Brilliance", [](GameData& d) { d.UpdateBrilliancePoint(7); }, "brilliance_point",
                 SettingsValue{7}},
        SaveCase{"Combo", [](GameData& d) { d.SetPlayingGameCombos(2); }, "playing_Game_Combo_Key",
                 SettingsValue{2}},
        SaveCase{"FoundWords", [](GameData& d) { d.SetMatchLevelWordString("CAT"); },
                 "matched_level_word", SettingsValue{std::string("CAT")}},
        SaveCase{"WordsToFind", [](GameData& d) { d.SetUnMatchLevelWordString("DOG"); },
                 "unmatched_level_word", SettingsValue{std::string("DOG")}},
        SaveCase{"BonusWords", [](GameData& d) { d.SetBonusDictionaryWordString("ZOO"); },
                 "bonus_Dictionary_Word", SettingsValue{std::string("ZOO")}},
        SaveCase{"Rated", [](GameData& d) { d.RateCompleted(); }, "did_rate_flag",
                 SettingsValue{1}},
        SaveCase{"Hint", [](GameData& d) { d.OnHintSuccess(); }, "player_Hint_time",
                 SettingsValue{1}},
        SaveCase{"PlayBefore", [](GameData& d) { d.SetNeverPlayBefore(false); }, "play_before",
                 SettingsValue{0}},
        SaveCase{"ResetFoundWords", [](GameData& d) { d.ResetMatchedWord(); }, "matched_level_word",
                 std::nullopt},
        SaveCase{"ResetBonusWords", [](GameData& d) { d.ResetDictionaryBonus(); },
                 "bonus_Dictionary_Word", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameDataTest, PauseAndQuitWriteTheStore) {
    MakeState(10);
    auto* setting = Make("GameSetting")->AddComponent<GameSetting>();
    setting->SetMusicOn(false);
    // Unlike the progress values above, a changed setting stays in memory until the store is next
    // written, here by the pause.
    EXPECT_EQ(backend_->Saved().count(GameSetting::MusicSettingKey), 0u);
    world().SetPaused(true);
    EXPECT_EQ(backend_->Saved().at(GameSetting::MusicSettingKey), SettingsValue{0});
    world().SetPaused(false);
    // Changed after the save made by the pause, so only quitting can have written it.
    setting->SetSoundOn(false);
    world().Quit();
    EXPECT_EQ(backend_->Saved().at(GameSetting::SoundSettingKey), SettingsValue{0});
}

TEST_F(GameDataTest, RateCompletedEventSetsTheFlag) {
    Make("GUIEventHandler")->AddComponent<GUIEventHandler>();
    MakeState(10);
    Frame();
    // GameData is not called directly; its flag shows that the handler's call reached it.
    GUIEventHandler::Instance->RateCompleted();
    EXPECT_TRUE(data_->isRated());
}

// --- half-price period ------------------------------------------------------------

TEST_F(GameDataTest, HalfPricePeriodSurvivesARestartAndExpires) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 12, 27, 10, 0, 0));
    MakeState(10);
    int factorChanges = 0;
    data_->onHintCostMultiplyChange.Add([&] { ++factorChanges; });
    // Halves the hint price for 1800 s. The period is stored under its own key, which is what a
    // later run picks up.
    data_->StartHalfPriceCountdown(1800);
    EXPECT_EQ(data_->HintCostMultiply(), 0.5f);
    EXPECT_EQ(factorChanges, 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::HalfPriceCountDownKey));

    // The game is closed for 600 s.
    world().DestroyImmediate(data_->gameObject());
    // Comes after the old GameData is destroyed, so the new one can learn of the period only from
    // the store.
    RestartStore();
    // Moves the wall clock without running any frames, as when the game is closed. The Advance
    // calls of the fixture run frame time instead.
    clock.Advance(600);
    data_ = Make("GameData")->AddComponent<GameData>();
    // Starts at -1 so that a missing update cannot pass for a countdown that reached zero.
    int64_t remaining = -1;
    data_->onCountDownUpdateAction.Add(
        [&](int64_t minutes, int64_t seconds) { remaining = minutes * 60 + seconds; });
    // The stored period is not applied at creation. The factor is still 1 after 0.9 s of frames
    // and becomes 0.5 by 1.2 s, so a caller may read the full price for about the first second.
    EXPECT_EQ(data_->HintCostMultiply(), 1.0f);
    Advance(0.9);
    EXPECT_EQ(data_->HintCostMultiply(), 1.0f);
    Advance(0.3);
    EXPECT_EQ(data_->HintCostMultiply(), 0.5f);
    clock.Advance(1);
    Advance(1.0);
    // 1800 - 600 - 1 = 1199 s are left, with 2 s of tolerance for the moment at which the
    // countdown ticks.
    EXPECT_NEAR(static_cast<double>(remaining), 1199.0, 2.0);

    // The wall clock is now 600 + 1 + 1300 = 1901 s past the start, beyond the 1800 s period. The
    // frames that follow let the countdown notice it.
    clock.Advance(1300);
    Advance(1.1);
    EXPECT_EQ(data_->HintCostMultiply(), 1.0f);
    // Both keys must go; a leftover would let the next start take up a period that is over.
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::HalfPriceCountDownKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::coundDownTimeKey));
    // Allows one more frame before the countdown component has to be gone, as its removal need not
    // be immediate.
    Frame();
    EXPECT_EQ(data_->gameObject()->GetComponent<GUICountDown>(), nullptr);
}

}  // namespace
