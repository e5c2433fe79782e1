#include "screens/shell/HomeStateMachine.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/ShellServices.h"
#include "state/config/GameConfig.h"

void HomeStateMachine::OnBackBtnTap() {
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    if (manager && manager->isChangingScene) return;
    engine::Log::Error("(BACKCLOSE)");
    if (GameConfig::Instance && GameConfig::Instance->Ready) {
        ShellServices::Call(ShellServices::SendNotice);
    }
    engine::Application::Quit();
}
