/*
 * Holds an address check to two tables, strings it must accept and strings it must reject, then
 * feeds it very long strings that it must still answer. The calls share no state, so their order
 * does not matter. Each loop streams the string into the failure message, because the line number
 * alone would not tell which entry failed.
 */
#include "toolkit/utils/GUITextTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GUIToolkit::Text {
namespace {

// White space around the address is ignored, while a space inside it is rejected in the next test.
// The last part of the domain passes with two letters (io) and with five (museu).
TEST(GUITextToolTest, AcceptsAddresses) {
    const std::vector<std::string> addresses = {
        "ann@example.com",
        "  ann@example.com \n",
        "a-b_c@mail.example.co.uk",
        "first.last.x@host.io",
        "-_-@a.bc",
        "j\xC3\xB6rg@beispiel.de",
        "ann@123.museu",
    };
    for (const auto& address : addresses)
        EXPECT_TRUE(GUITextTool::IsEmail(address)) << address;
}

// Most entries differ from a good address in one place, so a failure points at one rule. The byte
// FF can never occur in valid UTF-8, unlike the two-byte letter accepted above.
TEST(GUITextToolTest, RejectsWhatIsNotAnAddress) {
    const std::vector<std::string> texts = {
        "",
        "   ",
        "ann",
        "ann@",
        "@example.com",
        "ann@example",         // no dot in the domain
        "ann@example.c",       // last part too short
        "ann@example.museum",  // last part too long
        "ann@@example.com",
        "ann@ex@ample.com",
        "ann@example..com",
        "ann@.example.com",
        "ann@example.com.",
        ".ann@example.com",
        "ann.@example.com",
        "ann..b@example.com",
        "ann.b-c@example.com",  // "-" only in the first part
        "ann@ex-ample.com",
        "an n@example.com",
        "ann@example.com x",
        "ann\xFF@example.com",
    };
    for (const auto& text : texts)
        EXPECT_FALSE(GUITextTool::IsEmail(text)) << text;
}

// Inputs that make a backtracking pattern take exponential time.
TEST(GUITextToolTest, HandlesLongInput) {
    const std::string longLocal(200000, 'a');
    EXPECT_TRUE(GUITextTool::IsEmail(longLocal + "@example.com"));
    // Builds 100000 characters ending in a dot. Both strings made from it turn out wrong only at
    // their very end, after a matcher has gone through the whole text.
    std::string dotted;
    for (int i = 0; i < 50000; ++i)
        dotted += "a.";
    EXPECT_FALSE(GUITextTool::IsEmail(dotted + "@"));
    EXPECT_FALSE(GUITextTool::IsEmail("a@" + dotted + "!"));
}

}  // namespace
}  // namespace GUIToolkit::Text
