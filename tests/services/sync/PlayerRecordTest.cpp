/*
 * Pins down what a player record looks like on its way out and how a reply is read on its way in.
 * One fixed record is compared with its exact JSON and its exact request address, so a change in
 * field order, escaping or encoding shows up as a text difference. The collecting tests run in a
 * world fixture with a faked language, one with known stored values and one with none, and compare
 * the result field by field.
 */
#include "services/sync/PlayerRecord.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/device/DeviceLanguage.h"
#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "services/sync/FacebookModel.h"
#include "state/identity/DeviceProbe.h"
#include "state/progress/GameData.h"
#include "support/WorldFixture.h"

namespace {

using engine::PlayerPrefs;

// A record whose device model holds quotes, a backslash and letters beyond
// ASCII, and whose Base64 form holds "+", "/" and "==".
PlayerRecord KnownRecord() {
    // Both constants below are written out from these values; a change to a field here has to be
    // carried into the JSON and the query text.
    PlayerRecord r;
    r.id = "Guest_0f8fad5b-d9cb-4d3c-a8f5-6a8a5cb5b5a4";
    r.level = 12;
    r.fullad = 3;
    r.videoad = 1;
    r.coins = 150;
    r.country = "fr";
    r.model = "ACME \"Tab\" 10\\ ?>\u00ff\u00fc";
    r.days = 4;
    r.type = "update";
    r.version = "1.0.0";
    r.point = 27;
    r.language = "fr";
    return r;
}

constexpr char kKnownJson[] =
    R"({"id":"Guest_0f8fad5b-d9cb-4d3c-a8f5-6a8a5cb5b5a4","level":12,"fullad":3,"videoad":1,)"
    R"("coins":150,"country":"fr","model":"ACME \"Tab\" 10\\ ?>)"
    "\u00ff\u00fc"
    R"(","days":4,"type":"update","version":"1.0.0","point":27,"language":"fr"})";

constexpr char kKnownQuery[] =
    "QfiInZiojIldWY1dmbhxmIscjM6ICdul2bwJCLiAjLw4SMiojIu9WazJXZ2JCLiUGdhRGc1JiOiUGc5RnIsQjOiMXeh"
    "RmIsICvD%2F7w%2B8DIcxFMxAiIcJWYUJCXgUUTDFkI6ICblR2btJCLiInZiojI5JHduV3bjJCLwUTM6Iycul2bjJCLx"
    "ojIkF2blRWa2JCLzojIkFGbsVnZiwiMxojIsVmdlxmIsICNhVjY1I2Y1EGOhZTL1YGOh1yYzQGNtI2Y5QWLiVDZhZGOm"
    "BzX0NXZ1dkI6ICZpJye%3D%3D";

TEST(PlayerRecordTest, JsonWriterKeepsTheOrderAndEscapesTheModel) {
    EXPECT_EQ(KnownRecord().ToJson(), kKnownJson);
}

TEST(PlayerRecordTest, TheUpdateAddressOfAKnownRecordIsExact) {
    FacebookModel::SetHostOverride("https://sync.example.org/");
    EXPECT_EQ(FacebookModel::RequestUrl(KnownRecord().ToJson()),
              std::string("https://sync.example.org/cgi-bin/cgi_quillform?info=") + kKnownQuery);
    // This plain TEST has no fixture and the override is static, so the address must not be left
    // behind for the tests that follow.
    FacebookModel::SetHostOverride("");
}

TEST(PlayerRecordTest, BytesThatAreNotUtf8AreReplacedNotThrown) {
    PlayerRecord r = KnownRecord();
    r.model = "bad \xff\xfe bytes";
    // parse() throws on broken text, so reaching the comparison already shows that the output was
    // valid JSON. The two stray bytes give two replacement characters, one for each.
    const auto parsed = nlohmann::json::parse(r.ToJson());
    EXPECT_EQ(parsed["model"], "bad \ufffd\ufffd bytes");
}

class PlayerRecordCollectTest : public testing_support::WorldFixture {
  protected:
    engine::FakeDeviceLanguage language_{"French"};
};

TEST_F(PlayerRecordCollectTest, ReadsTheStoreTheDeviceAndTheLanguage) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 3, 4, 10, 0));
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 12);
    PlayerPrefs::SetInt(GameData::REPORT_FULLAD_CNT_KEY, 3);
    PlayerPrefs::SetInt(GameData::REPORT_VIDEOAD_CNT_KEY, 1);
    PlayerPrefs::SetFloat(GameData::playerCointKey, 150.9f);
    PlayerPrefs::SetString(GameData::countryCodeKey, "fr");
    PlayerPrefs::SetInt(GameData::brilliancePointKey, 27);
    PlayerPrefs::SetInt(GameData::DAYS_CNT, 3);
    // 4 March 2026 is day 31 + 28 + 4 = 63 of the year, so a stored 62 differs from today and the
    // stored count of 3 is reported as 4.
    PlayerPrefs::SetInt(GameData::LAST_DAY, 62);  // yesterday
    DeviceProbe probe;
    probe.build = [] {
        engine::DeviceBuild build;
        build.manufacturer = "ACME";
        build.model = "Tab \"10\"";
        return build;
    };
    DeviceProbe::Replace(probe);

    const PlayerRecord r = PlayerRecord::Collect("Guest_x", "pull");
    EXPECT_EQ(r.id, "Guest_x");
    EXPECT_EQ(r.level, 12);
    EXPECT_EQ(r.fullad, 3);
    EXPECT_EQ(r.videoad, 1);
    EXPECT_EQ(r.coins, 150) << "truncated towards zero";
    EXPECT_EQ(r.country, "fr");
    EXPECT_EQ(r.model, "ACME Tab \"10\"");
    EXPECT_EQ(r.days, 4) << "today is a new day";
    EXPECT_EQ(r.type, "pull");
    // Nothing above sets a version, so the test asks just that it is filled.
    EXPECT_FALSE(r.version.empty());
    EXPECT_EQ(r.point, 27);
    EXPECT_EQ(r.language, "fr");
}

TEST_F(PlayerRecordCollectTest, AFreshInstallReportsTheDefaults) {
    const PlayerRecord r = PlayerRecord::Collect("Guest_x", "update");
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.coins, 200);
    EXPECT_EQ(r.country, "");
    EXPECT_EQ(r.days, 1);
    EXPECT_EQ(r.point, 0);
}

TEST(PullReplyTest, ReadsNumbersOnlyAndRefusesWhatIsNoObject) {
    // The coins keep their fraction, unlike in an outgoing record, and a wrongly typed field is
    // left empty without spoiling the two good ones.
    const auto reply = PullReply::Parse(R"({"level": 7, "coins": 99.5, "point": "3"})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->level, 7);
    EXPECT_EQ(reply->coins, 99.5);
    EXPECT_EQ(reply->point, std::nullopt) << "a text is no number";
    EXPECT_EQ(PullReply::Parse("[1, 2]"), std::nullopt);
    EXPECT_EQ(PullReply::Parse("not json"), std::nullopt);
    EXPECT_EQ(PullReply::Parse(std::string(100, '[') + std::string(100, ']')), std::nullopt);
}

}  // namespace
