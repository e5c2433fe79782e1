/*
 * Checks placeholder replacement with ready-made string arguments through FormatList, then the
 * conversion of typed arguments through Format.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct FormatCase {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
};

TEST(FormatTest, ReplacesPlaceholdersAndKeepsEverythingElse) {
    // Doubled braces stand for one: "{{{0}}}" with "x" reads as "{{", "{0}", "}}" and gives "{x}".
    // A placeholder without a matching argument stays as written while others are still filled, so
    // "{0} and {2}" with two arguments gives "a and {2}".
    const std::vector<FormatCase> cases = {
        {"Level {0}", {"5"}, "Level 5"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{9}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
        {"{{0}} {{", {"x"}, "{0} {"},
        {"{{{0}}}", {"x"}, "{x}"},
        {"}}{{", {}, "}{"},
        {"", {"x"}, ""},
        {"No placeholder", {"x"}, "No placeholder"},
        {"\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C {0}",
         {"3"},
         "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 3"},
        // Arguments are inserted as they are, never read as formats.
        {"{0}", {"{1}"}, "{1}"},
        // Bad formats from text files are kept as written.
        {"Coins {1}", {"5"}, "Coins {1}"},
        {"{0} and {2}", {"a", "b"}, "a and {2}"},
        {"{", {"x"}, "{"},
        {"}", {"x"}, "}"},
        {"{0", {"x"}, "{0"},
        {"end {", {}, "end {"},
        {"{a}", {"x"}, "{a}"},
        {"{-1}", {"x"}, "{-1}"},
        {"{10}", {"x"}, "{10}"},
        {"{0:D2}", {"x"}, "{0:D2}"},
        {"{ 0}", {"x"}, "{ 0}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatList(c.format, c.args), c.expected) << c.format;
    }
}

TEST(FormatTest, WritesArgumentsOfEveryKind) {
    const std::string name = "Ann";
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", 7, -1.5, 2.5f, name), "7|-1.5|2.5|Ann");
    // uint8_t is a character type in C++, yet 200 must appear as a number.
    EXPECT_EQ(Format("{0} {1}", std::numeric_limits<int64_t>::max(), uint8_t{200}),
              "9223372036854775807 200");
    // A char32_t is written as UTF-8: U+00E9 becomes the two bytes C3 A9.
    EXPECT_EQ(Format("{0}{1}{2}", 'x', U'\u00E9', std::string_view("!")), "x\xC3\xA9!");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    // A null C string counts as empty text and is not dereferenced.
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Format("{0} {1}"), "{0} {1}");
}

}  // namespace
}  // namespace engine
