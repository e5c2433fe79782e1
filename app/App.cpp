#include "app/App.h"
#include "app/GameLog.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/RemindersReport.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/device/ILinkOpener.h"
#include "platform/device/LinkRecorder.h"
#include "platform/device/Screen.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/res/Resources.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "prototypes/catalog/Prototypes.h"
#include "screens/scenes/GameScenes.h"
#include "services/sync/FacebookModel.h"
#include "state/app/BoardSetting.h"
#include "state/app/SoundManager.h"
#include "state/config/GameConfig.h"
#include "state/data/WordDictionary.h"

namespace app {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
    g_interrupted = 1;
}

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

// The simulated ad network's behaviour: TESSALY_AD_NETWORK, else the
// settings key "ad_network", else the defaults (see AdNetworkSettings.h).
engine::ads::AdNetworkSettings AdNetworkSettingsFromEnvironment() {
    using engine::ads::AdNetworkSettings;
    const char* variable = std::getenv(AdNetworkSettings::kEnvironmentVariable);
    const std::string text = variable ? std::string(variable)
                                      : engine::PlayerPrefs::GetString(AdNetworkSettings::kSettingsKey);
    std::vector<std::string> problems;
    AdNetworkSettings settings = AdNetworkSettings::Parse(text, &problems);
    for (const std::string& problem : problems)
        engine::Log::Warning("Ad network: ignored setting '" + problem + "'");
    engine::Log::Info("Ad network (simulated): " + settings.Describe());
    return settings;
}

constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.12f, 1};

bool WriteScreenshot(engine::World& world, const std::string& path) {
    if (!engine::ui::RenderFrameToPng(world, engine::Screen::width(), engine::Screen::height(),
                                      path, kBackdrop)) {
        engine::Log::Error("Could not write the screenshot " + path);
        return false;
    }
    engine::Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace

void WaitForWorkersAtFrameEnd(engine::World& world) {
    world.AddHook(engine::FramePhase::Render, [] {
        if (WordDictionary::Instance) WordDictionary::Instance->JoinWorker();
    });
}

namespace {

// Headless frames run as fast as they can on a stepped clock, so that the
// loading screen's 3 s for the configuration and the player-data pull would
// pass in a few milliseconds. While it is up, each frame lets a little real
// time pass (3 s of game time take at least 0.2 s), so that a server on this
// machine or nearby can answer in time.
constexpr auto kLoadingFrameRealTime = std::chrono::milliseconds(1);

int RunHeadless(engine::World& world, const Options& options) {
    engine::ScriptedInput script;
    engine::InputPump pump(world, &script);
    WaitForWorkersAtFrameEnd(world);
    const long frames = options.frames.value_or(-1);
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested() && !g_interrupted; ++i) {
        world.Step(1.0f / 60.0f);
        if (world.activeSceneName() == screens::kLoadingScene) {
            std::this_thread::sleep_for(kLoadingFrameRealTime);
        }
    }
    if (!options.screenshot.empty() && !WriteScreenshot(world, options.screenshot)) return 1;
    return 0;
}

// Headless runs draw nothing but the screenshot; the window draws every frame
// that changes. A frame that would show the same as the last one is neither
// drawn nor presented, and the loop then sleeps until input arrives or the next
// frame is due (the world still steps every frame).
int RunWindow(engine::World& world, engine::SdlRenderer* renderer, const Options& options) {
    renderer->SetSkipUnchangedFrames(true);
    engine::SdlInputSource input(renderer->Window());
    engine::InputPump pump(world, &input);
    engine::ui::UiRenderer ui(*renderer);
    engine::FrameClock clock;
    pump.onResumed = [&clock] { clock.Resumed(); };
    const long frames = options.frames.value_or(-1);
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested() && !g_interrupted; ++i) {
        const auto frameStart = std::chrono::steady_clock::now();
        world.Step(clock.NextDelta());
        const engine::Vector2 size = renderer->DrawableSize();
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        engine::Screen::SetSize(w, h);
        ui.RenderFrame(world, w, h, kBackdrop);
        // Pace the loop to the target frame rate; a paused game idles.
        const int fps = world.paused() ? 10
                                       : (engine::Application::targetFrameRate > 0
                                              ? engine::Application::targetFrameRate
                                              : 60);
        const auto budget = std::chrono::microseconds(1'000'000 / fps);
        const auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent >= budget) continue;
        if (renderer->lastFramePresented()) {
            std::this_thread::sleep_for(budget - spent);
        } else {
            // At rest: input wakes the next frame at once.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent);
            engine::SdlInputSource::WaitForEvent(static_cast<int>(left.count()));
        }
    }
    if (!options.screenshot.empty() && !WriteScreenshot(world, options.screenshot)) return 1;
    return 0;
}

// `--prototype list`: the names, one a line.
int ListPrototypes() {
    for (const prototypes::PrototypeInfo& p : prototypes::All())
        std::printf("%-16s %s\n", p.name.c_str(), p.summary.c_str());
    return 0;
}

}  // namespace

