/*
 * Draws 128 random bits, fixes the few that mark the kind of UUID, and writes them as lower-case
 * hex in groups of 8-4-4-4-12.
 */
#include "platform/device/Uuid.h"

#include <random>

namespace engine {
namespace {

// Writes the lowest `digits` hex digits, highest first, and ignores anything above them: 0x12345
// with 4 digits gives "2345". Callers therefore shift but need not mask.
void AppendHex(std::string& out, uint64_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i)
        out.push_back(kHex[(value >> (4 * i)) & 0xF]);
}

}  // namespace

std::string UuidText(uint64_t mostSignificant, uint64_t leastSignificant) {
    std::string text;
    text.reserve(36);
    AppendHex(text, mostSignificant >> 32, 8);
    text.push_back('-');
    AppendHex(text, mostSignificant >> 16, 4);
    text.push_back('-');
    AppendHex(text, mostSignificant, 4);
    text.push_back('-');
    AppendHex(text, leastSignificant >> 48, 4);
    text.push_back('-');
    AppendHex(text, leastSignificant, 12);
    return text;
}

std::string RandomUuidText() {
    std::random_device source;
    auto draw64 = [&source] {
        // random_device yields an unsigned int, 32 bits here, so two draws fill one 64-bit half.
        return (static_cast<uint64_t>(source()) << 32) | static_cast<uint64_t>(source());
    };
    // Clears the top digit of the third group before setting it, so that group always starts with
    // 4.
    uint64_t most = (draw64() & ~uint64_t{0xF000}) | uint64_t{0x4000};             // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    uint64_t least = (draw64() & ~(uint64_t{0x3} << 62)) | (uint64_t{0x2} << 62);  // IETF variant
    return UuidText(most, least);
}

}  // namespace engine
