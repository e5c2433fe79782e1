#pragma once
// How a tween plays its second and later loops.
#include <string_view>

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run backwards, from the end value to the start value
    Incremental,  // every loop goes on from where the last one ended by the same change
};

// The type's name ("Restart", "Yoyo", "Incremental").
constexpr std::string_view LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
        case LoopType::Incremental:
            return "Incremental";
    }
    return "?";
}

}  // namespace engine