int Run(const Options& options) {
    if (options.prototype == "list") return ListPrototypes();
    const prototypes::PrototypeInfo* prototype = nullptr;
    if (!options.prototype.empty()) {
        prototype = prototypes::Find(options.prototype);
        if (!prototype) {
            std::fprintf(stderr,
                         "tessaly: no prototype '%s' (tessaly --prototype list names them)\n",
                         options.prototype.c_str());
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    GameLog log(options.verbose);

    if (!options.contentDir.empty()) engine::Resources::SetRoot(options.contentDir);
    const std::filesystem::path dataFolder = ChooseDataFolder(options);
    if (dataFolder.empty()) {
        std::fprintf(stderr, "tessaly: no folder for saved data; pass --data-dir DIR\n");
        return 1;
    }
    if (options.reminders) {
        engine::LocalNotifications::SetDataFolder(dataFolder);
        std::fputs(RemindersReport(engine::Clock::Now()).c_str(), stdout);
        return 0;
    }
    if (auto ec = engine::CreateFolderIfMissing(dataFolder)) {
        std::fprintf(stderr, "tessaly: cannot use data folder %s: %s\n", dataFolder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    log.UseFolder(dataFolder);
    engine::Log::Info("Data folder: " + dataFolder.string());

    engine::SettingsStore store(
        std::make_unique<engine::FileSettingsBackend>(dataFolder / "settings.txt"));
    engine::PlayerPrefs::Use(&store);
    GameConfig::SetDataFolder(dataFolder);
    engine::AnalyticsSink::SetDataFolder(dataFolder);
    engine::LocalNotifications::SetDataFolder(dataFolder);
    if (!options.configHost.empty()) GameConfig::SetHostOverride(options.configHost);
    if (const std::optional<BoardKind> board = BoardSetting::Parse(options.board)) {
        BoardSetting::Set(*board);
    }
    if (!options.syncHost.empty()) FacebookModel::SetHostOverride(options.syncHost);
    GameConfig::TestMode = DeveloperMode(options, std::getenv("TESSALY_DEVELOPER"));
    if (GameConfig::TestMode)
        engine::Log::Info("Developer mode: the developer panel and keys are on");

    int code = 0;
    {
        // Fonts and the sound device outlive the world whose objects use them.
        engine::FontLibrary fonts;
        engine::ui::UiFonts::Set(&fonts);
        engine::WindowSettings window;
        if (prototype) {
            window.title = "Tessaly: " + prototype->name;
            window.width = prototype->windowWidth;
            window.height = prototype->windowHeight;
            engine::Screen::SetSize(window.width, window.height);
        }
        // The window first: without a display there is nothing more to start.
        std::unique_ptr<engine::SdlRenderer> renderer;
        if (!options.headless) {
            renderer = engine::SdlRenderer::Create(fonts, window);
            if (!renderer) {
                std::fprintf(
                    stderr,
                    "tessaly: cannot open a window (no display?); run with --headless instead\n");
                engine::ui::UiFonts::Set(nullptr);
                engine::PlayerPrefs::Use(nullptr);
                return 1;
            }
            // The scenes are laid out for the window from their first frame.
            const engine::Vector2 size = renderer->DrawableSize();
            engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        }
        std::unique_ptr<engine::IAudioBackend> audio;
        if (options.headless) {
            audio = std::make_unique<engine::HeadlessAudioBackend>();
        } else {
            audio = std::make_unique<engine::SdlAudioBackend>();
        }
        SoundManager::UseBackend(audio.get());
        // The word game's ads come from the simulated ad network, which
        // outlives the world that shows them.
        std::unique_ptr<engine::ads::AdNetwork> adNetwork;
        if (!prototype) {
            adNetwork = std::make_unique<engine::ads::AdNetwork>(AdNetworkSettingsFromEnvironment());
            engine::ads::AdNetwork::Use(adNetwork.get());
        }
        engine::World world;
        // Headless runs open no browser or mail program: the links are kept
        // (and logged) instead.
        engine::LinkRecorder links;
        if (options.headless) world.Provide<engine::ILinkOpener>(&links);
        world.AddHook(engine::FramePhase::EndOfFrame,
                      [&] { audio->Update(world.time().unscaledDeltaTime); });
        world.System<engine::AudioOutput>().Use(audio.get());
        engine::GameObject* keeper = world.CreateGameObject("AppServices");
        keeper->AddComponent<SaveOnPauseAndQuit>();
        world.DontDestroyOnLoad(keeper);
        if (prototype) {
            // A prototype runs alone, on its own scene table.
            world.UseSceneTable(prototype->scenes());
            world.LoadSceneNow(world.sceneTable().entries().front().name);
        } else {
            engine::ads::AdOverlay::Install(world, *adNetwork);
            screens::RegisterGameScenes(world);
            world.LoadSceneNow(screens::FirstScene());
        }

        code = options.headless ? RunHeadless(world, options)
                                : RunWindow(world, renderer.get(), options);
        world.Quit();
    }
    SoundManager::UseBackend(nullptr);
    engine::ui::UiFonts::Set(nullptr);
    engine::PlayerPrefs::Use(nullptr);
    if (!store.SaveIfDirty()) code = code ? code : 1;
    return code;
}

}  // namespace app
