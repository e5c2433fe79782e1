#include "app/App.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "screens/scenes/GameScenes.h"

namespace app {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

std::filesystem::path ChooseDataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    return engine::DefaultDataFolder();
}

// Saves the settings when the game goes to the background or quits, so that
// killing the process later loses nothing.
class SaveOnPauseAndQuit : public engine::Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) engine::PlayerPrefs::SaveIfDirty();
    }
    void OnApplicationQuit() override { engine::PlayerPrefs::SaveIfDirty(); }
};

int RunHeadless(engine::World& world, const Options& options) {
    const long frames = options.frames.value_or(-1);
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested() && !g_interrupted; ++i) {
        world.Step(1.0f / 60.0f);
    }
    return 0;
}

}  // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!options.contentDir.empty()) engine::Resources::SetRoot(options.contentDir);
    const std::filesystem::path dataFolder = ChooseDataFolder(options);
    if (dataFolder.empty()) {
        std::fprintf(stderr, "tessaly: no folder for saved data; pass --data-dir DIR\n");
        return 1;
    }
    if (auto ec = engine::CreateFolderIfMissing(dataFolder)) {
        std::fprintf(stderr, "tessaly: cannot use data folder %s: %s\n", dataFolder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Log::Info("Data folder: " + dataFolder.string());

    engine::SettingsStore store(
        std::make_unique<engine::FileSettingsBackend>(dataFolder / "settings.txt"));
    engine::PlayerPrefs::Use(&store);

    int code = 0;
    {
        engine::World world;
        screens::RegisterGameScenes(world);
        engine::GameObject* keeper = world.CreateGameObject("AppServices");
        keeper->AddComponent<SaveOnPauseAndQuit>();
        world.DontDestroyOnLoad(keeper);
        world.LoadSceneNow(screens::FirstScene());

        code = RunHeadless(world, options);
        world.Quit();
    }
    engine::PlayerPrefs::Use(nullptr);
    if (!store.SaveIfDirty()) code = code ? code : 1;
    return code;
}

}  // namespace app
