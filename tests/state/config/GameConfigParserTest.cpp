/*
 * Checks how a JSON configuration becomes a GameConfigValues, for full, empty, incomplete, wrongly
 * typed and non-object input and for the shipped default file. Most tests start from FullConfig,
 * remove or replace keys, run the result through Parse and compare fields. The parameterised
 * suites cover keys that count as a group, where one missing member changes the whole group, and
 * values of a wrong type. Text input goes through IsConfigObject, ParseObject and the text form of
 * Apply, which must refuse anything but one whole object.
 */
#include "state/config/GameConfigParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Every key of the configuration with a value that differs from its default.
json FullConfig() {
    return json::parse(R"({
        "init_coins": 300, "hint_coins": 60, "wholeword_coins": 120.5, "shuffle_coins": 30,
        "bonus_coins": 2, "star_coins": 1, "video_reward_coins": 20, "chapter_reward_coins": 40,
        "sync_every_x": 4, "brilliance_number": [1, 2, 3], "review_level": [5, 20],
        "daily_reward": [{"type": "coins", "count": 50, "prob": 0.5},
                         {"type": "hints", "count": 30, "prob": 0.2}],
        "full_ads": {"after_level": 6, "time_restrict": 90, "every_level": 2,
                     "after_level_every_one": 30},
        "banner_ads": {"after_level": 3},
        "notification": [{"after_day": 1, "content": "Come back"}],
        "special_offer": {
            "popup_in_launch": [{"days": [6, 7], "timespan": [18, 22], "prob": 0.3}],
            "popup_in_game": {"coins_less_than": 50, "last_x_levels": [3, 5]}},
        "banner_id": "b", "full_id": "f", "reward_id": "r",
        "fb_banner_id": "fbb", "fb_full_id": "fbf", "fb_reward_id": "fbr",
        "admob_banner_first": 0, "admob_full_first": 1, "admob_reward_first": 0,
        "high_admob_banner_id": "hab", "high_admob_full_id": "haf", "high_admob_reward_id": "har",
        "high_fb_banner_id": "hfb", "high_fb_full_id": "hff", "high_fb_reward_id": "hfr"
    })");
}

