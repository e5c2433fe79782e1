/*
 * Checks conversion between UTF-8 bytes and code points, and the string operations that count in
 * code points instead of bytes. Malformed input is never rejected: it decodes to replacement
 * characters, and the tests fix how many appear for each kind of damage. A table drives Decode,
 * Length and IsValid together so the three cannot disagree. The later tests cover stepping with
 * DecodeNext, encoding, a full round trip of two-byte inputs, and cutting and splitting text.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A one-letter name keeps the expected columns readable.
constexpr char32_t R = Utf8::kReplacement;

struct DecodeCase {
    const char* name;
    // A std::string and not a char pointer, because the NulInside row needs a zero byte in the
    // middle, which would end a C string.
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesToCodePoints) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.expected);
    // A replacement counts as one code point, so Length has to agree with the size of the decoded
    // text even for broken input.
    EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size());
    // Well-formed exactly when nothing had to be replaced.
    EXPECT_EQ(Utf8::IsValid(c.bytes), c.expected.find(R) == std::u32string::npos);
}

// A cut-off sequence whose bytes were good so far gives one replacement: E2 82 at the end is a
// single R. Bytes that can't belong together are replaced one by one: 80 may not follow E0, so E0
// 80 AF gives three. Decoding resumes at the byte that broke the sequence, which is why the z
// after E2 82 survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    testing::Values(DecodeCase{"Empty", "", U""}, DecodeCase{"Ascii", "Level", U"Level"},
                    DecodeCase{"TwoByte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                    DecodeCase{"ThreeByte", "\xD9\x85\xE2\x82\xAC", U"\u0645\u20AC"},
                    DecodeCase{"FourByte", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"Largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"LoneContinuation", "a\x80z", {U'a', R, U'z'}},
                    DecodeCase{"InvalidLeads", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
                    DecodeCase{"OverlongTwoByte", "\xC0\xAF", {R, R}},
                    DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"AboveLargest", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"TruncatedAtEnd", "ab\xE2\x82", {U'a', U'b', R}},
                    DecodeCase{"TruncatedBeforeAscii", "\xE2\x82z", {R, U'z'}},
                    DecodeCase{"TruncatedBeforeLead", "\xF0\x9F\xC3\xA9", {R, U'\u00E9'}},
                    DecodeCase{"NulInside", std::string("a\0b", 3), {U'a', U'\0', U'b'}}),
    [](const auto& test) { return test.param.name; });

// U+FFFD may legally stand in the input, so validity can't be judged by looking for it in decoded
// text. The table above can do that just because none of its rows contains EF BF BD. The second
// string fails for its cut-off EF BF.
TEST(Utf8Test, ReplacementCharacterWrittenOutIsWellFormed) {
    EXPECT_TRUE(Utf8::IsValid("a\xEF\xBF\xBDz"));
    EXPECT_FALSE(Utf8::IsValid("a\xEF\xBF\xBD\xEF\xBFz"));
}

TEST(Utf8Test, DecodeNextStopsAtTheEnd) {
    const std::string text = "\xC3";
    size_t pos = 0;
    EXPECT_EQ(Utf8::DecodeNext(text, pos), R);
    EXPECT_EQ(pos, 1u);
    // At the end there is nothing to read: the replacement comes back and the position stays, so a
    // caller must loop on the position and not on the result.
    EXPECT_EQ(Utf8::DecodeNext(text, pos), R);
    EXPECT_EQ(pos, 1u);
    // A position beyond the end is pulled back to the size of the text, here from 7 to 1.
    size_t past = 7;
    EXPECT_EQ(Utf8::DecodeNext(text, past), R);
    EXPECT_EQ(past, 1u);
}

TEST(Utf8Test, EncodeWritesOnlyWellFormedSequences) {
    EXPECT_EQ(Utf8::Encode(U"a\u00E9\u0645\U0001F600"), "a\xC3\xA9\xD9\x85\xF0\x9F\x98\x80");
    // Surrogates and values above 10FFFF have no UTF-8 form, so the replacement character is
    // written for them.
    EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), "\xEF\xBF\xBD");
}

// Every one- and two-byte input decodes without fault, and its decoding
// survives an encode and decode unchanged.
TEST(Utf8Test, AnyTwoBytesRoundTripAfterDecoding) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            // The braces make a string of exactly two chars, zero bytes included.
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            const std::u32string decoded = Utf8::Decode(bytes);
            ASSERT_FALSE(decoded.empty());
            // Each code point uses up at least one byte, so two bytes can't give more than two.
            ASSERT_LE(decoded.size(), 2u);
            ASSERT_EQ(Utf8::Decode(Utf8::Encode(decoded)), decoded) << first << " " << second;
        }
    }
}

struct SubstringCase {
    std::string text;
    size_t start;
    size_t length;
    std::string expected;
};

TEST(Utf8Test, SubstringCountsCodePoints) {
    const size_t all = std::string_view::npos;
    // A start at or past the end gives an empty string, and a length that reaches too far is cut
    // to what is left. A bad byte counts as one code point and comes out as a replacement. That
    // row's literal is in two pieces because the b would otherwise be read as a further hex digit
    // of \xFF.
    const std::vector<SubstringCase> cases = {
        {"h\xC3\xA9llo", 1, 2, "\xC3\xA9l"},
        {"h\xC3\xA9llo", 0, all, "h\xC3\xA9llo"},
        {"h\xC3\xA9llo", 3, 10, "lo"},
        {"h\xC3\xA9llo", 5, 1, ""},
        {"h\xC3\xA9llo", 99, 1, ""},
        {"\xD9\x85\xD8\xB1\xD8\xAD", 1, 1, "\xD8\xB1"},
        {"a\xFF"
         "b",
         1, 1, "\xEF\xBF\xBD"},
        {"", 0, 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Substring(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << " " << c.length;
    }
}

// The stray 80 at the end gets an entry of its own, as the replacement character, and does not
// stick to the letter before it.
TEST(Utf8Test, SplitGivesOneStringPerLetter) {
    const std::vector<std::string> expected = {"a", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"};
    EXPECT_EQ(Utf8::Split("a\xC3\xA9\xF0\x9F\x98\x80\x80"), expected);
    EXPECT_TRUE(Utf8::Split("").empty());
}

}  // namespace
}  // namespace engine
