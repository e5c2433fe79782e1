// Screenshots of the real game at 540 x 960 from the software renderer,
// compared byte for byte with the committed references: home, the play
// screen of level 1 with one word found, and the level-complete screen
// after level 1. The clock is fixed, random is seeded, and every wait for
// the worker threads is followed by a fixed run of frames, so the same
// build draws the same bytes. After an intended change of the screens, run
// with TESSALY_UPDATE_REFERENCES=1 and look at every file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Screen.h"
#include "platform/engine/DateTime.h"
#include "platform/input/Input.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "screens/scenes/GameScenes.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/config/GameConfig.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/ReferenceFiles.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadBytes;
using testing_support::UpdatingReferences;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color kBackdrop{0.08f, 0.09f, 0.12f, 1};

fs::path ReferencePath(const std::string& name) {
    return fs::path(TESSALY_TEST_DATA_DIR) / "screens" / (name + ".png");
}

// The main scene over the built content, driven through scripted input and
// real hit-testing. The configuration host is a closed local port, so the
// fetch fails at once and the built-in configuration is used.
class ScreenShotTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Input::Reset();
        GameConfig::SetHostOverride("http://127.0.0.1:9");
        pump_ = std::make_unique<engine::InputPump>(world(), &input_);
        screens::RegisterGameScenes(world());
        if (!engine::ui::UiFonts::Get().HasFamily("Sans")) {
            GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
        }
    }
    void TearDown() override {
        pump_.reset();
        engine::Input::Reset();
        WorldFixture::TearDown();
        GameConfig::SetHostOverride("");
        engine::Screen::Reset();
    }

    // Runs frames until `done`, giving worker threads real time; false after
    // `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::GameObject* Find(const char* path) { return world().Find(path); }

    static engine::Vector2 ScreenPoint(const engine::Transform* transform) {
        engine::Vector2 corners[4];
        transform->GetWorldCorners(corners);
        const engine::Vector2 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, static_cast<float>(engine::Screen::height()) - c.y};
    }

    void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        const engine::Vector2 point = ScreenPoint(object->transform());
        input_.Push(engine::InputEvent::MouseDown(point));
        Frame();
        input_.Push(engine::InputEvent::MouseUp(point));
        Frame();
    }

    void Drag(const std::vector<WordBlocksLetter*>& path) {
        input_.Push(engine::InputEvent::MouseDown(ScreenPoint(path.front()->transform())));
        Frame();
        for (size_t i = 1; i < path.size(); ++i) {
            input_.Push(engine::InputEvent::MouseMove(ScreenPoint(path[i]->transform())));
            Frame();
        }
        input_.Push(engine::InputEvent::MouseUp(ScreenPoint(path.back()->transform())));
        Frame();
    }

    SceneType Presented() const {
        ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
        UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
        return state ? state->type : SceneType::Undefined;
    }

    // Drags word `index` of the level in play over its own blocks.
    void FindWord(int index) {
        WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
        ASSERT_NE(board, nullptr);
        const auto* blocks = board->wordLayoutDic.Find(index);
        ASSERT_NE(blocks, nullptr) << "word " << index;
        Drag(*blocks);
        Advance(1);
    }

    void FindEveryWord() {
        const WordLevel* level = GameInfoHolder::Instance->currentLevel();
        ASSERT_NE(level, nullptr);
        for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
            ASSERT_NO_FATAL_FAILURE(FindWord(static_cast<int>(w)));
        }
    }

    // The worker thread has published the interface texts of the language.
    static bool TextsLoaded() {
        const auto texts = GameData::Texts();
        return texts && texts->language_play.has_value();
    }

    // From a fresh start to home with the daily reward of the first day
    // closed.
    void ReachHome() {
        world().LoadSceneNow(screens::FirstScene());
        ASSERT_TRUE(
            RunUntil([this] { return world().activeSceneName() == screens::kMainScene; }, 10));
        ASSERT_TRUE(
            RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
        Advance(2);
        ASSERT_NO_FATAL_FAILURE(Click(Find("Popups/DailyReward/Panel/CloseBtn")));
        Advance(2);
        ASSERT_EQ(Find("Popups/DailyReward"), nullptr);
        ASSERT_EQ(Presented(), SceneType::Home);
    }

    void ReachPlay() {
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(Click(Find("Home/PlayBtn")));
        Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    }

    std::vector<char> Render(const std::string& name) {
        // Per process: other builds may run the same test at the same time.
        const fs::path out = fs::temp_directory_path() /
                             ("tessaly_shot_" + name + "_" + std::to_string(getpid()) + ".png");
        if (!engine::ui::RenderFrameToPng(world(), kWidth, kHeight, out.string(), kBackdrop)) {
            return {};
        }
        std::vector<char> bytes = ReadBytes(out);
        fs::remove(out);
        return bytes;
    }

    // Renders the frame and compares it with the reference `name`, or
    // rewrites the reference when asked to.
    void ExpectMatchesReference(const std::string& name) {
        const std::vector<char> bytes = Render(name);
        ASSERT_FALSE(bytes.empty()) << "no screenshot of " << name;
        const fs::path reference = ReferencePath(name);
        if (UpdatingReferences()) {
            fs::create_directories(reference.parent_path());
            std::ofstream(reference, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            GTEST_SKIP() << "reference rewritten: " << reference;
        }
        ASSERT_TRUE(fs::exists(reference)) << "run with TESSALY_UPDATE_REFERENCES=1 to make it";
        if (bytes == ReadBytes(reference)) return;
        const fs::path actual = fs::temp_directory_path() / ("tessaly_" + name + "_actual.png");
        std::ofstream(actual, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ADD_FAILURE() << "the " << name << " screen draws differently from " << reference
                      << "; this run's picture is " << actual;
    }

    // Fixed on a Monday morning: the first start is a new day (the daily
    // reward comes up) and no launch offer is due at this hour.
    engine::FakeClock clock_{engine::DateTime::Make(2026, 3, 2, 9, 30, 0)};
    engine::FakeDeviceLanguage language_{"English"};
    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
};

TEST_F(ScreenShotTest, Home) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExpectMatchesReference("home");
}

TEST_F(ScreenShotTest, PlayWithOneWordFound) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    Advance(2);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_FALSE(GameData::Instance->MatchLevelWordString().empty());
    ExpectMatchesReference("play_one_word");
}

TEST_F(ScreenShotTest, LevelComplete) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 5));
    Advance(3);
    ExpectMatchesReference("level_complete");
}

// Disabled until the board of the levels after the first is placed on the
// screen: today it is moved below the bottom edge when level 2 starts.
TEST_F(ScreenShotTest, NextLevelBoardIsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 5));
    Advance(3);
    ASSERT_NO_FATAL_FAILURE(Click(Find("Complete/NextBtn")));
    Advance(3);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    ASSERT_NE(board, nullptr);
    const auto* blocks = board->wordLayoutDic.Find(0);
    ASSERT_NE(blocks, nullptr);
    for (const WordBlocksLetter* block : *blocks) {
        const engine::Vector2 p = ScreenPoint(block->transform());
        EXPECT_TRUE(p.x > 0 && p.x < kWidth && p.y > 0 && p.y < kHeight)
            << block->Letter() << " at " << p.x << ", " << p.y;
    }
}

}  // namespace
