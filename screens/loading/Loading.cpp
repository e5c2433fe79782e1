/*
 * Runs the launch bar as a loop of tweens and timed calls that polls static counters. Start hooks
 * the configuration's init event and begins the fetch, then showProgress alternates a fill and a
 * wait until IsStartupDone holds, and loadToHome chains the two last fills into the scene load.
 * The reports only change counters and never move the bar, so the end of the start-up work is
 * noticed when the current fill step finishes.
 */
#include "screens/loading/Loading.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/config/GameConfig.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

engine::ui::Image* ImageOf(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

// The function-local static makes the registration happen once per process. Awake and both reports
// call this first, so a report that comes before Awake is covered by the reset too.
void Loading::EnsureResetRegistered() {
    static const bool registered = engine::ResetRegistry::Add("Loading", [] {
        currentprogress = 0;
        completeflag = 0;
        initflag = 0;
        configCounted_ = false;
        pullCounted_ = false;
    });
    (void)registered;
}

void Loading::CountConfigurationDone() {
    EnsureResetRegistered();
    if (configCounted_) return;
    configCounted_ = true;
    ++completeflag;
}

void Loading::CountPlayerDataDone() {
    EnsureResetRegistered();
    if (pullCounted_) return;
    pullCounted_ = true;
    ++completeflag;
}

void Loading::Awake() {
    EnsureResetRegistered();
    // Provided in Awake so that the fetch begun in Start already finds somewhere to report.
    world().Provide<ILoadingProgress>(this);
}

void Loading::AddLoadingCompleteFlag(LoadingStep step) {
    if (step == LoadingStep::Configuration) {
        CountConfigurationDone();
    } else {
        CountPlayerDataDone();
    }
}

void Loading::Start() {
    if (engine::ui::Image* image = ImageOf(world(), bgimg)) {
        image->color = engine::Color::white();
        const int last = engine::PlayerPrefs::GetInt(GameData::lastPlayingLevelOrderKey, 1);
        image->SetSpritePath(
            engine::Format("bg/wallpaper{0}", BackgroundControl::bgIdxByLevel(last)));
    }
    GameConfig* config = GameConfig::Instance;
    // Subscribed before the fetch starts, so an init event raised during that call is still
    // counted.
    if (config) config->onInitCompleted.Add(this, [] { ++initflag; });
    GameData::AddGameOpenCount();
    if (config) {
        config->TryFetchConfigFileWithInit();
    } else {
        engine::Log::Error("Loading: no configuration object; the bar waits for it");
    }
    Invoke("showProgress", kStepSeconds, [this] { showProgress(); });
}

void Loading::FillTo(float amount, float seconds, float delay, const char* name,
                     std::function<void()> next) {
    engine::ui::Image* bar = ImageOf(world(), loadingprocess);
    engine::TweenHandle fill =
        bar ? engine::tw::DOFillAmount(bar, amount, seconds) : engine::TweenHandle();
    if (!fill.IsActive()) {
        // No bar to fill: keep the same pace.
        Invoke(name, seconds + delay, std::move(next));
        return;
    }
    if (delay > 0) fill.SetDelay(delay);
    // The tween can outlive this component. Its callback therefore looks the component up by
    // serial and drops `next`, which captures `this`, once the component has gone.
    const uint64_t serial = this->serial();
    fill.OnComplete([serial, next = std::move(next)] {
        engine::World* w = engine::World::Current();
        if (w && w->FindComponentBySerial(serial)) next();
    });
}

void Loading::showProgress() {
    // Sixty steps of 0.2 s bring the bar to full after about 12 s. On a slower start the cap holds
    // it at 1 while the loop goes on polling.
    currentprogress = std::min(1.0f, currentprogress + kStep);
    FillTo(currentprogress, kStepSeconds, 0, "showProgressStepEnd", [this] {
        if (!IsStartupDone()) {
            Invoke("showProgress", kStepSeconds, [this] { showProgress(); });
            return;
        }
        loadToHome();
    });
}

void Loading::loadToHome() {
    const float from = std::clamp(currentprogress, 0.0f, 1.0f);
    // With the bar at 0.4, a draw of 0.7 fills to 0.7 and then to 1. With the bar already full the
    // range shrinks to 1 and both fills aim there.
    const float target = engine::Random::Range(from, 1.0f);
    const float delay = engine::Random::Range(0.0f, kMaxFinalDelay);
    FillTo(target, kFinalFillSeconds, 0, "loadToHomeFirstFill", [this, delay] {
        FillTo(1, kFinalFillSeconds, delay, "loadToHomeLastFill",
               [this] { world().LoadScene(kMainScene); });
    });
}

void Loading::ondownload(float progress) {
    if (engine::ui::Image* bar = ImageOf(world(), loadingprocess)) {
        bar->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    }
}

void Loading::loadToHomeDelay() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToHomeScene();
    }
    if (engine::GameObject* object = world().Get(canvas)) world().Destroy(object);
}
