#pragma once
// The real game over the built content, for the end-to-end suites: a fresh
// world with the game's scenes registered, English as the device language, a
// closed local port as the configuration and the sync host (the fetch and the
// pull fail at once and the built-in configuration is used), and the driver that plays it through
// real input and hit-testing. Restart() starts a new run over the values saved so far, as a
// relaunch of the process would.
#include <functional>
#include <memory>

#include "platform/device/DeviceLanguage.h"
#include "screens/shell/SceneType.h"
#include "support/GameDriver.h"
#include "support/WorldFixture.h"

class WordBlocksLetterLayout;

namespace screens_test {

class GameFixture : public testing_support::WorldFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    testing_support::GameDriver& game() { return *driver_; }
    void Restart();

    // The presented state of the scene manager (Undefined without one).
    static SceneType Presented();
    // The worker thread has published the interface texts of the language.
    static bool TextsLoaded();
    // The board controller of the play screen.
    static WordBlocksLetterLayout* Board();

    // The main scene at once, until home is presented with its texts.
    void OpenMainScene();
    // From the loading scene until home is presented with its texts;
    // `onMainScene` runs once the main scene is active, before home starts.
    void LoadThroughLoadingScene(const std::function<void()>& onMainScene = {});
    // From the loading scene to home with the first day's daily reward closed.
    void ReachHome();
    // ReachHome, then the play button: level 1 in play.
    void ReachPlay();
    // Drags word `index` of the level in play over its own blocks, then 1 s.
    void FindWord(int index);
    // Every word of the level in play, in order.
    void FindEveryWord();

    engine::FakeDeviceLanguage language_{"English"};
    // Nothing listens there.
    static constexpr const char* kClosedServer = "http://127.0.0.1:9";
    // Points the configuration fetch and the sync at kClosedServer (the world's
    // end forgets it).
    void UseClosedServers();

  private:
    std::unique_ptr<testing_support::GameDriver> driver_;
};

}  // namespace screens_test
