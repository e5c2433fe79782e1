#pragma once
// What the screens' labels share: the configuration is "ready" once it has
// been parsed (or when there is no configuration object, whose built-in
// values ConfigAccess then gives); work that runs at once when it is ready,
// or else in a routine of the label that waits for it one frame at a time
// (so a label on an object that is switched off still follows changes made
// meanwhile once the configuration is in); and
// writing a text or switching an object by its id, which does nothing when
// the object or its text is gone.
#include <functional>
#include <string>

#include "platform/engine/ObjectId.h"

namespace engine {
class Component;
class World;
}

namespace label_kit {

bool ConfigReady();
void WhenConfigReady(engine::Component& label, std::function<void()> work);
void Write(engine::World& world, engine::ObjectId label, const std::string& text);
void Show(engine::World& world, engine::ObjectId object, bool shown);
// A number as the labels show it: whole values without a decimal part, a half
// with one decimal digit (12.5).
std::string Number(float value);

}  // namespace label_kit
