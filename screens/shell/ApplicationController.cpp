/*
 * Turns application events into calls on the rest of the game. Each frame the back key is offered
 * first to the open popup and then to the presented scene state, unless a recent scene switch has
 * locked it. Going to the background schedules reminders; coming back cancels them and may show an
 * ad. Scene switches arrive through the scene manager's event, which Start subscribes to, so that
 * manager's instance must exist by then.
 */
#include "screens/shell/ApplicationController.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/ButtonInterfaces.h"
#include "services/ads/IAdPolicy.h"
#include "services/reminders/IReminders.h"
#include "state/config/GameConfig.h"

void ApplicationController::Awake() {
    SingleInstance<ApplicationController>::Awake();
    world().Provide<IApplicationPause>(this);
    // AboutToQuit is static and outlives the world, so a reset action puts it back. The static
    // local makes the registration happen once, however many controllers wake up.
    static const bool registered =
        engine::ResetRegistry::Add("ApplicationController", [] { AboutToQuit = false; });
    (void)registered;
    world().Provide<IAdShell>(this);
}

bool ApplicationController::InGame() {
    return ApplicationSceneManager::inGameFlag;
}

void ApplicationController::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->onPresentingSceneChange.Add(this, [this](SceneType source, SceneType destination) {
            onPresentingSceneChangeAction(source, destination);
        });
    }
}

void ApplicationController::OnDestroy() {
    onApplicationQuitAction.Raise();
    SingleInstance<ApplicationController>::OnDestroy();
}

void ApplicationController::Update() {
    HandleBackKey();
}

void ApplicationController::HandleBackKey() {
    if (_disableEscape) return;
    if (!engine::Input::GetKeyDown(engine::kBackKey)) return;
    // A popup gets the key before the level-completed check, so it can still be closed when the
    // scene itself ignores back.
    if (UIViewController::Instance && UIViewController::Instance->TryHidePresendingView()) return;
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    if (!manager || manager->isLevelCompleted) return;
    // A state that does not implement IBack simply ignores the key.
    if (auto* back = dynamic_cast<IBack*>(manager->PresentingSceneFSM())) back->OnBackBtnTap();
}

void ApplicationController::SetDisableEscape(bool value) {
    _disableEscape = value;
    onDisableEscapeValueChanged.Raise();
}

void ApplicationController::EnableEscape() {
    SetDisableEscape(false);
}

void ApplicationController::onPresentingSceneChangeAction(SceneType, SceneType) {
    // Dropping the earlier timer makes the lock count from the latest switch. With switches at 0 s
    // and 0.5 s the key comes back at 1.2 s, not at 0.7 s.
    CancelInvoke("EnableEscape");
    SetDisableEscape(true);
    Invoke("EnableEscape", kEscapeLockSeconds, [this] { EnableEscape(); });
}

void ApplicationController::OnApplicationPause(bool paused) {
    IReminders* reminders = world().Find<IReminders>();
    IAdPolicy* ads = world().Find<IAdPolicy>();
    if (paused) {
        onApplicationPauseAction.Raise();
        // Reminders are sent only once the configuration is ready.
        if (reminders && GameConfig::Instance && GameConfig::Instance->Ready) {
            reminders->SendNotice();
        }
        return;
    }
    if (reminders) reminders->CancelNotification();
    // The mark covers a single pause, so it is cleared on the way back.
    if (applicationPauseByAd) {
        engine::Log::Info("PauseAd:true");
        applicationPauseByAd = false;
    } else {
        engine::Log::Info("PauseAd:false");
        engine::Log::Info("PauseAd:" + std::to_string(pauseCnt));
        // The first return shows no ad, as the count is still 0; from the second on one may be
        // tried. Returns from the game's own pauses raise the count as well.
        if (pauseCnt >= 1 && ads) ads->TryShowPauseAD();
    }
    ++pauseCnt;
    if (ads) ads->ResetBannerPosition();
}

void ApplicationController::OnApplicationQuit() {
    AboutToQuit = true;
    // Quitting leaves the game as going to the background does (closing the
    // desktop window comes with no pause first).
    IReminders* reminders = world().Find<IReminders>();
    if (reminders && GameConfig::Instance && GameConfig::Instance->Ready) reminders->SendNotice();
}

void ApplicationController::Close() {
    engine::Log::Error("(CLOSE)");
    engine::Application::Quit();
}

void ApplicationController::Cancel() {
    engine::Time::SetTimeScale(1);
    didshow = false;
}
