// The tessaly program as a player or a script starts it.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramRun.h"

namespace app_test {
namespace {

TEST(ProgramTest, WithoutADisplayTheWindowSaysSoAndEnds) {
    const std::filesystem::path data = MakeTempFolder();
    // No display of any kind and no video driver asked for: SDL would fall
    // back to its off-screen driver and run where nobody sees it.
    const ProgramResult run =
        RunProgram({"--data-dir", data.string(), "--frames", "600"}, {{"SDL_AUDIODRIVER", "dummy"}},
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, 30);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot open a window (no display?)"), std::string::npos) << run.err;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace app_test
