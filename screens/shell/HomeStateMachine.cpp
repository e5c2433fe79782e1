/*
 * Handles a back tap on the home screen, which ends the application after an optional reminder
 * request.
 */
#include "screens/shell/HomeStateMachine.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/reminders/IReminders.h"
#include "state/config/GameConfig.h"

void HomeStateMachine::OnBackBtnTap() {
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    // For 0.6 s after an accepted switch the tap is dropped, so a quick second tap after coming
    // home does not quit.
    if (manager && manager->isChangingScene) return;
    engine::Log::Error("(BACKCLOSE)");
    engine::World* world = engine::World::Current();
    IReminders* reminders = world ? world->Find<IReminders>() : nullptr;
    if (reminders && GameConfig::Instance && GameConfig::Instance->Ready) reminders->SendNotice();
    engine::Application::Quit();
}
