#pragma once
// The real game, headless, on a data folder of its own: the settings file
// there, the configuration host unreachable (the built-in configuration), the
// scenes of the game played through the end-to-end tests' driver.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/SettingsStore.h"
#include "screens/shell/SceneType.h"
#include "state/data/WordLevel.h"
#include "support/GameDriver.h"

class WordBlocksLetter;
class WordBlocksLetterLayout;

namespace soak {

class GameSession {
  public:
    // Errors and warnings that the game logs go to `onLog`.
    GameSession(const std::filesystem::path& dataDir,
                std::function<void(engine::LogLevel, const std::string&)> onLog);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // From the loading screen to the home screen with its texts, the daily
    // reward closed; false when the game does not get there.
    bool StartToHome();
    // Home to the play screen with the level's board laid out.
    bool EnterPlay();
    // The game never starts its last levels: once the stored level + 2
    // reaches the level count the home screen reads "coming soon". Copies of
    // the last level put behind the shipped ones move that cap past them, so
    // that every shipped level can be played. Returns the shipped count.
    int MoveLevelCapPastShippedLevels();
    // True when the board shows every word of the level, each on blocks that
    // spell it.
    bool BoardHolds(const WordLevel& level) const;

    SceneType Presented() const;
    const WordLevel* Level() const;
    WordBlocksLetterLayout* Board() const;
    // The blocks of the level's word with this index; empty when the board
    // holds none.
    std::vector<WordBlocksLetter*> WordBlocks(int index) const;
    bool WordFound(int index) const;

    testing_support::GameDriver& game() { return *driver_; }
    // Closes every popup on the screen with the back key, as a player who
    // wants to go on playing does (rating prompt, special offer); false when
    // one stays.
    bool ClosePopups();
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return driver_->RunUntil(condition, seconds);
    }

    // True while the settings file was read and written without an error.
    bool SettingsWithoutError() const { return settingsWithoutError_; }
    engine::World& world() { return *world_; }

  private:
    bool settingsWithoutError_ = true;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<testing_support::GameDriver> driver_;
};

// Chooses the device language under which the game plays the levels of the
// file stem ("us", "fr"): a system language, or else the phone's own locale
// setting; false when no language leads there.
bool UseLanguageOfStem(const std::string& stem);

}  // namespace soak
