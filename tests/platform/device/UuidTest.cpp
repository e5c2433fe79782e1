/*
 * Checks that two 64-bit halves print as UUID text with leading zeros and lowercase digits, and
 * that random UUIDs have the right form.
 */
#include "platform/device/Uuid.h"

#include <gtest/gtest.h>

#include <regex>

namespace engine {
namespace {

TEST(Uuid, PrintsHalvesAsJavaDoes) {
    EXPECT_EQ(UuidText(0x123e4567e89b42d3ull, 0xa456426614174000ull),
              "123e4567-e89b-42d3-a456-426614174000");
    EXPECT_EQ(UuidText(0, 0), "00000000-0000-0000-0000-000000000000");
    // Sign-widened 32-bit hash codes, as the player id builds them.
    EXPECT_EQ(UuidText(static_cast<uint64_t>(int64_t{-2}), 7),
              "ffffffff-ffff-fffe-0000-000000000007");
}

TEST(Uuid, RandomOnesAreVersion4AndDiffer) {
    // The fixed 4 is the version digit, and 8, 9, a or b is what the variant bits 10 allow in the
    // fourth group.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string first = RandomUuidText();
    std::string second = RandomUuidText();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace engine
