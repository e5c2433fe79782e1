#include "screens/scenes/GameScenes.h"

#include "platform/engine/Log.h"
#include "state/config/GameConfig.h"

namespace screens {
namespace {

// Start-up until the loading screen exists: fetches the configuration, counts
// the fetch and the player-data pull, and opens the main scene once both have
// come in and the configuration is parsed.
class StartupLoader : public engine::Component {
public:
    void Start() override {
        GameConfig* config = GameConfig::Instance;
        if (!config) {
            engine::Log::Error("Start-up: no configuration object");
            world().LoadScene(kMainScene);
            return;
        }
        GameConfig::AddLoadingCompleteFlag = [this] { ++completeflag_; };
        // No player-data sync yet: the pull counts as done at once.
        GameConfig::PullPlayerData = [this](bool) { ++completeflag_; };
        config->onInitCompleted.Add(this, [this] { initDone_ = true; });
        config->TryFetchConfigFileWithInit();
    }
    void Update() override {
        if (loading_ || completeflag_ < 2 || !initDone_) return;
        loading_ = true;
        engine::Log::Info("Start-up: configuration ready, opening the main scene");
        world().LoadScene(kMainScene);
    }
    void OnDestroy() override {
        GameConfig::AddLoadingCompleteFlag = nullptr;
        GameConfig::PullPlayerData = nullptr;
    }

private:
    int completeflag_ = 0;
    bool initDone_ = false;
    bool loading_ = false;
};

}  // namespace

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(kLoadingScene, [](engine::World& w) {
        engine::GameObject* config = w.CreateGameObject("GameConfig");
        config->AddComponent<GameConfig>();
        // The configuration is read for the whole run.
        w.DontDestroyOnLoad(config);
        w.CreateUIObject("Loading")->AddComponent<StartupLoader>();
    });
    world.RegisterScene(kMainScene, [](engine::World& w) { w.CreateUIObject("Main"); });
}

const char* FirstScene() { return kLoadingScene; }

}  // namespace screens
