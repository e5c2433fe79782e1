/*
 * Sets up the game's process-wide services on one data folder, plays its world through the driver
 * and reads the state of play back from the game's singletons. Because those services are shared,
 * only one session can be in use at a time. StartToHome comes first, then EnterPlay; the level cap
 * can be moved in between, once the level data is loaded. Waits for the game have a limit in
 * seconds, so a game that gets stuck shows up as false.
 */
#include "GameSession.h"

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemLanguage.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/root/UIViewController.h"
#include "screens/scenes/GameScenes.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace soak {
namespace {

// A port where nothing listens: the fetch fails at once.
constexpr const char* kNoHost = "http://127.0.0.1:9";
// The home screen starts no level once the stored level + 2 reaches the count.
constexpr int kCappedLevels = 3;

bool TextsLoaded() {
    const auto texts = GameData::Texts();
    return texts && texts->language_play.has_value();
}

}  // namespace

// Tries up to 2 x 676 settings and asks the game itself which levels file each leads to; "us"
// looks for "Data/usl". On success the matching sources stay installed, and the game then runs
// under them.
bool UseLanguageOfStem(const std::string& stem) {
    const std::string wanted = "Data/" + stem + "l";
    // Every two-letter language code, first as the system's locale, then as
    // the phone's own setting under an English system.
    for (const bool phoneLocale : {false, true}) {
        for (char a = 'a'; a <= 'z'; ++a) {
            for (char b = 'a'; b <= 'z'; ++b) {
                const std::string code{a, b};
                const std::string system =
                    phoneLocale ? std::string("English") : engine::SystemLanguageFromLocale(code);
                // The sources outlive this pass of the loop, so they capture their strings by
                // value.
                engine::DeviceLanguage::SetSystemSource([system] { return system; });
                engine::DeviceLanguage::SetLocaleSource(
                    [code, phoneLocale] { return phoneLocale ? code : std::string(); });
                if (BackgroundControl::GetLevelsFile() == wanted) return true;
            }
        }
    }
    return false;
}

GameSession::GameSession(const std::filesystem::path& dataDir,
                         std::function<void(engine::LogLevel, const std::string&)> onLog) {
    // Installed before the store is created, so that errors from opening the settings are noticed
    // too. An error starting with "Settings:" clears the flag for the rest of the session. The
    // sink captures this, so the destructor has to replace it.
    engine::Log::SetSink([this, onLog](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Info) return;
        if (text.rfind("Settings:", 0) == 0 && level == engine::LogLevel::Error)
            settingsWithoutError_ = false;
        if (onLog) onLog(level, text);
    });
    store_ = std::make_unique<engine::SettingsStore>(
        std::make_unique<engine::FileSettingsBackend>(dataDir / "settings.txt"));
    engine::PlayerPrefs::Use(store_.get());
    GameConfig::SetDataFolder(dataDir);
    GameConfig::SetHostOverride(kNoHost);
    engine::AnalyticsSink::SetDataFolder(dataDir);
    // Screen and input state is static and may still hold what an earlier session left.
    engine::Screen::Reset();
    engine::Input::Reset();
    world_ = std::make_unique<engine::World>();
    driver_ = std::make_unique<testing_support::GameDriver>(*world_);
    screens::RegisterGameScenes(*world_);
}

// The order matters: the driver refers to the world and goes first, and the world quits while
// PlayerPrefs still has its store, so values set on quitting can be saved. The log sink goes last
// to hear errors from that save.
GameSession::~GameSession() {
    driver_.reset();
    if (world_) world_->Quit();
    world_.reset();
    engine::Input::Reset();
    engine::PlayerPrefs::Use(nullptr);
    if (store_) store_->SaveIfDirty();
    store_.reset();
    engine::Log::SetSink({});
}

bool GameSession::StartToHome() {
    world_->LoadSceneNow(screens::FirstScene());
    if (!RunUntil([this] { return world_->activeSceneName() == screens::kMainScene; }, 10))
        return false;
    if (!RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20))
        return false;
    // Gives the daily reward time to appear before looking for it.
    driver_->Advance(2);
    // A new day's first start shows the daily reward.
    if (driver_->Find("Popups/DailyReward")) driver_->Click("Popups/DailyReward/Panel/CloseBtn");
    driver_->Advance(1);
    return driver_->Find("Popups/DailyReward") == nullptr;
}

bool GameSession::EnterPlay() {
    if (!driver_->Click("Home/PlayBtn")) return false;
    // Level() is tested before it is dereferenced, as the play screen may be presented before a
    // level is set.
    return RunUntil(
        [this] { return Presented() == SceneType::GamePlay && Level() && BoardHolds(*Level()); },
        4);
}

// A word without blocks spells "" and so fails against its text; a level without words counts as
// not held.
bool GameSession::BoardHolds(const WordLevel& level) const {
    for (size_t w = 0; w < level.puzzleItems.size(); ++w) {
        std::string spelled;
        for (const WordBlocksLetter* block : WordBlocks(static_cast<int>(w)))
            spelled += block->Letter();
        if (spelled != level.puzzleItems[w]) return false;
    }
    return !level.puzzleItems.empty();
}

// With 100 shipped levels, stored level 99 is already capped, as 99 + 2 reaches 100. Three fillers
// raise the count to 103, so level 100 gives 102 and can start.
int GameSession::MoveLevelCapPastShippedLevels() {
    LevelData* levels = LevelData::Instance;
    if (!levels || levels->allLevelsData.empty()) return 0;
    const int shipped = levels->LevelCount();
    for (int i = 1; i <= kCappedLevels; ++i) {
        // From the second pass on this copies the previous filler, so the words stay those of the
        // last shipped level while the order runs on: 101, 102, 103.
        WordLevel filler = levels->allLevelsData.back();
        filler.order = shipped + i;
        filler.LevelName = "behind the level cap";
        levels->allLevelsData.push_back(std::move(filler));
    }
    return shipped;
}

// Undefined while there is no manager or state, so the waits can poll this from the first frame.
SceneType GameSession::Presented() const {
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
    return state ? state->type : SceneType::Undefined;
}

const WordLevel* GameSession::Level() const {
    return GameInfoHolder::Instance ? GameInfoHolder::Instance->currentLevel() : nullptr;
}

WordBlocksLetterLayout* GameSession::Board() const {
    return WordBlocksLetterLayout::Existing();
}

// The list is a copy, but the blocks belong to the game, so the pointers should not be kept once
// the board changes.
std::vector<WordBlocksLetter*> GameSession::WordBlocks(int index) const {
    WordBlocksLetterLayout* board = Board();
    const auto* blocks = board ? board->wordLayoutDic.Find(index) : nullptr;
    return blocks ? *blocks : std::vector<WordBlocksLetter*>{};
}

bool GameSession::WordFound(int index) const {
    const std::vector<WordBlocksLetter*> blocks = WordBlocks(index);
    // Without this test a missing board or word would pass the loop below and count as found.
    if (blocks.empty()) return false;
    for (const WordBlocksLetter* block : blocks) {
        if (!block->isRightWord) return false;
    }
    return true;
}

// The stack is counted again after each press, and five presses are the limit, so a popup that
// ignores the back key cannot hold the run up. No controller counts as no popups.
bool GameSession::ClosePopups() {
    auto popups = [] {
        return UIViewController::Instance ? UIViewController::Instance->currentPresendingViewStack.size()
                                          : size_t{0};
    };
    for (int attempt = 0; attempt < 5 && popups() > 0; ++attempt) {
        driver_->PressBack();
        driver_->Advance(0.8);  // past the back key's lock
    }
    return popups() == 0;
}

}  // namespace soak
