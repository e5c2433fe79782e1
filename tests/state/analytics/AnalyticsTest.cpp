/*
 * Takes analytics events from the calls that report them to the lines in the sink's file and
 * checks what arrives there. The fixture points the sink at a temporary folder, and Events()
 * flushes, reads and parses the file, so tests compare JSON values and not raw text. Events logged
 * before the sink has started are lost, so a test first calls Start itself or lets a FlurryStart
 * component do it. Frames drive the timed launch report, while a fake clock supplies the dates
 * behind the day counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "state/analytics/FlurryManager.h"
#include "state/analytics/FlurryStart.h"
#include "state/analytics/GUIStatisticalData.h"
#include "state/progress/GameData.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace {

using engine::AnalyticsSink;
using nlohmann::json;

class AnalyticsTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        AnalyticsSink::SetDataFolder(folder_.Path());
    }

    // The event lines written so far, parsed.
    std::vector<json> Events() {
        // Logged events may not have reached the file yet, so the flush has to come before the
        // read.
        AnalyticsSink::Flush();
        std::vector<json> events;
        std::istringstream lines(testing_support::ReadFile(AnalyticsSink::FilePath()));
        // json::parse throws on a broken line, so a torn or half-written event fails the test
        // here. A file without lines gives an empty vector.
        for (std::string line; std::getline(lines, line);)
            events.push_back(json::parse(line));
        return events;
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const json& e : Events())
            names.push_back(e["event"]);
        return names;
    }

    // The frame is needed because adding the component does not open the sink yet. Components
    // added earlier get their first frame here too, so tests count the launch delay from this
    // call.
    void StartSession() {
        Make("FlurryStart")->AddComponent<FlurryStart>();
        Frame();
    }

    testing_support::TempFolder folder_;
};

TEST_F(AnalyticsTest, SinkWritesOneJsonLinePerEvent) {
    ASSERT_TRUE(AnalyticsSink::Start("KEY0123456789ABCDEFG"));
    AnalyticsSink::LogEvent("FullAdsShow");
    AnalyticsSink::LogEvent("Levels", {{"level", "12"}, {"quote", "a \"b\"\n"}});

    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "FullAdsShow");
    // An event logged without parameters leaves the key out altogether.
    EXPECT_FALSE(events[0].contains("parameters"));
    EXPECT_EQ(events[1]["parameters"]["level"], "12");
    // The line break must be escaped in the file. Written raw, it would split the event over two
    // lines and the parse in Events() would throw.
    EXPECT_EQ(events[1]["parameters"]["quote"], "a \"b\"\n");
    EXPECT_TRUE(events[1]["time"].is_number_integer());
}

TEST_F(AnalyticsTest, EventsFromManyThreadsAreAllWrittenWhole) {
    ASSERT_TRUE(AnalyticsSink::Start("KEY0123456789ABCDEFG"));
    std::vector<std::thread> threads;
    // Four threads with 50 events each make 200. The value t * 100 + i differs for each event,
    // from 0 up to 349.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                AnalyticsSink::LogEvent("E", {{"n", std::to_string(t * 100 + i)}});
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Interleaved writes would already have thrown while parsing, so this checks only that no
    // event was lost.
    EXPECT_EQ(Events().size(), 200u);
}

TEST_F(AnalyticsTest, SinkRefusesBadStartsAndDropsEarlyEvents) {
    AnalyticsSink::LogEvent("TooEarly");
    EXPECT_FALSE(AnalyticsSink::Start(""));
    ASSERT_TRUE(AnalyticsSink::Start("KEY0123456789ABCDEFG"));
    // A refused start leaves the sink closed, so the good key above could still open it. Once it
    // is open, a second start is refused and logging goes on as before.
    EXPECT_FALSE(AnalyticsSink::Start("OTHER"));
    AnalyticsSink::LogEvent("Later");
    // The early event is dropped, not kept back until the sink starts.
    EXPECT_EQ(Names(), std::vector<std::string>{"Later"});
}

TEST_F(AnalyticsTest, UnwritableFolderDropsEventsWithOneWarning) {
    AnalyticsSink::SetDataFolder(folder_.Path() / "missing");
    // Start succeeds although the folder does not exist; the trouble shows only when events are to
    // be written.
    ASSERT_TRUE(AnalyticsSink::Start("KEY0123456789ABCDEFG"));
    AnalyticsSink::LogEvent("A");
    AnalyticsSink::Flush();
    AnalyticsSink::LogEvent("B");
    // The second event gets a flush of its own and so its own chance to warn, yet the count must
    // stay at one.
    AnalyticsSink::Flush();
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u);
}

TEST_F(AnalyticsTest, ApiKeyIsNeverWrittenToTheFileOrTheLog) {
    for (const char* stored : {"", "ZZZZ1111YYYY2222XXXX"}) {
        // A stored setting stays for later rounds, so a round that expects the built-in key has to
        // run before one that stores another.
        if (*stored != '\0') engine::PlayerPrefs::SetString(FlurryStart::kApiKeySetting, stored);
        auto* start = Make("FlurryStart")->AddComponent<FlurryStart>();
        const std::string key = start->FLURRY_API_KEY;
        EXPECT_EQ(key, *stored != '\0' ? stored : FlurryStart::kBuiltInApiKey);
        Frame();
        AnalyticsSink::LogEvent("HintUse", {{"k", "v"}});
        AnalyticsSink::Flush();

        EXPECT_TRUE(AnalyticsSink::Started());
        EXPECT_EQ(testing_support::ReadFile(AnalyticsSink::FilePath()).find(key),
                  std::string::npos);
        for (const auto& line : log_->Lines())
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
        // A running sink refuses a new start, so it must be stopped before the next round's
        // component can open it with its own key.
        AnalyticsSink::Stop();
        world().DestroyImmediate(start->gameObject());
    }
}

TEST_F(AnalyticsTest, ApiKeySettingOfTheWrongFormIsIgnoredUnlogged) {
    // The entries each break the form in one way: 5 characters, lower-case letters, 21 characters
    // instead of 20, and a blank among 20.
    for (const char* bad :
         {"short", "lowercase0123456789a", "TOOLONG0123456789ABCD", "KEY 0123456789ABCDEF"}) {
        engine::PlayerPrefs::SetString(FlurryStart::kApiKeySetting, bad);
        // The key is chosen during construction, so no world and no frame are needed.
        FlurryStart start;
        EXPECT_EQ(start.FLURRY_API_KEY, FlurryStart::kBuiltInApiKey) << bad;
        // Not even a rejected value may show up in the log.
        EXPECT_FALSE(log_->Contains(bad));
    }
}

TEST_F(AnalyticsTest, LaunchReportComesOneSecondAfterFirstFrameInOrder) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 1, 10, 8, 0));
    // The date is stored before GUIStatisticalData exists, which then keeps it instead of
    // recording the clock's current time. The gap is two days less one hour, 47 hours.
    GUI::DevPackage::GUIPlayerPrefs::SetDate(GUIStatisticalData::kFirstLaunchKey,
                                             engine::DateTime::Make(2026, 1, 8, 9, 0));
    engine::PlayerPrefs::SetInt(GameData::hintTimesKey, 3);
    engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, 12);
    engine::GameObject* services = Make("Services");
    services->AddComponent<GameData>();
    services->AddComponent<GUIStatisticalData>();
    services->AddComponent<FlurryManager>();
    StartSession();

    // 0.9 s is still short of the one-second delay, and the next 0.2 s carry it past, to 1.1 s.
    Advance(0.9);
    EXPECT_TRUE(Events().empty());
    Advance(0.2);
    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "HintTimes");
    EXPECT_EQ(events[0]["parameters"]["times"], "3");
    EXPECT_EQ(events[1]["event"], "Levels");
    EXPECT_EQ(events[1]["parameters"]["level"], "12");
    EXPECT_EQ(events[2]["event"], "Days");
    EXPECT_EQ(events[2]["parameters"]["days"], "1") << "47 hours are one whole day";
    EXPECT_EQ(events[3]["event"], "Coins");
    // No balance is set in this test, so 200 is what GameData reports for a new player.
    EXPECT_EQ(events[3]["parameters"]["coin"], "200");
    Advance(3);
    EXPECT_EQ(Events().size(), 4u) << "once per run";
}

TEST_F(AnalyticsTest, LaunchReportSkipsMissingSourcesWithoutFailing) {
    // Neither GameData nor GUIStatisticalData exists here, so the launch report finds no source
    // for its events and has to go on past each gap.
    Make("Services")->AddComponent<FlurryManager>();
    StartSession();
    Advance(1.1);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "HintTimes skipped"));
}

TEST_F(AnalyticsTest, LevelPassedGroupsLevelsByFifty) {
    struct Case {
        int level;
        const char* language;
        const char* event;
        const char* parameter;
    };
    auto* manager = Make("Services")->AddComponent<FlurryManager>();
    StartSession();
    // The group is the level divided by 50 without remainder: 49 gives 0, 50 and 99 give 1, 120
    // gives 2. The language goes into the event name, the group into the parameter name.
    const std::vector<Case> cases = {{1, "us", "LevelPassed_us", "group0"},
                                     {49, "us", "LevelPassed_us", "group0"},
                                     {50, "de", "LevelPassed_de", "group1"},
                                     {99, "de", "LevelPassed_de", "group1"},
                                     {120, "fr", "LevelPassed_fr", "group2"}};
    for (const Case& c : cases)
        manager->ReportLevelPassed(c.level, c.language);

    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(events[i]["event"], cases[i].event);
        // The whole object is compared, so an extra parameter would fail too. The value is the
        // level itself as text, not as a number.
        EXPECT_EQ(events[i]["parameters"],
                  json({{cases[i].parameter, std::to_string(cases[i].level)}}));
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, cases[i].parameter));
    }
}

TEST_F(AnalyticsTest, PlainReportsSendTheirNames) {
    auto* manager = Make("Services")->AddComponent<FlurryManager>();
    StartSession();
    manager->ReportFullAdsShow();
    manager->ReportRewardAdsShow();
    manager->ReportHintUse();
    manager->ReportRewardAdsDone();
    manager->ReportTooLongTime();
    EXPECT_EQ(Names(), (std::vector<std::string>{"FullAdsShow", "RewardAdsShow", "HintUse",
                                                 "RewardAdsDone", "TooLongTime"}));
}

TEST_F(AnalyticsTest, FirstLaunchTimeIsStoredOnceAndDaysTruncate) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 5, 1, 12, 0));
    auto* stats = Make("Stats")->AddComponent<GUIStatisticalData>();
    EXPECT_EQ(stats->InstalledDays(), 0);
    clock.Advance(47 * 3600);
    // 47 hours are 1.96 days, cut down to 1 and not rounded to 2.
    EXPECT_EQ(stats->InstalledDays(), 1);
    // Destroying the component and making a new one stands in for a restart: the new one must find
    // the stored time and not take the clock's.
    world().DestroyImmediate(stats->gameObject());

    auto* again = Make("Stats")->AddComponent<GUIStatisticalData>();
    EXPECT_EQ(again->FirstLaunchTime(), engine::DateTime::Make(2026, 5, 1, 12, 0));
    clock.Advance(25 * 3600);
    // 47 and 25 hours add up to 72, exactly three days since the first launch.
    EXPECT_EQ(again->InstalledDays(), 3);
}

}  // namespace
