#pragma once
// Parsing untrusted text as one JSON object. Nothing throws: text that does
// not parse, is not an object, or nests deeper than `maxDepth` gives nothing.
// The depth is checked while parsing, so that nothing later (printing,
// freeing) recurses without bound over hostile input.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

constexpr int kDefaultJsonDepth = 32;

std::optional<nlohmann::json> ParseJsonObject(std::string_view text,
                                              int maxDepth = kDefaultJsonDepth);

}  // namespace engine
