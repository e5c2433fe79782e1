/*
 * Drives the sync model against a real HTTP server on the same machine, so that replies, time
 * limits and certificate checks go through an actual transfer. A request that arrives passes
 * through one handler, which stores the decoded record, counts the hit and lets answer_ write the
 * reply. A test picks the reply first, starts a pull or an update, then waits for pullsEnded_ to
 * rise or for the records to arrive. The handler runs on a server thread, which is why the records
 * sit behind a lock.
 */
#include "services/sync/FacebookModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/DeviceLanguage.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "services/sync/RecordScramble.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"
#include "support/TestCertificate.h"
#include "support/WorldFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using engine::test::LocalHttpServer;

constexpr char kPath[] = "/cgi-bin/cgi_quillform";
constexpr char kPlayerId[] = "Guest_6c1f5a8e-92d4-4a57-9b8e-2f1d3c4b5a69";

// The records that reached the server, unscrambled.
class ReceivedRecords {
  public:
    // Takes what follows "info=" (5 characters) straight from the request target and unscrambles
    // it. A target without it, or a text that cannot be unscrambled, is stored as a null value, so
    // the number of records still equals the number of requests.
    void Add(const std::string& target) {
        const size_t at = target.find("info=");
        const auto json = at == std::string::npos
                              ? std::nullopt
                              : record_scramble::Unscramble(target.substr(at + 5));
        std::lock_guard lock(mutex_);
        records_.push_back(json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json());
    }
    std::vector<nlohmann::json> All() const {
        std::lock_guard lock(mutex_);
        return records_;
    }
    int OfType(const std::string& type) const {
        int n = 0;
        // value() throws on a JSON value that is not an object, so null and unparsable entries are
        // sorted out first.
        for (const nlohmann::json& r : All())
            n += r.is_object() && r.value("type", "") == type ? 1 : 0;
        return n;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> records_;
};

class FacebookModelTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerPrefs::SetString(GameData::KEY_DEVICE_ID, kPlayerId);
        Route(server_);
        server_.Start();
        FacebookModel::SetHostOverride(server_.Host());
    }

    // The server is a parameter so that the HTTPS test can hang the same handler on a second one.
    // The record is added before the hit is counted: once Hits() has gone up, the record is there
    // to read.
    void Route(LocalHttpServer& server) {
        server.Routes().Get(kPath,
                            [this, &server](const httplib::Request& req, httplib::Response& res) {
                                received_.Add(req.target);
                                server.Hit();
                                answer_(server, res);
                            });
    }

    // Call this before the request it is meant for starts, because the handler reads answer_ on
    // its own thread without a lock. The body is captured by value and outlives the caller's
    // string.
    void Serve(std::string body, int status = 200) {
        answer_ = [=](LocalHttpServer&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        };
    }
    void ServeWhenReleased(std::string body) {
        // The record is stored and the hit counted before the handler blocks here, so a test can
        // see the request arrive while the reply is held back. The 10 s bound ends the wait if a
        // test fails before releasing it.
        answer_ = [body](LocalHttpServer& server, httplib::Response& res) {
            server.WaitForRelease(10s);
            res.set_content(body, "text/plain");
        };
    }

    FacebookModel* MakeModel() { return Make("FacebookModel")->AddComponent<FacebookModel>(); }
    FacebookModel* StartPull() {
        FacebookModel* model = MakeModel();
        model->PullData(true, [this] { ++pullsEnded_; });
        return model;
    }

    // Nothing personal ever reaches the log.
    void ExpectNothingPersonalLogged() const {
        for (const engine::LogCapture::Line& line : log_->Lines()) {
            EXPECT_EQ(line.text.find(kPlayerId), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("info="), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("cgi_quillform"), std::string::npos) << line.text;
        }
    }

    engine::FakeDeviceLanguage language_{"English"};
    ReceivedRecords received_;
    int pullsEnded_ = 0;
    std::function<void(LocalHttpServer&, httplib::Response&)> answer_ =
        [](LocalHttpServer&, httplib::Response& res) { res.set_content("", "text/plain"); };
    // Last, so that it stops (and its handlers end) before what they use goes.
    LocalHttpServer server_;
};

TEST_F(FacebookModelTest, PullAnsweredOnTimeIsReadAndAppliedNowhere) {
    Serve(record_scramble::Scramble(R"({"level": 40, "coins": 5000, "point": 900})"));
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 3);
    FacebookModel* model = StartPull();

    ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 2.5));
    ASSERT_TRUE(model->lastPullReply.has_value());
    EXPECT_EQ(model->lastPullReply->level, 40);
    EXPECT_EQ(model->lastPullReply->coins, 5000);
    EXPECT_EQ(model->lastPullReply->point, 900);
    // The reply said 40, 5000 and 900, but the store still gives the 3 set above and the untouched
    // 200 and 0: the answer shows up in lastPullReply and changes no progress.
    EXPECT_EQ(GameData::TryGetLastPlayingLevelOrder(), 3);
    EXPECT_EQ(GameData::TryGetCoinBalance(), 200);
    EXPECT_EQ(GameData::TryGetBrilliancePoint(), 0);

    const std::vector<nlohmann::json> records = received_.All();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["type"], "pull");
    EXPECT_EQ(records[0]["id"], kPlayerId);
    EXPECT_EQ(records[0]["level"], 3);
    EXPECT_EQ(records[0]["language"], "us");

    // 4 s is past the 3 s limit of a pull, so a timer left running after the answer would raise
    // the count to 2 here.
    Advance(4);
    EXPECT_EQ(pullsEnded_, 1);
    ExpectNothingPersonalLogged();
}

