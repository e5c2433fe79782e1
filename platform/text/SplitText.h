#pragma once
// Splits a text at every occurrence of one separator byte, keeping empty
// pieces: "a,,b" gives "a", "", "b"; the empty text gives one empty piece.
// The pieces view the given text, which must outlive them.
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace engine
