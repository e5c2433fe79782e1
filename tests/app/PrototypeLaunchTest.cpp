// The launcher's prototype options: the list, an unknown name, and a
// headless run of each prototype writing its screenshot.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "prototypes/catalog/Prototypes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The list goes to standard output and ends with code 0, so a script can read it. A match anywhere
// in the text is enough; order and layout are left open.
TEST(PrototypeLaunchTest, ListPrintsEveryPrototypeByName) {
    app::Options options;
    options.prototype = "list";
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run(options), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Three or more must be registered. With an empty catalogue the loop below would check nothing
    // and the test would still pass.
    ASSERT_GE(prototypes::All().size(), 3u);
    for (const auto& p : prototypes::All())
        EXPECT_NE(out.find(p.name), std::string::npos) << p.name;
}

TEST(PrototypeLaunchTest, AnUnknownNameIsAClearError) {
    app::Options options;
    options.prototype = "tetris";
    ::testing::internal::CaptureStderr();
    // An unknown name returns 2, apart from the 0 of a good run, and its message is looked for on
    // the error stream.
    EXPECT_EQ(app::Run(options), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no prototype 'tetris'"),
              std::string::npos);
}

TEST(PrototypeLaunchTest, EachPrototypeRunsHeadlessOnItsFirstSceneAndWritesAScreenshot) {
    const testing_support::TempFolder folder("tessaly-launch");
    const fs::path& dir = folder.Path();
    for (const auto& p : prototypes::All()) {
        const auto scenes = p.scenes();
        // A prototype without scenes has nothing to open, so the assertion ends the whole test
        // here before any run of it.
        ASSERT_FALSE(scenes.empty()) << p.name;
        app::Options options;
        options.prototype = p.name;
        options.headless = true;
        options.frames = 30;
        // Each prototype gets a data folder under its own name, so nothing that one run saves can
        // be read by the next.
        options.dataDir = (dir / p.name).string();
        options.screenshot = (dir / (p.name + ".png")).string();
        EXPECT_EQ(app::Run(options), 0) << p.name;
        EXPECT_TRUE(fs::exists(options.screenshot)) << p.name;
        EXPECT_FALSE(scenes.IndexOf("Scene/main") >= 0) << "names are the prototype's own";
    }
}

}  // namespace
