/*
 * Gives the labels a shared wait for the configuration and null-tolerant access to objects by id.
 * WhenConfigReady() either runs the work before it returns or hands it to WaitForConfig(), so
 * callers must not count on the work being done when the call comes back.
 */
#include "screens/labels/LabelKit.h"

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"
#include "state/config/GameConfig.h"

namespace label_kit {

bool ConfigReady() {
    return !GameConfig::Instance || GameConfig::Instance->Ready;
}

namespace {

// `work` is taken by value so that it lives in the coroutine across the frames it waits.
engine::Routine WaitForConfig(std::function<void()> work) {
    while (!ConfigReady())
        co_await engine::NextFrame();
    work();
}

}  // namespace

void WhenConfigReady(engine::Component& label, std::function<void()> work) {
    if (ConfigReady()) {
        work();
        return;
    }
    label.StartCoroutine(WaitForConfig(std::move(work)));
}

void Write(engine::World& world, engine::ObjectId label, const std::string& text) {
    engine::GameObject* object = world.Get(label);
    if (auto* t = object ? object->GetComponent<engine::ui::Text>() : nullptr) t->text = text;
}

void Show(engine::World& world, engine::ObjectId object, bool shown) {
    if (engine::GameObject* o = world.Get(object)) {
        // Compares the object's own flag, so a hidden parent does not matter.
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}

std::string Number(float value) {
    return engine::NumberText::ToText(value);
}

}  // namespace label_kit
