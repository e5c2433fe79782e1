#pragma once
// The word-selection scene, built in code: "WordSelect", a board of word
// items under a target rectangle with the drag curve and the older
// selection line over it.
#include "platform/engine/SceneTable.h"

namespace word_select {

engine::SceneTable Scenes();

}  // namespace word_select
