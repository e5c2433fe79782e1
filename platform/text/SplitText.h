#pragma once
// Cutting stored texts at a separator, keeping empty pieces ("a,,b" is three
// pieces, "" is one empty piece). The bounded form counts the pieces before it
// makes any of them, so that a damaged or hostile text of many separators
// costs no memory.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class SplitText {
  public:
    // The number of pieces: one more than the separators.
    static size_t CountPieces(std::string_view text, char separator);
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // Nothing when the text has more than `maxPieces` pieces.
    static std::optional<std::vector<std::string_view>> SplitAtMost(std::string_view text,
                                                                   char separator,
                                                                   size_t maxPieces);
};

}  // namespace engine
