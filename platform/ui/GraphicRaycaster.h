#pragma once
// Lets the pointer hit the elements of a canvas. A root canvas, or a
// nested canvas with its own sorting, takes pointer events only while an
// enabled GraphicRaycaster sits on its object; without one its elements are
// drawn but neither hit nor in the way.
#include "platform/engine/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui
