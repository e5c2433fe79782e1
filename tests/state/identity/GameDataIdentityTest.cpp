/*
 * Checks how a device gets its guest id and country code, and how the day, launch and ad counters
 * are kept in PlayerPrefs. Device answers come from a DeviceProbe made of callables, which the
 * tests swap through Replace to inject a serial, a country or an exception. DeviceId builds an id
 * from the build fields and the serial; GameData stores it and hands out the stored one
 * afterwards. The country code is recorded when a GameConfig component is created, so the probe
 * must be in place before that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <stdexcept>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "state/config/GameConfig.h"
#include "state/identity/DeviceId.h"
#include "state/identity/DeviceProbe.h"
#include "state/progress/GameData.h"
#include "support/WorldFixture.h"

namespace {

using engine::PlayerPrefs;

engine::DeviceBuild SampleBuild() {
    engine::DeviceBuild build;
    build.board = "abc";                    // 3
    build.brand = "Brand";                  // 5
    build.cpuAbi = "x86_64";                // 6
    build.device = "";                      // 0
    // The two fields longer than nine characters show the modulo: 14 counts as 4 and 11 as 1.
    build.manufacturer = "ManufacturerXY";  // 14
    build.model = "M";                      // 1
    build.product = "ProductName";          // 11
    return build;
}

// Without a value, the serial stands for a device that gives none. The lambdas capture copies, so
// they stay valid after this function returns.
DeviceProbe Probe(std::optional<std::string> serial, std::string country = "") {
    DeviceProbe probe;
    probe.build = SampleBuild;
    probe.serial = [serial] { return serial; };
    probe.networkCountryIso = [country] { return country; };
    return probe;
}

bool IsGuestId(const std::string& id) {
    // Compiled once and reused. regex_match needs the whole text to fit, so extra characters at
    // either end fail.
    static const std::regex form(
        "Guest_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, form);
}

TEST(DeviceIdTest, StringHashMatchesThePhonesRuntime) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    // The hash is h * 31 + unit over UTF-16 units, wrapped to 32 bits. Aa gives 65 * 31 + 97 =
    // 2112, the same as BB. The four-byte character counts as two surrogates: 55357 * 31 + 56832 =
    // 1772899.
    for (const Case c : {Case{"", 0}, Case{"hello", 99162322}, Case{"Aa", 2112}, Case{"BB", 2112},
                         Case{"\xC3\xA9", 233}, Case{"\xF0\x9F\x98\x80", 1772899},
                         Case{"353560411", -224485738}, Case{"SERIAL0123", -113678346}}) {
        EXPECT_EQ(DeviceId::StringHash(c.text), c.hash) << c.text;
    }
}

TEST(DeviceIdTest, ShortDeviceTextCountsFieldLengthsModuloTen) {
    // A fixed 35 is followed by one digit for each field length, in the order of SampleBuild: 3,
    // 5, 6, 0, 4, 1, 1. An empty build gives seven zeros.
    EXPECT_EQ(DeviceId::ShortDeviceText(SampleBuild()), "353560411");
    EXPECT_EQ(DeviceId::ShortDeviceText({}), "350000000");
}

TEST(DeviceIdTest, LongSerialFixesTheIdWithSignWidenedHashes) {
    // Both hashes are negative, so widening them to 64 bits fills the upper halves with f. The
    // device text hash -224485738 becomes fffffffff29e9e96 and the serial hash -113678346 becomes
    // fffffffff93967f6; the 32 digits are then split 8-4-4-4-12.
    EXPECT_EQ(DeviceId::Make(SampleBuild(), "SERIAL0123"),
              "Guest_ffffffff-f29e-9e96-ffff-fffff93967f6");
}

TEST(DeviceIdTest, ShortOrMissingSerialGivesRandomIds) {
    // Nine characters are still too short, while the ten of SERIAL0123 fix the id. Two calls with
    // the same input must then differ.
    for (const char* serial : {"", "123456789"}) {
        const std::string a = DeviceId::Make(SampleBuild(), serial);
        const std::string b = DeviceId::Make(SampleBuild(), serial);
        EXPECT_TRUE(IsGuestId(a)) << a;
        EXPECT_NE(a, b);
    }
}

class GameDataIdentityTest : public testing_support::WorldFixture {};

TEST_F(GameDataIdentityTest, DeviceIdIsMadeOnceAndKept) {
    DeviceProbe::Replace(Probe("SERIAL0123"));
    const std::string id = GameData::GetDeviceId();
    EXPECT_EQ(id, "Guest_ffffffff-f29e-9e96-ffff-fffff93967f6");
    EXPECT_EQ(PlayerPrefs::GetString(GameData::KEY_DEVICE_ID), id);

    // Without a serial a new id would be random, so an equal answer can only come from the store.
    DeviceProbe::Replace(Probe(std::nullopt));
    EXPECT_EQ(GameData::GetDeviceId(), id);
}

TEST_F(GameDataIdentityTest, StoredIdOfTenCharactersOrFewerIsReplaced) {
    struct Case {
        const char* stored;
        bool kept;
    };
    DeviceProbe::Replace(Probe(std::nullopt));
    // The limit lies between 10 and 11 characters. Length alone decides: 0123456789A is kept
    // although it lacks the guest form.
    for (const Case c : {Case{"Guest_", false}, Case{"", false}, Case{"0123456789", false},
                         Case{"0123456789A", true}}) {
        PlayerPrefs::SetString(GameData::KEY_DEVICE_ID, c.stored);
        const std::string id = GameData::GetDeviceId();
        EXPECT_EQ(id == c.stored, c.kept) << c.stored;
        EXPECT_TRUE(c.kept || IsGuestId(id)) << id;
    }
}

TEST_F(GameDataIdentityTest, FailingDeviceCallsGiveEmptyAnswers) {
    DeviceProbe probe;
    probe.build = []() -> engine::DeviceBuild { throw std::runtime_error("no build"); };
    probe.serial = []() -> std::optional<std::string> { throw std::runtime_error("no serial"); };
    probe.networkCountryIso = []() -> std::string { throw std::runtime_error("no telephony"); };
    DeviceProbe::Replace(probe);

    // With build and serial both throwing, the id falls back to a random one and no exception
    // reaches the caller.
    EXPECT_TRUE(IsGuestId(GameData::GetDeviceId()));
    EXPECT_EQ(GameData::GetISOCountryCode(), "");
}

TEST_F(GameDataIdentityTest, DesktopStandInsAnswerWithoutFailing) {
    // No probe is replaced in this test, so the default callables answer.
    EXPECT_EQ(GameData::GetISOCountryCode(), "");
    EXPECT_TRUE(IsGuestId(GameData::GetDeviceId()));
}

TEST_F(GameDataIdentityTest, CountryCodeIsRecordedOnceWhenTwoCharactersLong) {
    struct Case {
        const char* stored;  // nullptr: none yet
        const char* answer;
        const char* after;  // nullptr: still none
    };
    for (const Case c :
         {Case{nullptr, "fr", "fr"}, Case{nullptr, "FR", "FR"}, Case{nullptr, "", nullptr},
          Case{nullptr, "fra", nullptr}, Case{"de", "fr", "de"}}) {
        // A code recorded by the previous case would block the next one, as the row with de shows.
        PlayerPrefs::DeleteKey(GameConfig::kCountryCodeKey);
        if (c.stored != nullptr) PlayerPrefs::SetString(GameConfig::kCountryCodeKey, c.stored);
        DeviceProbe::Replace(Probe(std::nullopt, c.answer));

        // Creating the component does the recording, so the stored value and the probe are set up
        // first.
        auto* config = Make("GameConfig")->AddComponent<GameConfig>();
        EXPECT_EQ(PlayerPrefs::HasKey(GameConfig::kCountryCodeKey), c.after != nullptr) << c.answer;
        // The code keeps its letter case, so FR stays FR. A refused answer leaves no key and reads
        // back as an empty text.
        EXPECT_EQ(GameData::TryGetCountryCode(), c.after != nullptr ? c.after : "");
        world().DestroyImmediate(config->gameObject());
    }
}

TEST_F(GameDataIdentityTest, UserDaysRiseOncePerCalendarDay) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 3, 4, 9, 0));
    EXPECT_EQ(GameData::GetUserDays(), 1);
    // Moves the clock from 9:00 to 19:00 on the same day.
    clock.Advance(3600 * 10);
    EXPECT_EQ(GameData::GetUserDays(), 1);
    clock.Set(engine::DateTime::Make(2026, 3, 5, 0, 1));
    EXPECT_EQ(GameData::GetUserDays(), 2);
    // Only the day of the year is compared, so a date exactly one year later does not raise the
    // count.
    clock.Set(engine::DateTime::Make(2027, 3, 5, 12, 0));  // same day of the year
    EXPECT_EQ(GameData::GetUserDays(), 2);
    // 5 March 2026 is day 31 + 28 + 5 = 64.
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::LAST_DAY), 64);
}

TEST_F(GameDataIdentityTest, LaunchCountStartsAtZero) {
    EXPECT_EQ(GameData::GetGameOpenCount(), 0);
    GameData::AddGameOpenCount();
    EXPECT_EQ(GameData::GetGameOpenCount(), 1) << "the fetch then sees a first start";
    GameData::AddGameOpenCount();
    EXPECT_EQ(GameData::GetGameOpenCount(), 2);
}

TEST_F(GameDataIdentityTest, AdCountersAddAndSaveAtOnce) {
    // Plain function pointers let both counters go through the same checks.
    struct Counter {
        void (*add)(int);
        int (*get)();
        const char* key;
    };
    for (const Counter c :
         {Counter{GameData::AddFulladCnt, GameData::GetFulladCnt, GameData::REPORT_FULLAD_CNT_KEY},
          Counter{GameData::AddVideoadCnt, GameData::GetVideoadCnt,
                  GameData::REPORT_VIDEOAD_CNT_KEY}}) {
        EXPECT_EQ(c.get(), 0);
        c.add(1);
        c.add(2);
        EXPECT_EQ(c.get(), 3);
        // Nothing is left waiting to be written, so the add itself saved the value.
        EXPECT_FALSE(store().IsDirty()) << c.key << " is on disk";
        const auto saved = backend_->Saved();
        ASSERT_TRUE(saved.count(c.key)) << c.key;
    }
}

}  // namespace
