// The game started on files crafted to exhaust it: each ends in a clear
// logged error and a game that starts and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "platform/res/Resources.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsFileFormat.h"
#include "screens/scenes/GameScenes.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/config/GameConfig.h"
#include "state/data/StringZipExtensions.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/WorldFixture.h"

namespace {

using My::Utilities::StringZipExtensions;

class ReadLimitsTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        UseLanguage("English");
        GameConfig::SetHostOverride("http://127.0.0.1:9");
    }
    void TearDown() override {
        pump_.reset();
        engine::Input::Reset();
        engine::Resources::ClearMemory();
        engine::Resources::ClearCache();
        WorldFixture::TearDown();
        GameConfig::SetHostOverride("");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    static void UseLanguage(std::string language) {
        BackgroundControl::SystemLanguageSource = [language] { return language; };
        BackgroundControl::DeviceLocaleSource = [] { return std::string(); };
    }

    // The settings in a file of a fresh folder instead of memory.
    std::filesystem::path UseSettingsFile(const std::string& content) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessaly-limits-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::filesystem::path file = folder_ / "settings.txt";
        std::ofstream(file, std::ios::binary) << content;
        engine::PlayerPrefs::Use(nullptr);
        store_ = std::make_unique<engine::SettingsStore>(
            std::make_unique<engine::FileSettingsBackend>(file));
        backend_ = nullptr;
        engine::PlayerPrefs::Use(store_.get());
        return file;
    }

    // From the loading screen to the home screen, and play.
    void StartAndPlay() {
        pump_ = std::make_unique<engine::InputPump>(world(), &input_);
        screens::RegisterGameScenes(world());
        world().LoadSceneNow(screens::FirstScene());
        ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::Home; }, 30));
        Advance(2);
        if (world().Find("Popups/DailyReward")) Click("Popups/DailyReward/Panel/CloseBtn");
        Click("Home/PlayBtn");
        Advance(1);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }

    // The first word of the level in play, dragged over its blocks, is found.
    void FindTheFirstWord() {
        WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
        ASSERT_NE(board, nullptr);
        const auto* blocks = board->wordLayoutDic.Find(0);
        ASSERT_NE(blocks, nullptr);
        input_.Push(engine::InputEvent::MouseDown(Point((*blocks)[0])));
        Frame();
        for (size_t i = 1; i < blocks->size(); ++i) {
            input_.Push(engine::InputEvent::MouseMove(Point((*blocks)[i])));
            Frame();
        }
        input_.Push(engine::InputEvent::MouseUp(Point(blocks->back())));
        Frame();
        Advance(1);
        for (const WordBlocksLetter* block : *board->wordLayoutDic.Find(0))
            EXPECT_TRUE(block->isRightWord);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static engine::Vector2 Point(const engine::GameObject* object) {
        engine::Vector2 corners[4];
        object->transform()->GetWorldCorners(corners);
        const engine::Vector2 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, static_cast<float>(engine::Screen::height()) - c.y};
    }
    static engine::Vector2 Point(const WordBlocksLetter* block) {
        return Point(block->gameObject());
    }

    void Click(const char* path) {
        engine::GameObject* object = world().Find(path);
        ASSERT_NE(object, nullptr) << path;
        input_.Push(engine::InputEvent::MouseDown(Point(object)));
        Frame();
        input_.Push(engine::InputEvent::MouseUp(Point(object)));
        Frame();
    }

    SceneType Presented() const {
        ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
        UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
        return state ? state->type : SceneType::Undefined;
    }

    std::filesystem::path folder_;
    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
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
    UseLanguage("French");
    engine::Resources::Put("Data/frl", GzipBombLevelFile());
    StartAndPlay();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "Packed file Data/frl unpacks to more than 16 MB; not read"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "playing the English levels"));
    FindTheFirstWord();
}

TEST_F(ReadLimitsTest, AHugeSavedBoardIsRefusedAndTheLevelIsLaidOutAnew) {
    store().SetInt(GameData::currentUnlockLevelKey, 3);
    store().SetInt(GameData::lastPlayingLevelOrderKey, 3);
    // What a game in progress holds besides (so that nothing else resets the level).
    store().SetInt("play_before", 0);
    store().SetInt("newratio", 1);
    store().SetString(BackgroundControl::LAST_PLAY_LANGUAGE, "us_");
    // As large as the store keeps a text: separators only.
    store().SetString(GameData::WordBlockLevelLayoutKey,
                      std::string(engine::SettingsStore::kMaxTextBytes, ';'));
    StartAndPlay();
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 3);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "the saved board does not have one part per level word"));
    FindTheFirstWord();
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
    StartAndPlay();
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    FindTheFirstWord();
    ASSERT_TRUE(store().Save());
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.path().filename().string().rfind("settings.txt.damaged-", 0) == 0) {
            EXPECT_EQ(std::filesystem::file_size(entry.path()), huge.size());
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_LT(std::filesystem::file_size(file), 100'000u);
}

}  // namespace
