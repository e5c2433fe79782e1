#include "platform/text/SplitText.h"

#include <algorithm>

namespace engine {

size_t SplitText::CountPieces(std::string_view text, char separator) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

std::vector<std::string_view> SplitText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(CountPieces(text, separator));
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::vector<std::string_view>> SplitText::SplitAtMost(std::string_view text,
                                                                   char separator,
                                                                   size_t maxPieces) {
    if (CountPieces(text, separator) > maxPieces) return std::nullopt;
    return Split(text, separator);
}

}  // namespace engine
