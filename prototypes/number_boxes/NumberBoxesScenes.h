#pragma once
// The number-boxes scenes, built in code: "Menu" (the first), "Game" and "End".
#include <string>

#include "platform/engine/SceneTable.h"

namespace number_boxes {

engine::SceneTable Scenes();

inline constexpr int kBoxKinds = 6;  // boxes number 1 to 6
// The template of the box with number n ("NumberBoxes/Box3").
std::string BoxTemplate(int n);

}  // namespace number_boxes
