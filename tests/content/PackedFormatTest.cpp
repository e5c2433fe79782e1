/*
 * Checks the packed text format by packing text, changing the bytes where a case needs it, and
 * unpacking again. A packed text is a lead of kPackLeadSize bytes followed by gzip data, and
 * UnpackText answers with an optional that is empty for damaged input. The tests rely on that
 * layout: they overwrite the lead, append a second gzip member or flip bytes counted from the end.
 * The last two tests cover the UTF-8 check and the removal of a byte order mark, which work on
 * plain strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/packer/Pack.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The span only points into the vector, so the vector must outlive it and must not grow while the
// span is in use.
std::span<const std::uint8_t> View(const Bytes& bytes) {
    return {bytes.data(), bytes.size()};
}

// At least 25 bytes a line, so over 150,000 bytes in all. The factor 7919 scatters the numbers
// modulo 10007 (0, 7919, 5831, ...), and no number repeats within the 6000 lines, so the text
// doesn't shrink to almost nothing when compressed. The result is the same on each call, which
// SameTextGivesSameBytes needs.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 6000; ++i) {
        text += "WORD" + std::to_string(i * 7919 % 10007) + ";CAT;DOG---Level " +
                std::to_string(i) + "\r\n";
    }
    return text;
}

struct RoundTripCase {
    const char* name;
    std::string text;
};

class PackedFormatRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Even the empty text must pack to more than the lead, since a gzip member with no content still
// has a header and a trailer.
TEST_P(PackedFormatRoundTrip, UnpackGivesThePackedText) {
    const std::string& text = GetParam().text;
    Bytes packed = tools::PackText(text);
    ASSERT_GT(packed.size(), tools::kPackLeadSize);

    auto unpacked = tools::UnpackText(View(packed));

    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, text);
}

// The case with a NUL passes its length of 5, because a string built from the bare literal would
// end after the "A". The names become part of the test names, where gtest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, PackedFormatRoundTrip,
    testing::Values(RoundTripCase{"Empty", ""},
                    RoundTripCase{"LevelLines", "CAT;DOG---Farm\nA;B;---Name\n"},
                    RoundTripCase{"CrLfAndBlankLines", "A;B---One\r\n\r\nC;D---Two\r\nE---Three"},
                    RoundTripCase{"MultiByteUtf8",
                                  "\xD9\x82\xD8\xB7;\xE0\xB8\x81\xE0\xB8\xB2---\xC3\xA9t\xC3\xA9 "
                                  "\xF0\x9F\x98\x80\n"},
                    RoundTripCase{"NulAndControlBytes", std::string("A\0B\tC", 5)},
                    RoundTripCase{"LongerThanOneBuffer", LongText()}),
    [](const testing::TestParamInfo<RoundTripCase>& test) { return test.param.name; });

// The size check comes first because the fixed part of a gzip header is 10 bytes and the lines
// below index into it. A zero time and a fixed OS byte keep the output independent of when and on
// which system it was packed.
TEST(PackedFormat, StartsWithTheTagThenAReproducibleGzipHeader) {
    Bytes packed = tools::PackText("CAT;DOG---Farm");
    ASSERT_GE(packed.size(), tools::kPackLeadSize + 10);

    EXPECT_EQ(std::string(packed.begin(), packed.begin() + 8), tools::kPackTag);
    const std::uint8_t* gzip = packed.data() + tools::kPackLeadSize;
    EXPECT_EQ(gzip[0], 0x1F);  // gzip magic
    EXPECT_EQ(gzip[1], 0x8B);
    EXPECT_EQ(gzip[2], 8);                                // deflate
    EXPECT_EQ(gzip[3], 0);                                // no name, comment or extra field
    EXPECT_EQ(gzip[4] | gzip[5] | gzip[6] | gzip[7], 0);  // modification time 0
    EXPECT_EQ(gzip[9], 3);                                // fixed OS byte
}

TEST(PackedFormat, SameTextGivesSameBytes) {
    std::string text = LongText();
    EXPECT_EQ(tools::PackText(text), tools::PackText(text));
    EXPECT_NE(tools::PackText("CAT"), tools::PackText("DOG"));
}

// The tag is for recognising the file, not for unpacking it: with the front of the lead
// overwritten, the text must still come out whole.
TEST(PackedFormat, LeadingBytesAreNeverRead) {
    const std::string text = "CAT;DOG---Farm\nSUN;MOON---Sky\n";
    const Bytes packed = tools::PackText(text);
    const std::vector<std::string> leads = {std::string(8, '\0'), std::string(8, '\xFF'),
                                            "\x1F\x8B\x08\x00\x00\x00\x00\x00", "12345678"};
    for (const auto& lead : leads) {
        Bytes changed = packed;
        std::copy(lead.begin(), lead.end(), changed.begin());

        auto unpacked = tools::UnpackText(View(changed));

        ASSERT_TRUE(unpacked.has_value()) << "lead " << testing::PrintToString(lead);
        EXPECT_EQ(*unpacked, text);
    }
}

// The second pack loses its lead before it is appended, so the result is one lead and two gzip
// members back to back. An unpacker that stopped at the end of the first member would return only
// the Farm line.
TEST(PackedFormat, ConcatenatedGzipMembersAreJoined) {
    Bytes packed = tools::PackText("CAT;DOG---Farm\n");
    Bytes second = tools::PackText("SUN;MOON---Sky\n");
    packed.insert(packed.end(), second.begin() + tools::kPackLeadSize, second.end());

    auto unpacked = tools::UnpackText(View(packed));

    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, "CAT;DOG---Farm\nSUN;MOON---Sky\n");
}

// A gzip member ends with a four-byte checksum and then the four-byte length of the text, both low
// byte first. The last byte is thus the top byte of the length, and size() - 8 is the first byte
// of the checksum. Cutting four bytes removes just the length, so all the compressed data is there
// and the text must still be refused.
TEST(PackedFormat, DamagedInputGivesNoText) {
    const Bytes good = tools::PackText(LongText());
    auto withLastByteFlipped = good;
    withLastByteFlipped.back() ^= 0x01;  // the stored length no longer matches
    auto withCrcFlipped = good;
    withCrcFlipped[good.size() - 8] ^= 0x40;
    auto withTrailingBytes = good;
    withTrailingBytes.insert(withTrailingBytes.end(), {'j', 'u', 'n', 'k'});
    const std::string plain = "TSLYPAK1CAT;DOG---Farm";

    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"shorter than the lead", Bytes(good.begin(), good.begin() + 7)},
        {"lead only", Bytes(good.begin(), good.begin() + 8)},
        {"truncated stream", Bytes(good.begin(), good.end() - 4)},
        {"cut in the middle", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"length flipped", withLastByteFlipped},
        {"checksum flipped", withCrcFlipped},
        {"trailing bytes", withTrailingBytes},
        {"plain text", Bytes(plain.begin(), plain.end())},
    };
    // The plain text case carries eight tag-like bytes and then no gzip data, so a matching start
    // alone must not be enough.
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(tools::UnpackText(View(bytes)).has_value()) << name;
    }
}

// The invalid cases sit close to the valid limits. F4 90 80 80 would decode to 0x100000 + 0x10000
// = 0x110000, one above the highest code point, which is F4 8F BF BF.
TEST(PackedFormatText, Utf8Validation) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"CAT;DOG---Farm", true},
        {"\xC3\xA9", true},           // e acute
        {"\xE0\xB8\x81", true},       // Thai ko kai
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the highest code point
        {"\x80", false},              // continuation byte without a lead
        {"\xC3", false},              // cut after the lead
        {"\xE0\xB8", false},          // cut inside a three-byte form
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong '/'
        {"\xED\xA0\x80", false},      // surrogate U+D800
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xFF", false},              // never a lead byte
        {"A\xC3(B", false},           // lead followed by a non-continuation byte
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(tools::IsValidUtf8(text), valid) << testing::PrintToString(text);
    }
}

TEST(PackedFormatText, OnlyALeadingByteOrderMarkIsStripped) {
    // The literal is in two parts because a hex escape takes in all hex digits that follow, so the
    // C and A of CAT would be read as part of \xBF.
    EXPECT_EQ(tools::StripUtf8Bom("\xEF\xBB\xBF"
                                  "CAT"),
              "CAT");
    EXPECT_EQ(tools::StripUtf8Bom("CAT"), "CAT");
    EXPECT_EQ(tools::StripUtf8Bom("CAT\xEF\xBB\xBF"), "CAT\xEF\xBB\xBF");
    // Two of the three mark bytes are not a mark and stay in the text.
    EXPECT_EQ(tools::StripUtf8Bom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
