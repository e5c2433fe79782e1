#pragma once
// The values a settings store holds: one 32-bit integer, float or byte string per key.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingsValue = std::variant<int32_t, float, std::string>;
// Ordered by key (so files are stable); looked up by string_view without copies.
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

}  // namespace engine