TEST_F(FacebookModelTest, LatePullCountsOnceAtTheLimitAndIsAborted) {
    ServeWhenReleased(record_scramble::Scramble(R"({"level": 40})"));
    // Taken before the pull, because waiting for the server uses up game time too. If that takes
    // 0.4 s, the first Advance gets 2.5 s and stops at 2.9 s; the next 0.2 s crosses the limit.
    const double started = world().time().time;
    FacebookModel* model = StartPull();
    ASSERT_TRUE(StepUntil([&] { return server_.Hits() == 1; }, 2.0));

    // Up to just before the limit of 3 s of game time since the pull began
    // (reaching the server may take a while on a loaded machine).
    Advance(started + 2.9 - world().time().time);
    EXPECT_EQ(pullsEnded_, 0) << "the limit is 3 s of game time";
    Advance(0.2);
    EXPECT_EQ(pullsEnded_, 1);
    // The server has not answered, yet the transfer is gone: aborted, not
    // merely forgotten.
    EXPECT_TRUE(WaitFor([&] { return model->OpenRequests() == 0; }));

    server_.Release();  // the answer would come now, too late
    LetRealTimePass(300ms);
    EXPECT_EQ(pullsEnded_, 1);
    EXPECT_FALSE(model->lastPullReply.has_value());
    ExpectNothingPersonalLogged();
}

TEST_F(FacebookModelTest, ErrorStatusIsAFailure) {
    // The body is a readable reply, so the status alone must be what keeps it from being used.
    Serve(record_scramble::Scramble(R"({"level": 40})"), 500);
    FacebookModel* model = StartPull();

    ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 2.5));
    EXPECT_FALSE(model->lastPullReply.has_value());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "request failed (the server answered 500)"));
    Advance(4);
    EXPECT_EQ(pullsEnded_, 1);
    ExpectNothingPersonalLogged();
}

struct GarbageCase {
    const char* name;
    std::string body;
};

class FacebookModelGarbageTest : public FacebookModelTest,
                                 public testing::WithParamInterface<GarbageCase> {};

TEST_P(FacebookModelGarbageTest, UnreadableReplyIsIgnoredAndCountsOnce) {
    Serve(GetParam().body);
    FacebookModel* model = StartPull();

    ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 2.5));
    EXPECT_FALSE(model->lastPullReply.has_value());
    EXPECT_EQ(GameData::TryGetCoinBalance(), 200);
    Advance(4);
    EXPECT_EQ(pullsEnded_, 1);
}

// Four of the bodies pass through Scramble so that they get beyond the decoding and are refused
// for their content: broken UTF-8, no JSON, an array instead of an object, and 64 nested arrays.
// The other three are sent as they stand.
INSTANTIATE_TEST_SUITE_P(
    Replies, FacebookModelGarbageTest,
    testing::Values(
        GarbageCase{"BadBase64", "%%%not*base64!"},
        GarbageCase{"InvalidUtf8", record_scramble::Scramble("{\"level\":\"\xff\xfe\"}")},
        GarbageCase{"NotJson", record_scramble::Scramble("level=40")},
        GarbageCase{"JsonArray", record_scramble::Scramble("[40, 5000]")},
        GarbageCase{"TooDeep",
                    record_scramble::Scramble(std::string(64, '[') + std::string(64, ']'))},
        GarbageCase{"EmptyBody", ""}, GarbageCase{"HtmlPage", "<html><body>Sign in</body></html>"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FacebookModelTest, NoServerCountsThePullSoon) {
    FacebookModel::SetHostOverride("http://127.0.0.1:9");
    StartPull();
    // 3.5 s is more than the 3 s limit, so the wait succeeds whether the connection is refused at
    // once or the limit has to end the pull.
    ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 3.5));
    Advance(4);
    EXPECT_EQ(pullsEnded_, 1);
}

TEST_F(FacebookModelTest, PlainHttpToAnotherMachineIsNeverSent) {
    FacebookModel::SetHostOverride("http://example.com");
    FacebookModel* model = StartPull();
    // The refusal is already logged when StartPull returns, but the end callback must still come,
    // or a caller waiting for it would be stuck.
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "the sync host is refused"));
    ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 1.0));
    EXPECT_FALSE(model->lastPullReply.has_value());
    EXPECT_EQ(model->OpenRequests(), 0u);
}

