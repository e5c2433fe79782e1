// The saved board's text: writing, reading and every damaged form.
#include <gtest/gtest.h>

#include "board/blocks/SavedBoardText.h"

namespace {

// Checks the saved text in both directions. Write and Parse must undo each other, and Parse gives
// either a whole board that fits the word list and the board size, or nothing and an error text.
// NamesLevel answers a weaker question: whether a text, even a damaged one, belongs to this level.
// The colour order is a separate comma list with its own pair of functions. Most cases are
// variations of kExample on a board of three rows and three columns.
const std::vector<std::string> kWords = {"CAT", "DOG"};
// CAT on row 0 columns 0 and 1 and row 1 column 1; DOG on row 2, found first.
constexpr const char* kExample = "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1";

// The same board as kExample, as a value. A block lists its found flag, hint flag, row and column,
// so {true, false, 2, 0} for the D of DOG is written "1 0 2 0". One word is found, hence the next
// colour slot is 1.
SavedBoard Example() {
    SavedBoard board;
    board.words.push_back(
        {"CAT", 0, {{false, false, 0, 0}, {false, false, 0, 1}, {false, false, 1, 1}}});
    board.words.push_back(
        {"DOG", 1, {{true, false, 2, 0}, {true, false, 2, 1}, {true, false, 2, 2}}});
    board.colorIndex = 1;
    return board;
}

TEST(SavedBoardTextTest, WritesAndReadsTheBoardText) {
    EXPECT_EQ(SavedBoardText::Write(Example()), kExample);
    const auto parsed = SavedBoardText::Parse(kExample, kWords, 3, 3);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, Example());
}

// In UTF-8, Ç, Ğ and Ş take two bytes each. Counted in bytes, ÇAĞ would need five blocks instead
// of three and a good text would be refused. The first block also carries the hint flag, which
// must survive the round trip.
TEST(SavedBoardTextTest, KeepsLettersAsCodePoints) {
    SavedBoard board;
    board.words.push_back(
        {"ÇAĞ", 0, {{false, true, 0, 0}, {false, false, 0, 1}, {false, false, 0, 2}}});
    board.words.push_back({"ŞU", 1, {{false, false, 1, 0}, {false, false, 1, 1}}});
    const std::string text = SavedBoardText::Write(board);
    // The board size is given as rows, then columns: two rows of three.
    const auto parsed = SavedBoardText::Parse(text, {"ÇAĞ", "ŞU"}, 2, 3);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, board);
}

// Parse is strict about form as well as meaning: "-0" is refused although its value is a valid
// column. Some cases are well formed and fail only against the board. Row 3 lies outside rows 0 to
// 2, D at 1,1 lands on the T of CAT, and a C at column 0 followed by an A at column 2 leaves a
// gap.
TEST(SavedBoardTextTest, RefusesDamagedOrForeignTexts) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"no colour slot", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;"},
        {"one word missing", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;1"},
        {"another level", "CAKE,0,0 0 0 0,0 0 0 1,0 0 1 1,0 0 1 2;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"word at another index", "CAT,1,0 0 0 0,0 0 0 1,0 0 1 1;DOG,0,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"index outside the list", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,7,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"a word twice", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;CAT,0,0 0 2 0,0 0 2 1,0 0 2 2;1"},
        {"not a number", "CAT,0,0 0 0 x,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"a sign", "CAT,0,0 0 0 -0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"three numbers", "CAT,0,0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"a flag of 2", "CAT,0,2 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"row outside the board", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 3 0,1 0 3 1,1 0 3 2;1"},
        {"two blocks on a cell", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 1 1,1 0 2 1,1 0 2 2;1"},
        {"blocks that do not touch",
         "CAT,0,0 0 0 0,0 0 0 2,0 0 1 2;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"a block too few", "CAT,0,0 0 0 0,0 0 0 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1"},
        {"colour slot 17", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;17"},
        {"colour slot text", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(SavedBoardText::Parse(c.text, kWords, 3, 3, &error).has_value());
        // A refusal must also say why, since the error text is the only thing that tells the cases
        // apart.
        EXPECT_FALSE(error.empty());
    }
}

// Damage does not count against the level: the unreadable tail "DO" and the bad block "0 0 x 0"
// are passed over. A readable word that is not in the list at the index given does count, so
// "DOG,0" is foreign although DOG is a word of the level. At least one word must be readable,
// which is why the empty text gives false.
TEST(SavedBoardTextTest, TellsWhetherADamagedTextIsOfTheLevel) {
    struct Case {
        const char* name;
        const char* text;
        bool ofTheLevel;
    };
    const Case cases[] = {
        {"the example", kExample, true},
        {"cut short", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DO", true},
        {"no colour slot", "CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;", true},
        {"a damaged block", "CAT,0,0 0 x 0;DOG,1,1 0 2 0;1", true},
        {"another level", "CAKE,0,0 0 0 0;PIE,1,0 0 1 0;2", false},
        {"one word of another level", "CAT,0,0 0 0 0;DOGE,1,1 0 2 0;1", false},
        {"word at another index", "DOG,0,1 0 2 0;1", false},
        {"index outside the list", "CAT,0,0 0 0 0;DOG,7,1 0 2 0;1", false},
        {"empty", "", false},
        {"no readable word", "x;y;z", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedBoardText::NamesLevel(c.text, kWords), c.ofTheLevel) << c.name;
    }
}

TEST(SavedBoardTextTest, ColourOrderReadsWholeNumbersOnly) {
    EXPECT_EQ(SavedBoardText::WriteColorOrder({1, 0, 2}), "1,0,2");
    EXPECT_EQ(SavedBoardText::ParseColorOrder("1,0,2"), (std::vector<int>{1, 0, 2}));
    // Empty text is a valid order with no entries, and the result is an empty vector rather than
    // no value.
    EXPECT_EQ(SavedBoardText::ParseColorOrder(""), std::vector<int>{});
    // An empty item, between commas or after the last one, refuses the whole text; the numbers
    // read before it are not returned.
    EXPECT_FALSE(SavedBoardText::ParseColorOrder("1,,2").has_value());
    EXPECT_FALSE(SavedBoardText::ParseColorOrder("1,a").has_value());
    EXPECT_FALSE(SavedBoardText::ParseColorOrder("1,").has_value());
}

}  // namespace
