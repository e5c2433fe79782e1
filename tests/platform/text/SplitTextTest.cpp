/*
 * Splits small texts at commas and compares the pieces in order.
 */
#include "platform/text/SplitText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitTextTest, KeepsEmptyPiecesAtEitherEndAndBetween) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string_view> pieces;
    };
    // A text with n separators gives n + 1 pieces: ",," gives three empty ones, and the empty text
    // gives one. Multibyte letters stay whole, since no byte of them equals a comma in UTF-8.
    const Case cases[] = {
        {"empty text", "", {""}},
        {"no separator", "CAT", {"CAT"}},
        {"two fields", "CAT,0", {"CAT", "0"}},
        {"empty between", "a,,b", {"a", "", "b"}},
        {"leading and trailing", ",a,", {"", "a", ""}},
        {"only separators", ",,", {"", "", ""}},
        {"multibyte letters", "Ж,Ü", {"Ж", "Ü"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SplitText::Split(c.text, ','), c.pieces) << c.name;
}

}  // namespace
