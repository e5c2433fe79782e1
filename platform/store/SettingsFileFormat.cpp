/*
 * Turns a set of settings into checksummed text and back. Encode writes a header, one line for
 * each value and a checksum over all of it. Decode tests the header, then the checksum, and only
 * then reads entries, so values come only from text that matches its checksum. Blanks part the
 * fields and line ends part the entries, which is why neither may stand raw inside a key or text.
 * The first helper to report a problem ends decoding, and no values are returned.
 */
#include "platform/store/SettingsFileFormat.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kMagic = "tessaly-settings ";
constexpr std::string_view kChecksumPrefix = "checksum ";
// Must equal the width ChecksumLine prints, since CheckChecksum tests the length of the last line
// with it.
constexpr size_t kChecksumDigits = 8;

// The running value is passed back in for each piece, so the split does not affect the result.
uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed large inputs in pieces.
    while (!bytes.empty()) {
        size_t piece = std::min<size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<uint32_t>(crc);
}

std::string ChecksumLine(std::string_view body) {
    char buffer[32];
    // Zero padding keeps the width fixed: 0x1a2b is written as "00001a2b".
    std::snprintf(buffer, sizeof buffer, "%08x", Crc32(body));
    return std::string(kChecksumPrefix) + buffer + "\n";
}

// to_chars ignores the locale, so the decimal sign is a point everywhere, and writes the shortest
// text that reads back as the same float: 0.1f gives "0.1".
std::string FormatFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Succeeds only if the number takes up the whole text: "12" passes, while "12a", " 12", "+12" and
// an empty text fail. A number out of range for T fails through ec.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes an unsigned char on purpose: where char is signed, UTF-8 bytes from 0x80 up would be
// negative and count as below 0x20.
bool NeedsHexEscape(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

SettingsLoadResult Fail(std::string reason) {
    return {{}, SettingsStatus::Failure(std::move(reason))};
}

// Splits off the first line (without its '\n'); false when no line end is left.
bool TakeLine(std::string_view& rest, std::string_view& line) {
    size_t end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

// Returns the reason for refusal, or nothing when the header is good. The version is tested before
// the checksum, so a file of another version is reported as such, whatever its last line looks
// like.
std::optional<std::string> CheckHeader(std::string_view header) {
    if (header.substr(0, kMagic.size()) != kMagic) return "not a settings file";
    // The match above proves that the header is at least this long, so substr cannot throw.
    std::string_view versionText = header.substr(kMagic.size());
    int version = 0;
    if (!ParseWhole(versionText, version)) return "unreadable version";
    if (version != SettingsFileFormat::kVersion) {
        return "unknown version " + std::string(versionText);
    }
    return std::nullopt;
}

// Needs content that is not empty and has passed CheckHeader. On success body is everything before
// the checksum line, including the line end that closes it.
std::optional<std::string> CheckChecksum(std::string_view content, std::string_view& body) {
    if (content.back() != '\n') return "truncated (no final line end)";
    // Starts the search before the final line end, to find the one that closes the line above. For
    // "a\nb\n" (size 4) it starts at 2 and finds 1, so the last line starts at 2 and is "b".
    size_t lastStart = content.find_last_of('\n', content.size() - 2);
    lastStart = lastStart == std::string_view::npos ? 0 : lastStart + 1;
    std::string_view last = content.substr(lastStart, content.size() - 1 - lastStart);
    if (last.substr(0, kChecksumPrefix.size()) != kChecksumPrefix ||
        last.size() != kChecksumPrefix.size() + kChecksumDigits) {
        return "missing checksum line";
    }
    body = content.substr(0, lastStart);
    std::string expected = ChecksumLine(body);
    // The last line was cut without its line end, so the one ChecksumLine adds is left out. The
    // comparison is exact: upper-case digits do not match.
    if (expected.compare(0, expected.size() - 1, last) != 0) return "checksum mismatch";
    return std::nullopt;
}

// Sets out only on success. An unknown type letter is an error, so an entry is never skipped
// silently.
bool DecodeValue(char type, std::string_view text, SettingsValue& out) {
    switch (type) {
        case 'i': {
            int32_t number = 0;
            if (!ParseWhole(text, number)) return false;
            out = number;
            return true;
        }
        case 'f': {
            float number = 0;
            if (!ParseWhole(text, number)) return false;
            out = number;
            return true;
        }
        case 's': {
            std::string raw;
            if (!SettingsFileFormat::UnescapeField(text, raw)) return false;
            out = std::move(raw);
            return true;
        }
    }
    return false;
}

// For "i volume 7" the blank after the key is at 8, so the key is the 6 characters from 2 and the
// value starts at 9. The shortest entry has 3 characters: "s" and two blanks, an empty text under
// an empty key.
std::optional<std::string> DecodeEntry(std::string_view line, SettingsValues& values) {
    if (line.size() < 3 || line[1] != ' ') return "malformed entry";
    size_t keyEnd = line.find(' ', 2);
    if (keyEnd == std::string_view::npos) return "entry without value";
    std::string key;
    if (!SettingsFileFormat::UnescapeField(line.substr(2, keyEnd - 2), key)) return "bad key";
    SettingsValue value;
    if (!DecodeValue(line[0], line.substr(keyEnd + 1), value)) return "bad value";
    // emplace leaves the first value in place and reports false, which refuses the file instead of
    // choosing between two values.
    if (!values.emplace(std::move(key), std::move(value)).second) return "duplicate key";
    return std::nullopt;
}

}  // namespace

// The text "a b" becomes "a\sb". Bytes from 0x80 up pass unchanged, so UTF-8 stays readable. Each
// new escape here needs its counterpart in UnescapeField, or saved files would no longer load.
std::string SettingsFileFormat::EscapeField(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                continue;
            case ' ':
                out += "\\s";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
        }
        if (NeedsHexEscape(byte)) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
            out += buffer;
            continue;
        }
        out += c;
    }
    return out;
}

