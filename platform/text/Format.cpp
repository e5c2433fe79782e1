/*
 * Expands placeholders in one pass from left to right, copying whatever is not a valid
 * placeholder. Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "platform/text/Format.h"

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// At `pos` a "{d}" placeholder with one digit: its index, or -1.
int PlaceholderAt(std::string_view format, size_t pos) {
    if (pos + 2 >= format.size()) return -1;
    if (!IsDigit(format[pos + 1]) || format[pos + 2] != '}') return -1;
    return format[pos + 1] - '0';
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t pos = 0; pos < format.size(); ++pos) {
        const char c = format[pos];
        // Pairs are taken first: "{{0}}" gives "{0}", while "{{{0}" gives one brace and then the
        // argument.
        const bool doubled = pos + 1 < format.size() && format[pos + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            ++pos;
            continue;
        }
        const int index = c == '{' ? PlaceholderAt(format, pos) : -1;
        if (index < 0 || static_cast<size_t>(index) >= args.size()) {
            out.push_back(c);
            continue;
        }
        out += args[static_cast<size_t>(index)];
        // Together with the loop's own step this passes the three characters of "{0}".
        pos += 2;
    }
    return out;
}

}  // namespace engine
