// The board flag: a headless run keeps the chosen board as the setting
// "board", so that a later start without the flag shows the same board.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/App.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string StoredBoard(const fs::path& dataDir) {
    engine::SettingsStore store(
        std::make_unique<engine::FileSettingsBackend>(dataDir / "settings.txt"));
    return store.GetString("board", "(none)");
}

int RunHeadless(const fs::path& dataDir, const std::string& board) {
    app::Options options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = dataDir.string();
    options.board = board;
    return app::Run(options);
}

TEST(BoardFlagTest, TheChosenBoardIsKeptForLaterStarts) {
    const testing_support::TempFolder folder("tessaly-board");
    const fs::path dir = folder.Path() / "data";

    ASSERT_EQ(RunHeadless(dir, ""), 0);
    EXPECT_EQ(StoredBoard(dir), "(none)") << "no flag, no choice stored";

    ASSERT_EQ(RunHeadless(dir, "wordsearch"), 0);
    EXPECT_EQ(StoredBoard(dir), "wordsearch");

    ASSERT_EQ(RunHeadless(dir, ""), 0);
    EXPECT_EQ(StoredBoard(dir), "wordsearch") << "a start without the flag keeps the choice";

    ASSERT_EQ(RunHeadless(dir, "blocks"), 0);
    EXPECT_EQ(StoredBoard(dir), "blocks");
}

}  // namespace