// Reverses EscapeField but also takes hex escapes it would not write, such as "\x41" for "A".
// After a failure out may hold part of the text and must not be used.
bool SettingsFileFormat::UnescapeField(std::string_view escaped, std::string& out) {
    out.clear();
    for (size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // EscapeField never leaves these bytes raw. This also refuses a text with a blank in it,
        // since DecodeEntry passes on everything after the key.
        if (c == ' ' || NeedsHexEscape(static_cast<unsigned char>(c))) return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == escaped.size()) return false;
        // Each continue goes on with the loop over the text, so only the hex case reaches the code
        // below the switch.
        switch (escaped[i]) {
            case '\\':
                out += '\\';
                continue;
            case 's':
                out += ' ';
                continue;
            case 'n':
                out += '\n';
                continue;
            case 'r':
                out += '\r';
                continue;
            case 't':
                out += '\t';
                continue;
            case 'x':
                break;
            default:
                return false;
        }
        // The bounds tests make a cut-off escape count as a bad digit. "\x1b" gives 1 and 11, so
        // the byte is 1 * 16 + 11 = 27; i then skips both digits.
        int high = i + 1 < escaped.size() ? HexDigit(escaped[i + 1]) : -1;
        int low = i + 2 < escaped.size() ? HexDigit(escaped[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// The type letter comes from what the value holds, so a number stored as text comes back as text.
// The checksum is taken last, over the finished header and entries.
std::string SettingsFileFormat::Encode(const SettingsValues& values) {
    std::string body = std::string(kMagic) + std::to_string(kVersion) + "\n";
    for (const auto& [key, value] : values) {
        std::string field = EscapeField(key);
        if (const auto* number = std::get_if<int32_t>(&value)) {
            body += "i " + field + " " + std::to_string(*number) + "\n";
        } else if (const auto* real = std::get_if<float>(&value)) {
            body += "f " + field + " " + FormatFloat(*real) + "\n";
        } else {
            body += "s " + field + " " + EscapeField(std::get<std::string>(value)) + "\n";
        }
    }
    return body + ChecksumLine(body);
}

SettingsLoadResult SettingsFileFormat::Decode(std::string_view content) {
    if (content.empty()) return Fail("empty file");
    std::string_view rest = content;
    std::string_view header;
    if (!TakeLine(rest, header)) return Fail("truncated header");
    if (auto error = CheckHeader(header)) return Fail(*error);
    std::string_view body;
    if (auto error = CheckChecksum(content, body)) return Fail(*error);

    SettingsValues values;
    // CheckHeader has accepted the first line, so it cannot be the checksum line, and body holds
    // at least the header and its line end.
    std::string_view entries = body.substr(header.size() + 1);
    std::string_view line;
    for (int lineNumber = 2; TakeLine(entries, line); ++lineNumber) {
        if (auto error = DecodeEntry(line, values)) {
            return Fail("line " + std::to_string(lineNumber) + ": " + *error);
        }
    }
    return {std::move(values), SettingsStatus::Success()};
}

}  // namespace engine
