/*
 * Splits text into code points and gives each the innermost open colour, kept on top of a stack.
 * Parse walks the bytes once: a valid opening tag pushes a colour, a closing tag pops one, and
 * everything else is decoded as a code point. OpenTag cuts out the tag's value and leaves judging
 * it to ParseHexColor.
 */
#include "platform/ui/RichText.h"

#include "platform/text/Utf8.h"

namespace engine::ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tries an opening colour tag at `pos`; on success returns its colour and
// moves `pos` past it.
std::optional<Color> OpenTag(std::string_view text, size_t& pos) {
    constexpr std::string_view kOpen = "<color=";
    if (text.substr(pos, kOpen.size()) != kOpen) return std::nullopt;
    const size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(pos + kOpen.size(), end - pos - kOpen.size());
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    const auto color = RichText::ParseHexColor(value);
    // pos moves only on success, so after a failure Parse decodes the '<' as ordinary text.
    if (color) pos = end + 1;
    return color;
}

}  // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); i += 2) {
        const int hi = HexDigit(value[i]);
        const int lo = HexDigit(value[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, about 0.502. With six digits parts[3] keeps its 1, which is
        // opaque.
        parts[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

StyledText RichText::Parse(std::string_view text, bool richText) {
    StyledText out;
    std::vector<Color> open;
    constexpr std::string_view kClose = "</color>";
    size_t pos = 0;
    while (pos < text.size()) {
        if (richText && text[pos] == '<') {
            if (auto color = OpenTag(text, pos)) {
                open.push_back(*color);
                continue;
            }
            // With no colour open, a closing tag falls through and is kept as text.
            if (!open.empty() && text.substr(pos, kClose.size()) == kClose) {
                open.pop_back();
                pos += kClose.size();
                continue;
            }
        }
        // Both vectors grow together, so colors[i] belongs to chars[i].
        out.chars.push_back(Utf8::DecodeNext(text, pos));
        out.colors.push_back(open.empty() ? std::nullopt : std::optional<Color>(open.back()));
    }
    return out;
}

}  // namespace engine::ui