// Integers and fractions share one kind, so a shipped whole number may stand where FullConfig has
// a fraction such as 120.5. A boolean stays distinct from the numbers 0 and 1.
std::string Kind(const json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

// Starts from a fresh GameConfigValues each time, so a field that Apply leaves alone shows its
// built-in value.
GameConfigValues Parse(const json& object) {
    GameConfigValues values;
    GameConfigParser::Apply(object, values);
    return values;
}

// Takes the object by value, so the caller's copy keeps its keys. Erasing a key that is not there
// does nothing.
json Without(json object, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        object.erase(key);
    return object;
}

TEST(GameConfigParserTest, FullConfigurationFillsEveryField) {
    const GameConfigValues v = Parse(FullConfig());
    EXPECT_FLOAT_EQ(v.InitCoins, 300);
    EXPECT_FLOAT_EQ(v.HintRequiredCoins, 60);
    EXPECT_FLOAT_EQ(v.WholeWordCoins, 120.5);
    EXPECT_FLOAT_EQ(v.ChapterRewardCoins, 40);
    EXPECT_EQ(v.SyncEveryX, 4);
    EXPECT_EQ(v.BrillianceNumbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(v.ReviewLevels, (std::vector<int>{5, 20}));
    // This must be an ASSERT: with a shorter list the index below would read past the end.
    ASSERT_EQ(v.DailyReward.size(), 2u);
    EXPECT_EQ(v.DailyReward[1].type, "hints");
    EXPECT_EQ(v.DailyReward[1].count, 30);
    EXPECT_FLOAT_EQ(v.DailyReward[1].prob, 0.2f);
    EXPECT_EQ(v.FullAds.afterLevel, 6);
    EXPECT_EQ(v.FullAds.timeRestrict, 90);
    EXPECT_EQ(v.FullAds.everyLevel, 2);
    EXPECT_EQ(v.FullAds.afterleveleveryone, 30);
    EXPECT_EQ(v.BannerAds.afterLevel, 3);
    ASSERT_EQ(v.Notifications.size(), 1u);
    EXPECT_EQ(v.Notifications[0].AfterDay, 1);
    EXPECT_EQ(v.Notifications[0].Content, "Come back");
    ASSERT_EQ(v.PopupInLaunch.size(), 1u);
    EXPECT_EQ(v.PopupInLaunch[0].days, (std::vector<int>{6, 7}));
    EXPECT_EQ(v.PopupInLaunch[0].timespan, (std::vector<int>{18, 22}));
    EXPECT_EQ(v.PopupInGame.CoinsLessThan, 50);
    EXPECT_EQ(v.PopupInGame.LastXLevels, (std::vector<int>{3, 5}));
    EXPECT_EQ(v.online_banner_id, "b");
    EXPECT_EQ(v.online_fb_reward_id, "fbr");
    // The numbers 0 and 1 are read as off and on. Only the two zeros prove that the file was read,
    // because on is also what a missing switch gives.
    EXPECT_FALSE(v.online_admob_banner_first);
    EXPECT_TRUE(v.online_admob_full_first);
    EXPECT_FALSE(v.online_admob_reward_first);
    EXPECT_EQ(v.high_fb_reward_id, "hfr");
}

// With no keys, numbers become 0 and lists and ids become empty, but the switches turn on. Apply
// therefore overwrites the built-in ids instead of keeping them as a fallback.
TEST(GameConfigParserTest, EmptyObjectGivesEveryDefault) {
    const GameConfigValues v = Parse(json::object());
    EXPECT_FLOAT_EQ(v.HintRequiredCoins, 0);
    EXPECT_EQ(v.SyncEveryX, 0);
    EXPECT_TRUE(v.BrillianceNumbers.empty());
    EXPECT_TRUE(v.DailyReward.empty());
    EXPECT_EQ(v.FullAds.afterLevel, 0);
    EXPECT_TRUE(v.PopupInLaunch.empty());
    EXPECT_EQ(v.PopupInGame.CoinsLessThan, 0);
    EXPECT_EQ(v.online_banner_id, "") << "a missing id replaces the built-in one";
    EXPECT_EQ(v.online_fb_full_id, "");
    EXPECT_TRUE(v.online_admob_banner_first);
    EXPECT_EQ(v.high_admob_full_id, "");
}

// The group rules: which keys are taken away, and what the three groups become.
struct GroupCase {
    const char* name;
    // Erased from a full configuration before parsing; one key is enough to break its group.
    std::vector<const char*> removed;
    // False: all three fb ids become empty, including those still in the file.
    bool fbKept;
    bool admobSwitchesFromFile;  // false: all three on
    // False: the high ids become empty. The high_admob and high_fb ids form one group, so losing
    // high_admob_banner_id also empties high_fb_full_id.
    bool highKept;
};

class GameConfigGroupRuleTest : public ::testing::TestWithParam<GroupCase> {};

// In the case NoFbFull only fb_full_id is erased, yet the banner and reward ids must be empty too,
// while the switches still come from the file and the high ids keep "hab", "hff" and "hfr".
TEST_P(GameConfigGroupRuleTest, AppliesGroupRules) {
    const GroupCase& c = GetParam();
    json config = FullConfig();
    for (const char* key : c.removed)
        config.erase(key);
    const GameConfigValues v = Parse(config);

    EXPECT_EQ(v.online_fb_banner_id, c.fbKept ? "fbb" : "");
    EXPECT_EQ(v.online_fb_full_id, c.fbKept ? "fbf" : "");
    EXPECT_EQ(v.online_fb_reward_id, c.fbKept ? "fbr" : "");
    // The file's switches are 0, 1 and 0. Banner and reward are thus off when the file counts and
    // on when the group falls back, while the full switch is on either way and cannot tell the two
    // apart.
    EXPECT_EQ(v.online_admob_banner_first, !c.admobSwitchesFromFile);
    EXPECT_TRUE(v.online_admob_full_first);
    EXPECT_EQ(v.online_admob_reward_first, !c.admobSwitchesFromFile);
    EXPECT_EQ(v.high_admob_banner_id, c.highKept ? "hab" : "");
    EXPECT_EQ(v.high_fb_full_id, c.highKept ? "hff" : "");
    EXPECT_EQ(v.high_fb_reward_id, c.highKept ? "hfr" : "");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. OnePerGroup breaks all three groups at once, while the single-key cases show that a
// broken group leaves the others as they were.
INSTANTIATE_TEST_SUITE_P(
    Groups, GameConfigGroupRuleTest,
    ::testing::Values(GroupCase{"Complete", {}, true, true, true},
                      GroupCase{"NoFbFull", {"fb_full_id"}, false, true, true},
                      GroupCase{"NoFbBanner", {"fb_banner_id"}, false, true, true},
                      GroupCase{"NoAdmobRewardFirst", {"admob_reward_first"}, true, false, true},
                      GroupCase{"NoAdmobBannerFirst", {"admob_banner_first"}, true, false, true},
                      GroupCase{"NoHighFbReward", {"high_fb_reward_id"}, true, true, false},
                      GroupCase{"NoHighAdmobBanner", {"high_admob_banner_id"}, true, true, false},
                      GroupCase{"OnePerGroup",
                                {"fb_reward_id", "admob_full_first", "high_admob_full_id"},
                                false,
                                false,
                                false}),
    [](const auto& test) { return std::string(test.param.name); });

// A value of the wrong type counts as missing.
struct WrongTypeCase {
    const char* name;
    const char* key;
    json value;
};

class GameConfigWrongTypeTest : public ::testing::TestWithParam<WrongTypeCase> {};

// Parses the configuration twice, once with the bad value and once with the key erased, and
// expects the same result. The cases therefore need no expected values of their own.
TEST_P(GameConfigWrongTypeTest, ReadsAsMissing) {
    json config = FullConfig();
    config[GetParam().key] = GetParam().value;
    json reference = Without(FullConfig(), {GetParam().key});
    const GameConfigValues got = Parse(config);
    const GameConfigValues want = Parse(reference);
    // Each case in the table below has its field here. A new case on another key needs its own
    // check, or it would pass without testing anything.
    EXPECT_FLOAT_EQ(got.HintRequiredCoins, want.HintRequiredCoins);
    EXPECT_EQ(got.BrillianceNumbers, want.BrillianceNumbers);
    EXPECT_EQ(got.FullAds.afterLevel, want.FullAds.afterLevel);
    EXPECT_EQ(got.PopupInLaunch.size(), want.PopupInLaunch.size());
    EXPECT_EQ(got.online_fb_full_id, want.online_fb_full_id);
    EXPECT_EQ(got.online_admob_banner_first, want.online_admob_banner_first);
    EXPECT_EQ(got.online_banner_id, want.online_banner_id);
}

// Text that looks like a number is not converted: "0" for admob_banner_first does not mean off but
// counts as missing, which turns the switch on.
INSTANTIATE_TEST_SUITE_P(
    Types, GameConfigWrongTypeTest,
    ::testing::Values(WrongTypeCase{"PriceAsText", "hint_coins", "60"},
                      WrongTypeCase{"TableAsNumber", "brilliance_number", 3},
                      WrongTypeCase{"AdsAsList", "full_ads", json::array({1, 2})},
                      WrongTypeCase{"OfferAsNull", "special_offer", nullptr},
                      WrongTypeCase{"FbIdAsNumber", "fb_full_id", 5},
                      WrongTypeCase{"SwitchAsText", "admob_banner_first", "0"},
                      WrongTypeCase{"IdAsObject", "banner_id", json::object()}),
    [](const auto& test) { return std::string(test.param.name); });

// Levels already in the list stay in front: {2} and the file's [5, 20] give {2, 5, 20}. A caller
// that applies a configuration to values already in use must expect the earlier levels to remain.
TEST(GameConfigParserTest, ReviewLevelsAreAppended) {
    GameConfigValues v;
    v.ReviewLevels = {2};
    GameConfigParser::Apply(FullConfig(), v);
    EXPECT_EQ(v.ReviewLevels, (std::vector<int>{2, 5, 20}));
}

TEST(GameConfigParserTest, OddElementsOfListsAreTolerated) {
    const GameConfigValues v = Parse(json::parse(R"({
        "brilliance_number": [1, "x", 3.9, 1e12],
        "daily_reward": [{"type": "coins", "count": 5}, 7, {"prob": 1}]
    })"));
    // A list of numbers keeps its length: "x" becomes 0, 3.9 is cut to 3, and 1e12 is held at the
    // largest 32-bit int.
    EXPECT_EQ(v.BrillianceNumbers, (std::vector<int>{1, 0, 3, 2147483647}));
    // A list of objects drops an element that is not an object. The 7 disappears, so the entry
    // holding only "prob" moves up to index 1 and gets an empty type.
    ASSERT_EQ(v.DailyReward.size(), 2u);
    EXPECT_EQ(v.DailyReward[0].count, 5);
    EXPECT_FLOAT_EQ(v.DailyReward[0].prob, 0);
    EXPECT_EQ(v.DailyReward[1].type, "");
}

TEST(GameConfigParserTest, OnlyJsonObjectsAreConfigurations) {
    struct Case {
        std::string text;
        bool object;
    };
    // Well-formed, and inside an object in the last case, yet it must be refused. The check has to
    // return false for such deep nesting rather than run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const Case& c :
         {Case{"{}", true}, Case{R"({"a": [1, {"b": 2}]})", true}, Case{"[]", false},
          Case{"null", false}, Case{"", false}, Case{"<html></html>", false},
          Case{R"({"a": 1)", false}, Case{R"({"a": 1} trailing)", false},
          Case{"{\"a\": " + deep + "}", false}}) {
        // The message shows only the first 40 characters, since the nested case is over 200,000
        // long.
        EXPECT_EQ(GameConfigParser::IsConfigObject(c.text), c.object) << c.text.substr(0, 40);
    }
}

TEST(GameConfigParserTest, TextApplyLeavesValuesAloneWhenNotAnObject) {
    GameConfigValues v;
    v.HintRequiredCoins = 9;
    // The explicit string_view picks the text form of Apply; a bare literal could also convert to
    // json.
    EXPECT_FALSE(GameConfigParser::Apply(std::string_view("<html>"), v));
    EXPECT_FLOAT_EQ(v.HintRequiredCoins, 9);
    // Compared with a fresh object, because applying an empty configuration here would have
    // replaced the built-in id with an empty one.
    EXPECT_EQ(v.online_banner_id, GameConfigValues{}.online_banner_id);
}

// Compares only top-level keys and their kinds with FullConfig, so shipped values may change
// freely. A key lost from the shipped file would silently empty a group of ids or turn on
// switches.
TEST(GameConfigParserTest, ShippedDefaultHasEveryKey) {
    std::ifstream in(std::string(TESSALY_CONTENT_SOURCE_DIR) + "/Data/vantle.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened gives empty text, which is no configuration, so the next check
    // ends the test.
    const std::optional<json> shipped = GameConfigParser::ParseObject(text);
    ASSERT_TRUE(shipped.has_value());
    const json full = FullConfig();
    for (const auto& [key, value] : full.items()) {
        // This must stop the test: the const operator[] used below has no defined result for an
        // absent key.
        ASSERT_TRUE(shipped->contains(key)) << key;
        EXPECT_EQ(Kind((*shipped)[key]), Kind(value)) << key;
    }
    const GameConfigValues v = Parse(*shipped);
    EXPECT_GT(v.HintRequiredCoins, 0);
    EXPECT_FALSE(v.BrillianceNumbers.empty());
    EXPECT_FALSE(v.DailyReward.empty());
    EXPECT_GE(v.Notifications.size(), 3u);
    EXPECT_FALSE(v.online_fb_full_id.empty());
    EXPECT_FALSE(v.high_fb_reward_id.empty());
}

}  // namespace
