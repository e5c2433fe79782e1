/*
 * Runs GameConfig's fetch against a local web server and checks which source is parsed in the end:
 * the served file, the copy saved by an earlier run, or the built-in default. Their hint prices
 * are 60, 77 and 10, so a single parsed value gives the source away. The server answers in real
 * time while the game advances frame by frame, so tests step until something has happened or hold
 * the answer back until they release it. Counters for parses, failures and loading reports show
 * that a fetch ends only once, even when an answer and the time limit compete.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "LocalConfigServer.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Time.h"
#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "state/support/FakeServices.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr char kBuiltIn[] = R"({"hint_coins": 10, "banner_id": "built-in"})";
constexpr char kServed[] = R"({"hint_coins": 60, "banner_id": "served"})";
constexpr char kEarlierRun[] = R"({"hint_coins": 77, "banner_id": "earlier"})";

class GameConfigFetchTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Resources::Put(GameConfig::kBuiltInResource, kBuiltIn);
        GameConfig::SetDataFolder(folder_.Path());
        world().Provide<ILoadingProgress>(&loading_);
        // The handler looks up answer_ when a request comes in, so a test can still choose the
        // answer after SetUp, as long as it does so before the fetch starts.
        server_.Routes().Get("/quillform.json",
                             [this](const httplib::Request&, httplib::Response& res) {
                                 // The request is counted before it is answered, so a test can
                                 // tell that it has arrived while the answer is still held back.
                                 server_.Hit();
                                 answer_(res);
                             });
        server_.Start();
        GameConfig::SetHostOverride(server_.Host());
    }

    void TearDown() override {
        // Frees a handler that is still waiting, so the server can stop without sitting out the 10
        // s limit.
        server_.Release();
        // Resources are shared by the whole process, so this test's default would otherwise still
        // be there for the next one.
        engine::Resources::Remove(GameConfig::kBuiltInResource);
        WorldFixture::TearDown();
    }

    void Serve(std::string body, std::string type = "application/json", int status = 200) {
        // The lambda copies its values because it runs later, when the arguments of Serve are
        // gone.
        answer_ = [=](httplib::Response& res) {
            res.status = status;
            res.set_content(body, type);
        };
    }
    // Answers only after the test releases the server (or the test ends).
    void ServeWhenReleased(std::string body) {
        answer_ = [this, body](httplib::Response& res) {
            // The limit ends the wait even if nobody releases the server.
            server_.WaitForRelease(10s);
            res.set_content(body, "application/json");
        };
    }

    // The listeners are added before the fetch starts, so even an event raised at once would be
    // counted.
    GameConfig* StartFetch() {
        auto* config = Make("GameConfig")->AddComponent<GameConfig>();
        config->onInitCompleted.Add([this] { ++parses_; });
        config->downloadFailed.Add([this] { ++failures_; });
        config->TryFetchConfigFileWithInit();
        return config;
    }

    // The name has to match the one GameConfig uses, since tests both plant an earlier copy here
    // and read back the new one.
    std::filesystem::path SavedCopy() const { return folder_.Path() / "config_online.json"; }

    testing_support::TempFolder folder_;
    std::function<void(httplib::Response&)> answer_ = [](httplib::Response& res) {
        res.set_content(kServed, "application/json");
    };
    int ConfigReports() const { return loading_.Count(LoadingStep::Configuration); }
    state_test::FakeLoadingProgress loading_;
    // Not provided in SetUp: a test that wants a data sync hands it to the world itself, and the
    // others run without one.
    state_test::FakePlayerDataSync sync_;
    int parses_ = 0;
    int failures_ = 0;
    // Last, so that it stops (and its handlers end) before what they use goes.
    config_test::LocalConfigServer server_;
};

TEST_F(GameConfigFetchTest, AnswerOnTimeReplacesSavedCopyAndParsesItOnce) {
    WriteFile(SavedCopy(), kEarlierRun);
    GameConfig* config = StartFetch();

    // 2.5 s stays below the 3 s time limit, so the download has to end by itself.
    ASSERT_TRUE(StepUntil([&] { return config->downloadComplete; }, 2.5));
    EXPECT_FALSE(config->Ready) << "the parse waits 0.1 s after the download";
    // The new copy is already on disk before the parse begins.
    EXPECT_EQ(ReadFile(SavedCopy()), kServed);

    Advance(0.15);
    EXPECT_TRUE(config->Ready);
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 60);
    EXPECT_EQ(config->online_banner_id, "served");

    Advance(4);  // well past the time limit: it never strikes
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(ConfigReports(), 1);
    EXPECT_EQ(failures_, 0);
    // No temporary file may be left beside the saved copy.
    EXPECT_FALSE(std::filesystem::exists(SavedCopy().string() + ".tmp"));
}

TEST_F(GameConfigFetchTest, LateAnswerIsNeverWrittenNorParsedAgain) {
    ServeWhenReleased(kServed);
    WriteFile(SavedCopy(), kEarlierRun);
    GameConfig* config = StartFetch();
    // Waits until the server holds the request, so the test is about a late answer and not about a
    // request that never got there.
    ASSERT_TRUE(StepUntil([&] { return server_.Hits() == 1; }, 1.0));

    // The wait above took at most 1 s, so this is still within the 3 s limit. The next 1.1 s pass
    // it, as they bring the total to at least 3.1 s.
    Advance(2.0);
    EXPECT_EQ(ConfigReports(), 0) << "the time limit is 3 s of game time";
    Advance(1.1);
    EXPECT_EQ(ConfigReports(), 1);
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(failures_, 1);
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 77) << "parsed from the earlier run's copy";

    server_.Release();  // the answer now comes, too late
    // The answer travels in real time, so advancing game time alone would not give it a chance to
    // arrive.
    LetRealTimePass(300ms);
    EXPECT_EQ(ReadFile(SavedCopy()), kEarlierRun);
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(ConfigReports(), 1);
    // Running into the time limit does not count as a finished download, and the late answer must
    // not set the flag either.
    EXPECT_FALSE(config->downloadComplete);
}

TEST_F(GameConfigFetchTest, ServerThatNeverAnswersFallsBackToBuiltInDefault) {
    ServeWhenReleased(kServed);
    GameConfig* config = StartFetch();

    Advance(3.1);
    EXPECT_TRUE(config->Ready);
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 10);
    EXPECT_EQ(config->online_banner_id, "built-in");
    // The built-in default is parsed but not saved, so it cannot pass for a downloaded copy in a
    // later run.
    EXPECT_FALSE(std::filesystem::exists(SavedCopy()));
    Advance(1);
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(ConfigReports(), 1);
}

struct RefusedAnswer {
    const char* name;
    int status;
    const char* type;
    std::string body;
};

// Adds a parameter to the existing fixture, so the plain tests and these share the same set-up.
class GameConfigRefusedAnswerTest : public GameConfigFetchTest,
                                    public ::testing::WithParamInterface<RefusedAnswer> {};

TEST_P(GameConfigRefusedAnswerTest, KeepsSavedCopyAndParsesIt) {
    const RefusedAnswer& answer = GetParam();
    Serve(answer.body, answer.type, answer.status);
    WriteFile(SavedCopy(), kEarlierRun);
    GameConfig* config = StartFetch();

    // 2.9 s is less than the time limit, so the fallback has to come from the refusal and not from
    // the timeout.
    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    EXPECT_EQ(ReadFile(SavedCopy()), kEarlierRun);
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 77);
    EXPECT_EQ(failures_, 1);
    // Runs past the time limit, which must not set off a second parse after the refusal.
    Advance(4);
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(ConfigReports(), 1);
}

// Several answers have just one fault. The error status comes with valid JSON, whose price of 1
// would show if it were used; the web page comes with status 200; the array is valid JSON but no
// object; and the huge body is a valid object of a little over 2 MiB.
INSTANTIATE_TEST_SUITE_P(
    Answers, GameConfigRefusedAnswerTest,
    ::testing::Values(RefusedAnswer{"ErrorStatus", 500, "application/json", R"({"hint_coins": 1})"},
                      RefusedAnswer{"NotFound", 404, "text/plain", "missing"},
                      RefusedAnswer{"HtmlPage", 200, "text/html",
                                    "<html><body>Sign in</body></html>"},
                      RefusedAnswer{"JsonArray", 200, "application/json", "[1, 2, 3]"},
                      RefusedAnswer{"EmptyBody", 200, "application/json", ""},
                      RefusedAnswer{"HugeBody", 200, "application/json",
                                    "{\"pad\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameConfigFetchTest, NoServerUsesEarlierCopySoonAfterTheFailure) {
    // Nothing is expected to listen on this local port, so the connection fails without the server
    // taking part.
    GameConfig::SetHostOverride("http://127.0.0.1:1");
    WriteFile(SavedCopy(), kEarlierRun);
    GameConfig* config = StartFetch();

    // The flag marks the end of the download, not its success: it is set after a failure too.
    ASSERT_TRUE(StepUntil([&] { return config->downloadComplete; }, 2.5));
    const double ended = world().time().time;
    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 1));
    // The parse follows a failure after the same 0.1 s as a success, without waiting for the time
    // limit.
    EXPECT_NEAR(world().time().time - ended, 0.1, 0.05);
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 77);
    EXPECT_EQ(ConfigReports(), 1);
}

TEST_F(GameConfigFetchTest, PlainHttpToAnotherMachineIsRefused) {
    // Plain HTTP is accepted for the local server in the other tests, so it is the foreign host
    // that makes this address unacceptable.
    GameConfig::SetHostOverride("http://example.com");
    GameConfig* config = StartFetch();

    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    // There is no saved copy in this test, so the refusal leads straight to the built-in default.
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 10);
    EXPECT_EQ(failures_, 1);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "refused configuration address"));
}

struct SavedCopyCase {
    const char* name;
    // Tells a file that does not exist from one that exists without usable content.
    bool present;
    std::string text;
};

class GameConfigSavedCopyTest : public GameConfigFetchTest,
                                public ::testing::WithParamInterface<SavedCopyCase> {};

TEST_P(GameConfigSavedCopyTest, UnusableCopyFallsBackToBuiltInDefault) {
    // The error answer rules out the download, so the saved copy is tried next.
    Serve("down", "text/plain", 503);
    if (GetParam().present) WriteFile(SavedCopy(), GetParam().text);
    GameConfig* config = StartFetch();

    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 10);
    EXPECT_EQ(config->online_banner_id, "built-in");
    EXPECT_EQ(parses_, 1);
}

// The truncated text would give a price of 6 if its readable part were used, and 42 is valid JSON
// but no object. A copy is taken whole or not at all.
INSTANTIATE_TEST_SUITE_P(Copies, GameConfigSavedCopyTest,
                         ::testing::Values(SavedCopyCase{"Missing", false, ""},
                                           SavedCopyCase{"Truncated", true, R"({"hint_coins": 6)"},
                                           SavedCopyCase{"Empty", true, ""},
                                           SavedCopyCase{"NotAnObject", true, "42"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameConfigFetchTest, FailedWriteStillParsesThisRunsDownloadAndCounts) {
    // The missing folder makes saving fail while the download itself succeeds.
    GameConfig::SetDataFolder(folder_.Path() / "missing" / "folder");
    GameConfig* config = StartFetch();

    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    // 60 is the served price. With no file to read back, the parse must use the text received in
    // this run.
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 60);
    EXPECT_EQ(ConfigReports(), 1);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "could not save the configuration"));
}

TEST_F(GameConfigFetchTest, MissingBuiltInDefaultGivesEveryDefault) {
    engine::Resources::Remove(GameConfig::kBuiltInResource);
    // With an unreadable default, no server and no saved copy, all three sources fail, and the
    // fields keep the defaults from the code.
    engine::Resources::Put(GameConfig::kBuiltInResource, "not json");
    GameConfig::SetHostOverride("http://127.0.0.1:1");
    GameConfig* config = StartFetch();

    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    EXPECT_FLOAT_EQ(config->HintRequiredCoins, 0);
    EXPECT_EQ(config->online_banner_id, "");
    // Not every default is zero or off: this flag is on unless a configuration says otherwise.
    EXPECT_TRUE(config->online_admob_full_first);
}

TEST_F(GameConfigFetchTest, SecondFetchIsRefused) {
    GameConfig* config = StartFetch();
    // The second call comes while the first fetch is still running and must neither send a request
    // nor add a parse.
    config->TryFetchConfigFileWithInit();
    ASSERT_TRUE(StepUntil([&] { return config->Ready; }, 2.9));
    // Leaves time beyond the limit for a second request or parse to show itself before the counts
    // are read.
    Advance(4);
    EXPECT_EQ(server_.Hits(), 1);
    EXPECT_EQ(parses_, 1);
    EXPECT_EQ(ConfigReports(), 1);
}

TEST_F(GameConfigFetchTest, PlayerDataPullStartsBesideTheDownload) {
    struct Case {
        int launches;
        bool firstStart;
    };
    // The border lies between 1 and 2 launches: counts of 0 and 1 are pulled as a first start, 2
    // and above are not.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{9, false}}) {
        engine::PlayerPrefs::SetInt(GameData::GAME_OPEN_COUNT, c.launches);
        state_test::FakePlayerDataSync sync;
        world().Provide<IPlayerDataSync>(&sync);
        auto* config = Make("GameConfig")->AddComponent<GameConfig>();
        config->TryFetchConfigFileWithInit();
        // The pull is recorded within the call, with no frame run in between, so it does not wait
        // for the download.
        EXPECT_EQ(sync.pulls, std::vector<bool>{c.firstStart}) << c.launches << " launches";
        world().DestroyImmediate(config->gameObject());
        // The local sync ends with this round, so the world has to give up its pointer before
        // that.
        world().Withdraw<IPlayerDataSync>(&sync);
    }
}

TEST_F(GameConfigFetchTest, ThePullReportsToTheLoadingScreenWhenItEnds) {
    Serve(kServed);
    world().Provide<IPlayerDataSync>(&sync_);
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    config->TryFetchConfigFileWithInit();
    EXPECT_EQ(loading_.Count(LoadingStep::PlayerData), 0);
    // The fake holds its pulls open until this call, which shows that the report comes at the end
    // of the pull and not at its start.
    sync_.FinishPulls();
    EXPECT_EQ(loading_.Count(LoadingStep::PlayerData), 1);
}

TEST_F(GameConfigFetchTest, WithoutASyncThePullCountsAsEndedAtOnce) {
    Serve(kServed);
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    config->TryFetchConfigFileWithInit();
    // With nothing to wait for, the step is reported within the call; otherwise the loading screen
    // would wait for a pull that never ends.
    EXPECT_EQ(loading_.Count(LoadingStep::PlayerData), 1);
    EXPECT_EQ(ConfigReports(), 0);
}

TEST_F(GameConfigFetchTest, CreationSetsFrameRateAndLaunchHour) {
    engine::FakeClock clock(engine::DateTime::Make(2026, 3, 4, 14, 30));
    // Set to another value first, so the 60 below can only come from creating the component.
    engine::Application::targetFrameRate = -1;
    Make("GameConfig")->AddComponent<GameConfig>();
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    // The hour is taken from the clock at creation and the minutes are dropped: 14:30 gives 14.
    EXPECT_EQ(GameConfig::LaunchHour, 14);
    EXPECT_EQ(GameConfig::Instance->Ready, false);
}

TEST_F(GameConfigFetchTest, HostComesFromOverrideThenSettingThenBuiltIn) {
    GameConfig::SetHostOverride("");
    EXPECT_EQ(GameConfig::ConfigUrl(), "https://config.tessaly.game/quillform.json");
    // The slash at the end is dropped before the file name is added, so the address does not get
    // two in a row, and the port is kept.
    engine::PlayerPrefs::SetString(GameConfig::kHostSettingKey, "https://cfg.example.org:8443/");
    EXPECT_EQ(GameConfig::ConfigUrl(), "https://cfg.example.org:8443/quillform.json");
    // The stored setting is still there, so this shows that the override wins. A host given
    // without a scheme gets HTTPS.
    GameConfig::SetHostOverride("mirror.example.org");
    EXPECT_EQ(GameConfig::ConfigUrl(), "https://mirror.example.org/quillform.json");
}

}  // namespace
