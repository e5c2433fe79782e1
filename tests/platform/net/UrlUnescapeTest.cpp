/*
 * Tests percent decoding, first as the inverse of UrlEscape and then on escaped text written by
 * hand.
 */
#include "platform/net/UrlUnescape.h"

#include <gtest/gtest.h>

#include "platform/device/UrlEscape.h"

namespace engine {
namespace {

TEST(UrlUnescapeTest, UndoesUrlEscape) {
    for (const char* plain : {"jJWY", "IWY=", "a+b/c==", "-._~", "a b&c", "\xC3\xA9", ""}) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(UrlUnescape(UrlEscape(plain)), plain);
    }
}

TEST(UrlUnescapeTest, AcceptsEitherHexCaseAndKeepsMalformedSequences) {
    struct Case {
        const char* escaped;
        const char* plain;
    };
    // A percent sign without two hex digits after it stays as it is, as in 100% or %zz, and a plus
    // is not turned into a space.
    const Case cases[] = {
        {"IWY%3d", "IWY="}, {"IWY%3D", "IWY="}, {"100%", "100%"},
        {"%zz%4", "%zz%4"}, {"a+b", "a+b"},     {"%2", "%2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(UrlUnescape(c.escaped), c.plain);
    }
}

}  // namespace
}  // namespace engine
