#pragma once
// What the popups share about their scene references, which are object ids:
// the parts of an object that may be gone (its transform, text, image,
// canvas group, button), writing a text and switching an object. Every call
// does nothing (or answers null) when the object or its part is gone.
#include <functional>
#include <string>

#include "platform/engine/ObjectId.h"
#include "platform/engine/World.h"

namespace engine {
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace popup_kit {

engine::GameObject* Object(engine::World& world, engine::ObjectId id);
engine::Transform* Rect(engine::World& world, engine::ObjectId id);
engine::ui::Text* TextOf(engine::World& world, engine::ObjectId id);
engine::ui::Image* ImageOf(engine::World& world, engine::ObjectId id);
engine::ui::CanvasGroup* GroupOf(engine::World& world, engine::ObjectId id);
engine::ui::Button* ButtonOf(engine::World& world, engine::ObjectId id);

// A callback for later (a tween's end) that runs `call` on `self` only while
// that component still exists.
template <class T, class F>
std::function<void()> WhileAlive(T* self, F call) {
    const uint64_t serial = self->serial();
    return [serial, call = std::move(call)] {
        engine::World* world = engine::World::Current();
        if (T* component = world ? world->ResolveComponent<T>(serial) : nullptr) call(*component);
    };
}

void Write(engine::World& world, engine::ObjectId label, const std::string& text);
void Show(engine::World& world, engine::ObjectId object, bool shown);

}  // namespace popup_kit
