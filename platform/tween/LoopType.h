#pragma once
// How a tween plays its second and later loops.

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run backwards, from the end value to the start value
    Incremental,  // every loop goes on from where the last one ended by the same change
};

}  // namespace engine
