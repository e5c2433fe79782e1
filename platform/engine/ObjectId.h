#pragma once
// A reference to an engine object that stays safe after the object is gone:
// a slot index plus a generation drawn from a process-wide counter, so an id
// never matches a later object, not even one in a later world.
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    uint32_t index = UINT32_MAX;
    uint64_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()(id.generation);
    }
};
