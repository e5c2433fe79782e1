#pragma once
// Clips the elements below this object to its rect (the rect's bounding
// box on screen); the pointer outside the rect does not hit them either.
#include "platform/engine/Component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