TEST_F(FacebookModelTest, HttpsWithACheckedCertificate) {
    engine::test::TestCertificate certificate({"localhost"}, {"127.0.0.1"});
    testing_support::TempFolder folder("tessaly-sync");
    const std::filesystem::path trusted = folder.Path() / "trusted.pem";
    certificate.WritePem(trusted);
    LocalHttpServer secure(certificate);
    Route(secure);
    secure.Start();
    Serve(record_scramble::Scramble(R"({"coins": 7})"));
    FacebookModel::SetHostOverride(secure.Host());

    struct Case {
        const char* name;
        std::filesystem::path trusted;
        bool read;
    };
    for (const Case& c : {Case{"trusted", trusted, true}, Case{"system bundle", {}, false}}) {
        SCOPED_TRACE(c.name);
        FacebookModel::SetTrustedCertificates(c.trusted);
        // Both rounds share the counter; left at 1 from the first, it would end the second round's
        // wait before its pull had finished.
        pullsEnded_ = 0;
        FacebookModel* model = StartPull();
        // A refused handshake can take a while where the machine is slow; the
        // game's limit ends the pull then.
        ASSERT_TRUE(StepUntil([&] { return pullsEnded_ > 0; }, 3.5));
        EXPECT_EQ(model->lastPullReply.has_value(), c.read);
        world().DestroyImmediate(model->gameObject());
    }
    // A hit is counted in the request handler, which runs after the TLS handshake, so the single
    // hit over both rounds belongs to the trusted one.
    EXPECT_EQ(secure.Hits(), 1) << "the untrusted server never got the record";
}

// One row of the throttle table. The expected sends are the calls divided by the interval in
// force, rounded up: 7 calls with an interval of 3 send on calls 1, 4 and 7, which makes 3.
struct ThrottleCase {
    const char* name;
    int syncEveryX;
    int calls;
    int sends;
    int storedX;  // what the configuration holds afterwards
};

class FacebookModelThrottleTest : public FacebookModelTest,
                                  public testing::WithParamInterface<ThrottleCase> {};

TEST_P(FacebookModelThrottleTest, SendsTheFirstOfEveryX) {
    const ThrottleCase& c = GetParam();
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    config->SyncEveryX = c.syncEveryX;
    FacebookModel* model = MakeModel();
    for (int i = 0; i < c.calls; ++i)
        model->SynchronizeData();

    EXPECT_EQ(model->sync_times, c.calls);
    EXPECT_EQ(config->SyncEveryX, c.storedX);
    EXPECT_TRUE(WaitFor([&] { return received_.OfType("update") >= c.sends; }));
    // The wait above ends as soon as enough updates are in; the pause gives a surplus one time to
    // show up before the exact counts are compared.
    LetRealTimePass(100ms);
    EXPECT_EQ(received_.OfType("update"), c.sends);
    EXPECT_EQ(server_.Hits(), c.sends);
}

INSTANTIATE_TEST_SUITE_P(Table, FacebookModelThrottleTest,
                         testing::Values(ThrottleCase{"ZeroMeansThree", 0, 7, 3, 3},
                                         ThrottleCase{"NegativeMeansThree", -4, 4, 2, 3},
                                         ThrottleCase{"EveryCall", 1, 4, 4, 1},
                                         ThrottleCase{"EverySecond", 2, 5, 3, 2},
                                         ThrottleCase{"OnlyTheFirst", 10, 9, 1, 10}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FacebookModelTest, CoinChangesAndQuittingSendUpdates) {
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    // An interval of 1 keeps the throttle out of the way, so two updates in a row can both be
    // expected to arrive.
    config->SyncEveryX = 1;
    MakeModel();
    auto* data = Make("GameData")->AddComponent<GameData>();
    data->SetCoinBalance(150.9f);
    ASSERT_TRUE(WaitFor([&] { return received_.OfType("update") == 1; }));
    EXPECT_EQ(received_.All().back()["coins"], 150);

    world().Quit();
    EXPECT_TRUE(WaitFor([&] { return received_.OfType("update") == 2; }));
    ExpectNothingPersonalLogged();
}

TEST_F(FacebookModelTest, IsTheWorldsSyncWhileItLives) {
    FacebookModel* model = MakeModel();
    EXPECT_EQ(world().Find<IPlayerDataSync>(), model);
    EXPECT_EQ(FacebookModel::Instance, model);
    world().DestroyImmediate(model->gameObject());
    EXPECT_EQ(world().Find<IPlayerDataSync>(), nullptr);
    EXPECT_EQ(FacebookModel::Instance, nullptr);
}

TEST_F(FacebookModelTest, HostComesFromOverrideThenSettingThenPlaceholder) {
    FacebookModel::SetHostOverride("");
    EXPECT_EQ(FacebookModel::SyncHost(), FacebookModel::kDefaultHost);
    PlayerPrefs::SetString(FacebookModel::kHostSettingKey, "sync.example.org/");
    EXPECT_EQ(FacebookModel::SyncHost(), "https://sync.example.org");
    // The override wins although the setting is still stored, and its http scheme is kept for this
    // loopback address.
    FacebookModel::SetHostOverride("http://127.0.0.1:8123");
    EXPECT_EQ(FacebookModel::SyncHost(), "http://127.0.0.1:8123");
}

}  // namespace
