// The tessaly program as a player or a script starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "support/TempFolder.h"

namespace app_test {
namespace {

TEST(ProgramTest, WithoutADisplayTheWindowSaysSoAndEnds) {
    const testing_support::TempFolder folder("tessaly-data");
    const std::filesystem::path& data = folder.Path();
    // No display of any kind and no video driver asked for: SDL would fall
    // back to its off-screen driver and run where nobody sees it.
    const ProgramResult run =
        RunProgram({"--data-dir", data.string(), "--frames", "600"}, {{"SDL_AUDIODRIVER", "dummy"}},
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, 30);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot open a window (no display?)"), std::string::npos) << run.err;
}

TEST(ProgramTest, TheConsoleShowsWarningsAndErrorsAndTheLogFileEverything) {
    const testing_support::TempFolder folder("tessaly-data");
    const std::filesystem::path& data = folder.Path();
    const ProgramResult quiet =
        RunProgram({"--headless", "--frames", "60", "--data-dir", data.string()});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    const std::string log = testing_support::ReadFile(data / "tessaly.log");
    EXPECT_NE(log.find("[info] Data folder: " + data.string()), std::string::npos) << log;
    EXPECT_NE(log.find("[info] GameConfig: "), std::string::npos) << log;

    const ProgramResult verbose =
        RunProgram({"--headless", "--frames", "60", "--data-dir", data.string(), "--verbose"});
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[info] Data folder: "), std::string::npos) << verbose.err;
    // The first run's log was moved aside.
    EXPECT_TRUE(std::filesystem::exists(data / "tessaly.log.1"));
}

TEST(ProgramTest, IdenticalHeadlessRunsDrawIdenticalScreenshots) {
    // Each run starts afresh; the interface texts' worker finishes at its own
    // pace in each, and the pictures must not depend on it.
    std::vector<std::string> pictures;
    for (int run = 0; run < 3; ++run) {
        const testing_support::TempFolder folder("tessaly-data");
    const std::filesystem::path& data = folder.Path();
        const std::filesystem::path shot = data / "shot.png";
        const ProgramResult result = RunProgram({"--headless", "--frames", "400", "--data-dir",
                                                 data.string(), "--screenshot", shot.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        pictures.push_back(testing_support::ReadFile(shot));
        ASSERT_FALSE(pictures.back().empty());
        }
    EXPECT_TRUE(pictures[0] == pictures[1]);
    EXPECT_TRUE(pictures[0] == pictures[2]);
}

}  // namespace
}  // namespace app_test
