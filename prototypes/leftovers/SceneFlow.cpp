/*
 * Moves between scenes by button, by timer or behind a loading screen. LoadLevel starts the load
 * and hands the operation to Follow, a coroutine that copies its progress to the slider and the
 * label once a frame until it is done.
 */
#include "prototypes/leftovers/SceneFlow.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace leftovers {

float LoadingManager::Shown(float progress) {
    // A progress of 0.45 gives 0.5, shown as 50%, and from 0.9 up the clamp holds it at 1.
    return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

std::string LoadingManager::PercentText(float shown) {
    return std::to_string(engine::Mathf::RoundToInt(shown * 100)) + "%";
}

void LoadingManager::LoadLevel(const std::string& sceneName) {
    auto op = world().LoadSceneAsync(sceneName);
    // Without an operation the loading screen is left as it is, since nothing would follow it.
    if (!op) return;
    if (engine::GameObject* screen = world().Get(loadingScreen)) screen->SetActive(true);
    StartCoroutine(Follow(std::move(op)));
}

engine::Routine LoadingManager::Follow(std::shared_ptr<engine::AsyncOperation> op) {
    while (!op->isDone) {
        const float p = Shown(op->progress);
        // Looked up anew each frame, so a slider or label that has gone is skipped.
        engine::GameObject* s = world().Get(sliderLoading);
        if (auto* slider = s ? s->GetComponent<engine::ui::Slider>() : nullptr) slider->SetValue(p);
        engine::GameObject* t = world().Get(progressText);
        if (auto* label = t ? t->GetComponent<engine::ui::Text>() : nullptr)
            label->text = PercentText(p);
        co_await engine::NextFrame();
    }
}

void LoadingManager::QuitApp() {
    engine::Application::Quit();
}

void Change_scene::Start() {
    StartCoroutine(Wait());
}

engine::Routine Change_scene::Wait() {
    co_await engine::WaitForSeconds(4);
    world().LoadScene("Menu");
}

void Press_Start::click() {
    world().LoadScene("test_Scene");
}

}  // namespace leftovers
