// The game started on files crafted to exhaust it: each ends in a clear
// logged error and a game that starts and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/res/Resources.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsFileFormat.h"
#include "screens/support/GameFixture.h"
#include "state/data/StringZipExtensions.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/TempFolder.h"

namespace screens_test {
namespace {

using My::Utilities::StringZipExtensions;

class ReadLimitsTest : public GameFixture {
  protected:
    void TearDown() override {
        engine::Resources::ClearMemory();
        engine::Resources::ClearCache();
        GameFixture::TearDown();
    }

    // The settings in a file instead of memory, read as the game starts.
    std::filesystem::path UseSettingsFile(const std::string& content) {
        const std::filesystem::path file = folder_.Write("settings.txt", content);
        engine::PlayerPrefs::Use(nullptr);
        store_ = std::make_unique<engine::SettingsStore>(
            std::make_unique<engine::FileSettingsBackend>(file));
        backend_ = nullptr;
        engine::PlayerPrefs::Use(store_.get());
        return file;
    }

    // From the loading screen to the play screen of the stored level.
    void StartAndPlay() {
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }

    void ExpectTheFirstWordFound() {
        ASSERT_NO_FATAL_FAILURE(FindWord(0));
        for (const WordBlocksLetter* block : *Board()->wordLayoutDic.Find(0))
            EXPECT_TRUE(block->isRightWord);
    }

    testing_support::TempFolder folder_{"tessaly-limits"};
};

// A packed level file of a few kilobytes that unpacks past the limit.
std::string GzipBombLevelFile() {
    std::string text;
    while (text.size() <= StringZipExtensions::kMaxInflatedSize)
        text += "BOMB;BOMB---Bomb\n";
    const auto packed = StringZipExtensions::Compress(text);
    return "TESSALY1" + std::string(packed.begin(), packed.end());
}

TEST_F(ReadLimitsTest, AGzipBombOfALevelFileIsRefusedAndTheEnglishLevelsArePlayed) {
    language_.Set("French");
    engine::Resources::Put("Data/frl", GzipBombLevelFile());
    ASSERT_NO_FATAL_FAILURE(StartAndPlay());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "Packed file Data/frl unpacks to more than 16 MB; not read"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "playing the English levels"));
    ExpectTheFirstWordFound();
}

TEST_F(ReadLimitsTest, AHugeSavedBoardIsRefusedAndTheLevelIsLaidOutAnew) {
    store().SetInt(GameData::currentUnlockLevelKey, 3);
    store().SetInt(GameData::lastPlayingLevelOrderKey, 3);
    // What a game in progress holds besides, so that nothing else resets the level.
    store().SetInt("play_before", 0);
    store().SetInt("newratio", 1);
    store().SetString(BackgroundControl::LAST_PLAY_LANGUAGE, "us_");
    // As large as the store keeps a text: separators only.
    store().SetString(GameData::WordBlockLevelLayoutKey,
                      std::string(engine::SettingsStore::kMaxTextBytes, ';'));
    ASSERT_NO_FATAL_FAILURE(StartAndPlay());
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 3);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "the saved board does not have one part per level word"));
    ExpectTheFirstWordFound();
    // The refused text is replaced by the new board, with its one found word.
    EXPECT_LT(store().GetString(GameData::WordBlockLevelLayoutKey).size(), 1000u);
    EXPECT_EQ(GameData::stringToList(store().GetString(GameData::matchLevelWordKey)).size(), 1u);
}

TEST_F(ReadLimitsTest, AHugeSettingsFileIsKeptAsideAndTheGameStartsFromDefaults) {
    // A well-formed file of 100 MB: one saved board of separators.
    const std::string huge = engine::SettingsFileFormat::Encode(
        {{GameData::currentUnlockLevelKey, 7},
         {GameData::WordBlockLevelLayoutKey, std::string(size_t{100} << 20, ';')}});
    const std::filesystem::path file = UseSettingsFile(huge);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "larger than the limit of 4 MB"));
    ASSERT_NO_FATAL_FAILURE(StartAndPlay());
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    ExpectTheFirstWordFound();
    ASSERT_TRUE(store().Save());
    int kept = 0;
    for (const std::string& name : folder_.Entries()) {
        if (name.rfind("settings.txt.damaged-", 0) != 0) continue;
        EXPECT_EQ(std::filesystem::file_size(folder_.Path() / name), huge.size());
        ++kept;
    }
    EXPECT_EQ(kept, 1);
    EXPECT_LT(std::filesystem::file_size(file), 100'000u);
}

}  // namespace
}  // namespace screens_test
