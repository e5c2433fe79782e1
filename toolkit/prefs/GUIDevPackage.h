#pragma once
// A marker component of the kit with no fields and no behaviour.
#include "platform/engine/Component.h"

namespace GUI::DevPackage {
class GUIDevPackage : public engine::Component {};
}  // namespace GUI::DevPackage
