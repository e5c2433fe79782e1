/*
 * Sends setting values through Encode and Decode, and single fields through EscapeField and
 * UnescapeField, and compares what comes back. One list of difficult strings feeds both the field
 * test and the round trip of a whole map. The damage tests alter or cut real Encode output, or let
 * WithChecksum complete a hand-written body, so that Decode gets past the checksum and meets the
 * bad line itself.
 */
#include "platform/store/SettingsFileFormat.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// The sum covers the body with its last line feed; a body without one would run into the checksum
// line. Leading zeros keep the sum at eight digits, since Decode refuses a shorter one.
std::string WithChecksum(const std::string& body) {
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), body.size());
    char line[32];
    std::snprintf(line, sizeof line, "checksum %08lx\n", crc);
    return body + line;
}

// Texts that could be mistaken for part of the format. "\\x41" is four characters and must not
// come back as "A", and the last two entries look like the file's own checksum and header lines.
const std::vector<std::string>& AwkwardTexts() {
    static const std::vector<std::string> texts = {
        "",
        " ",
        "two words",
        "line\nbreak",
        "\r\n",
        "tab\there",
        "back\\slash",
        "\\n not a line break",
        "\\x41",
        "=",
        "key=value;a,b",
        "\xc3\xbc \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x99\x82",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f",
        "\xff\xfe not UTF-8",
        "trailing blank ",
        "checksum 00000000",
        "tessaly-settings 1",
    };
    return texts;
}

TEST(SettingsFileFormatTest, EscapedFieldsHoldNoSeparatorsAndComeBackWhole) {
    for (const std::string& raw : AwkwardTexts()) {
        SCOPED_TRACE(::testing::PrintToString(raw));
        std::string escaped = SettingsFileFormat::EscapeField(raw);
        // The explicit length 5 brings the NUL into the set; without it the literal would end at
        // the tab.
        EXPECT_EQ(escaped.find_first_of(std::string(" \n\r\t\0", 5)), std::string::npos);
        std::string back;
        ASSERT_TRUE(SettingsFileFormat::UnescapeField(escaped, back));
        EXPECT_EQ(back, raw);
    }
}

TEST(SettingsFileFormatTest, MalformedEscapesAreRefused) {
    // Covers a lone backslash at the end, an unknown letter, one hex digit instead of two, digits
    // that are not hex, and separators left unescaped.
    for (std::string escaped : {"end\\", "\\q", "\\x4", "\\xzz", "raw blank", "raw\nbreak"}) {
        std::string out;
        EXPECT_FALSE(SettingsFileFormat::UnescapeField(escaped, out)) << escaped;
    }
}

TEST(SettingsFileFormatTest, EveryValueSurvivesARoundTrip) {
    SettingsValues values{{"", "empty key"}};
    int n = 0;
    for (const std::string& text : AwkwardTexts()) {
        // Each text serves once as part of a key and once as a value. The prefixes "s" and "k"
        // keep the two groups from overwriting each other.
        values["s" + text] = text;
        values["k" + std::to_string(n++)] = "v" + text;
    }
    const std::vector<int32_t> ints = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    for (int32_t i : ints)
        values["int " + std::to_string(i)] = i;
    const std::vector<float> floats = {0.0f,
                                       -0.0f,
                                       1.5f,
                                       0.1f,
                                       200.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < floats.size(); ++i)
        values["float " + std::to_string(i)] = floats[i];

    SettingsLoadResult back = SettingsFileFormat::Decode(SettingsFileFormat::Encode(values));

    ASSERT_TRUE(back.status.Ok()) << back.status.Reason();
    EXPECT_EQ(back.values, values);
    // -0.0f equals 0.0f, so the map comparison above would miss a lost sign. "float 1" is the
    // entry at index 1, the negative zero.
    EXPECT_TRUE(std::signbit(std::get<float>(back.values.at("float 1"))));
}

// NaN is unequal to itself, so it would break the map comparison of the general round trip and
// needs isnan.
TEST(SettingsFileFormatTest, NotANumberSurvivesARoundTrip) {
    SettingsValues values{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    SettingsLoadResult back = SettingsFileFormat::Decode(SettingsFileFormat::Encode(values));
    ASSERT_TRUE(back.status.Ok()) << back.status.Reason();
    EXPECT_TRUE(std::isnan(std::get<float>(back.values.at("nan"))));
}

// Decode refuses empty content, so encoding an empty map must still produce text that it accepts.
TEST(SettingsFileFormatTest, AnEmptyStoreIsAValidFile) {
    SettingsLoadResult back = SettingsFileFormat::Decode(SettingsFileFormat::Encode({}));
    ASSERT_TRUE(back.status.Ok()) << back.status.Reason();
    EXPECT_TRUE(back.values.empty());
}

struct DamagedCase {
    const char* name;
    std::string content;
    const char* reason;
};

TEST(SettingsFileFormatTest, DamagedContentIsRefusedWithItsReason) {
    const std::string valid = SettingsFileFormat::Encode({{"coins", 200.0f}, {"level", 3}});
    std::string flipped = valid;
    // Turns 200 into 900: the line still parses as a float, so only the checksum can reveal the
    // change.
    flipped[valid.find("200")] = '9';
    const std::vector<DamagedCase> cases = {
        {"empty", "", "empty"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16), "not a settings file"},
        {"no line end", "tessaly-settings 1", "truncated"},
        {"header only", "tessaly-settings 1\n", "missing checksum"},
        {"newer version", WithChecksum("tessaly-settings 2\ni level 3\n"), "unknown version 2"},
        {"unreadable version", WithChecksum("tessaly-settings x\n"), "unreadable version"},
        {"changed byte", flipped, "checksum mismatch"},
        {"text after checksum", valid + "i extra 1\n", "missing checksum"},
        {"short checksum", "tessaly-settings 1\nchecksum 1234\n", "missing checksum"},
        {"unknown type", WithChecksum("tessaly-settings 1\nq key 1\n"), "line 2"},
        {"no value", WithChecksum("tessaly-settings 1\ni key\n"), "line 2"},
        {"int out of range", WithChecksum("tessaly-settings 1\ni key 2147483648\n"), "line 2"},
        {"int with junk", WithChecksum("tessaly-settings 1\ni key 12x\n"), "line 2"},
        {"bad float", WithChecksum("tessaly-settings 1\nf key 1.5.5\n"), "line 2"},
        {"bad escape", WithChecksum("tessaly-settings 1\ns key a\\qb\n"), "line 2"},
        {"blank line", WithChecksum("tessaly-settings 1\ni a 1\n\n"), "line 3"},
        {"duplicate key", WithChecksum("tessaly-settings 1\ni a 1\ns a x\n"), "duplicate key"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsLoadResult result = SettingsFileFormat::Decode(c.content);
        EXPECT_FALSE(result.status.Ok());
        EXPECT_NE(result.status.Reason().find(c.reason), std::string::npos)
            << result.status.Reason();
        EXPECT_TRUE(result.values.empty());
    }
}

TEST(SettingsFileFormatTest, EveryTruncationIsRefused) {
    const std::string valid = SettingsFileFormat::Encode(
        {{"coins", 200.0f}, {"level", 12}, {"words", "CAT,DOG"}, {"a key\nwith=odd", "x y"}});
    // Runs from the empty string to the text that lacks just its last byte. The odd key puts
    // escapes into the text, so some cuts fall inside them.
    for (size_t length = 0; length < valid.size(); ++length) {
        EXPECT_FALSE(SettingsFileFormat::Decode(valid.substr(0, length)).status.Ok())
            << "cut at " << length;
    }
}

}  // namespace
}  // namespace engine
