/*
 * Turns UTF-8 bytes into code points and back. Reading goes through DecodeNext, which asks Lead
 * how many bytes follow and which second bytes are legal; validating, counting, cutting and
 * splitting are loops around it that carry one byte position forward. Writing goes through Append,
 * which both Encode overloads, Substring and Split rely on. No state is kept between calls.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

struct LeadInfo {
    int continuations;  // bytes that follow the lead byte
    uint8_t secondMin;  // allowed range of the first continuation byte
    uint8_t secondMax;  // (narrower for E0, ED, F0 and F4)
    char32_t initial;   // payload bits of the lead byte
};

// Returns false, with info untouched, for bytes that cannot start a multi-byte sequence:
// continuation bytes 80..BF, C0 and C1 (which could begin only overlong forms) and F5..FF. ASCII
// also gives false, so the caller must handle it first.
bool Lead(uint8_t byte, LeadInfo& info) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        info = {1, 0x80, 0xBF, static_cast<char32_t>(byte & 0x1F)};
        return true;
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        const uint8_t lo = byte == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        const uint8_t hi = byte == 0xED ? 0x9F : 0xBF;  // no surrogates
        info = {2, lo, hi, static_cast<char32_t>(byte & 0x0F)};
        return true;
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        const uint8_t lo = byte == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        const uint8_t hi = byte == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
        info = {3, lo, hi, static_cast<char32_t>(byte & 0x07)};
        return true;
    }
    return false;
}

}  // namespace

// Consumes at least one byte whenever pos is inside the text, which is what makes the callers'
// loops end. For E2 82 AC the value starts as 0x2, becomes 0x82 after the second byte and 0x20AC
// after the third.
char32_t Utf8::DecodeNext(std::string_view text, size_t& pos) {
    if (pos >= text.size()) {
        pos = text.size();
        return kReplacement;
    }
    const auto lead = static_cast<uint8_t>(text[pos++]);
    if (lead < 0x80) return lead;
    LeadInfo info{};
    if (!Lead(lead, info)) return kReplacement;
    char32_t codePoint = info.initial;
    for (int i = 0; i < info.continuations; ++i) {
        // A sequence cut off by the end of the text counts as one replacement, with pos already at
        // the end.
        if (pos >= text.size()) return kReplacement;
        const auto byte = static_cast<uint8_t>(text[pos]);
        const uint8_t lo = i == 0 ? info.secondMin : 0x80;
        const uint8_t hi = i == 0 ? info.secondMax : 0xBF;
        // The offending byte is not consumed: it may start the next sequence.
        if (byte < lo || byte > hi) return kReplacement;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++pos;
    }
    return codePoint;
}

bool Utf8::IsValid(std::string_view text) {
    static constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (DecodeNext(text, pos) != kReplacement) continue;
        // U+FFFD written out in the text is well-formed; any other way to it is not.
        if (text.substr(start, pos - start) != kEncodedReplacement) return false;
    }
    return true;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // An upper bound: a code point takes at least one byte.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size())
        out.push_back(DecodeNext(text, pos));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so a bad value is written as the three bytes EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    // A lower bound, exact for ASCII; longer code points may make the string grow.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        Append(out, cp);
    return out;
}

// Equals the number of entries Split gives for the same text, replacements included.
size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        DecodeNext(text, pos);
        ++count;
    }
    return count;
}

// Decodes and encodes again instead of copying bytes, which is what repairs ill-formed input. For
// "aéb" with start 1 and length 1, the first loop skips one byte and the second takes the two
// bytes of é.
std::string Utf8::Substring(std::string_view text, size_t start, size_t length) {
    std::string out;
    size_t pos = 0;
    for (size_t index = 0; pos < text.size() && index < start; ++index)
        DecodeNext(text, pos);
    for (size_t taken = 0; pos < text.size() && taken < length; ++taken) {
        Append(out, DecodeNext(text, pos));
    }
    return out;
}

std::vector<std::string> Utf8::Split(std::string_view text) {
    std::vector<std::string> letters;
    size_t pos = 0;
    while (pos < text.size())
        letters.push_back(Encode(DecodeNext(text, pos)));
    return letters;
}

}  // namespace engine
