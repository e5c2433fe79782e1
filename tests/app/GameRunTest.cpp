// Whole runs of the game as the command line starts them: `--sync-host` sends
// the player record to a real local server, and `--reminders` in a later run
// shows what leaving the game scheduled.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/store/RotatingLogFile.h"
#include "platform/res/Resources.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/SettingsStore.h"
#include "services/sync/RecordScramble.h"
#include "state/progress/GameData.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace {

// Gives each test its own data folder and a local server that records what the game sends. Runs
// within one test share the folder, so a later run or a helper finds what an earlier run saved.
class GameRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.Routes().Get("/cgi-bin/cgi_quillform", [this](const httplib::Request& req,
                                                              httplib::Response& res) {
            {
                // The handler runs on a thread of the server while the test runs on its own, so
                // the list is guarded. The lock ends before the sleep, so a waiting reply does not
                // hold up a reader.
                std::lock_guard lock(mutex_);
                queries_.push_back(req.get_param_value("info"));
            }
            // A server some way off: the loading screen waits for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Level 9 and 5000 coins differ from the level 1 of a new player, so a reply that was
            // applied would show in the saved settings.
            res.set_content(record_scramble::Scramble(R"({"level": 9, "coins": 5000})"),
                            "text/plain");
        });
        server_.Start();
    }
    // The content root and the reminders' data folder are static and outlive a test; they are set
    // again here so that the next test does not inherit this one's temporary folder.
    void TearDown() override {
        engine::Resources::SetRoot(TESSALY_CONTENT_DIR);
        engine::LocalNotifications::SetDataFolder({});
    }

    app::Options GameRun() const {
        app::Options options;
        options.headless = true;
        options.frames = 600;  // ten seconds: past the loading screen to home
        options.dataDir = folder_.Path().string();
        options.contentDir = TESSALY_CONTENT_DIR;
        options.configHost = "http://127.0.0.1:9";  // nothing answers: the built-in configuration
        options.syncHost = server_.Host();
        return options;
    }

    // Runs the program's reminders command on the same data folder as GameRun and returns what it
    // printed. It has to follow the game run whose reminders it should show.
    std::string RemindersCommand() const {
        app::Options options;
        options.reminders = true;
        options.dataDir = folder_.Path().string();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(app::Run(options), 0);
        return ::testing::internal::GetCapturedStdout();
    }

    // The records that reached the server, read back as the server would.
    std::vector<nlohmann::json> Records() {
        std::lock_guard lock(mutex_);
        std::vector<nlohmann::json> records;
        for (const std::string& query : queries_) {
            // The query arrives decoded; escape its symbols again as they were sent.
            std::string sent;
            // Unscramble takes the text in its escaped form, so three symbols are turned back:
            // "a+b/c=" becomes "a%2Bb%2Fc%3D".
            for (char c : query) {
                if (c == '+') sent += "%2B";
                else if (c == '/') sent += "%2F";
                else if (c == '=') sent += "%3D";
                else sent += c;
            }
            const std::optional<std::string> json = record_scramble::Unscramble(sent);
            // With exceptions off, text that cannot be parsed gives a discarded value instead of a
            // throw. A record that failed to unscramble ends the same way, and the tests catch
            // both with is_object().
            records.push_back(nlohmann::json::parse(json.value_or(""), nullptr, false));
        }
        return records;
    }

    // Opens a new store on the settings file, so the tests see what the run wrote to disk and not
    // values left in memory.
    std::unique_ptr<engine::SettingsStore> SavedSettings() const {
        return std::make_unique<engine::SettingsStore>(
            std::make_unique<engine::FileSettingsBackend>(folder_.Path() / "settings.txt"));
    }

    // The log of the last run, from its file in the data folder.
    std::string RunLog() const {
        // A missing log leaves the stream empty and gives an empty text, which the searches for
        // expected lines then report.
        std::ifstream in(folder_.Path() / engine::RotatingLogFile::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempFolder folder_{"tessaly-game-run"};
    engine::test::LocalHttpServer server_;
    std::mutex mutex_;
    std::vector<std::string> queries_;
};

TEST_F(GameRunTest, TheSyncHostGetsThePullOfTheSavedPlayer) {
    ASSERT_EQ(app::Run(GameRun()), 0);
    const std::string log = RunLog();
    EXPECT_NE(log.find("[info] request end"), std::string::npos) << log;
    EXPECT_EQ(log.find("FacebookModel: request failed"), std::string::npos)
        << "the pull was answered in time";
    EXPECT_NE(log.find("NOTIFY:REGISTER"), std::string::npos)
        << "the loading screen went on to the game, which scheduled the reminders on quitting";

    const std::vector<nlohmann::json> records = Records();
    ASSERT_FALSE(records.empty()) << "the pull reached the --sync-host server";
    const std::unique_ptr<engine::SettingsStore> saved = SavedSettings();
    // The id is read from the settings after the run, then compared with each record, which ties
    // the records to the player that was saved.
    const std::string id = saved->GetString(GameData::KEY_DEVICE_ID);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(records.front().is_object());
    // Records are kept in order of arrival, so the first one has to be the pull; later ones may be
    // of another type.
    EXPECT_EQ(records.front().value("type", ""), "pull");
    for (const nlohmann::json& record : records) {
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record.value("id", ""), id);
        // The level stays 1 in all records, those sent after the reply included, although the
        // reply says 9.
        EXPECT_EQ(record.value("level", 0), 1);
    }
    EXPECT_EQ(saved->GetInt(GameData::lastPlayingLevelOrderKey, 1), 1)
        << "the reply's level is applied nowhere";
}

TEST_F(GameRunTest, TheRemindersCommandShowsWhatLeavingTheGameScheduled) {
    // Before any game run the folder holds no reminders, which shows that the one found later
    // comes from the run.
    EXPECT_EQ(RemindersCommand(), "No reminders to come.\n");
    ASSERT_EQ(app::Run(GameRun()), 0);

    const std::string report = RemindersCommand();
    // A reverse search limited to position 0 can match only at the start, so this tests how the
    // report begins.
    EXPECT_EQ(report.rfind("1 reminder to come (local time):\n", 0), 0u) << report;
    EXPECT_NE(report.find("[heart]  Tessaly: "), std::string::npos) << report;
    // The second search starts one character past the first match; finding nothing means the title
    // occurs once.
    EXPECT_EQ(report.find("Tessaly: ", report.find("Tessaly: ") + 1), std::string::npos)
        << "no word of a level is unfound before the first play: one reminder only";
}

}  // namespace
