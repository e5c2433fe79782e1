/*
 * Tests the round trip of a letter grid through its saved text, and the two stages at which a bad
 * text is turned down. CatGrid builds a 4 x 4 grid that Write turns into text. Read gives nothing
 * for a malformed text; one that parses goes on to Check, which returns the reason it does not fit
 * the level, or an empty string.
 */
#include "search_board/layout/SavedGridText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// CAT across the top row of a 4 x 4 grid, the other twelve cells fillers.
WayMap CatGrid() {
    WayMap ways;
    ways.Add("CAT", PutWay("CAT", 0, 0, 1, 5));
    int n = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Thirteen cells remain, numbered in reading order: (3,0) is Empty_0, (0,1) is Empty_1
            // and (3,3) is Empty_12.
            if (y == 0 && x < 3) continue;
            ways.Add("Empty_" + std::to_string(n++), PutWay("Q", x, y, 0, 2));
        }
    }
    return ways;
}

TEST(SavedGridTextTest, WritesEntriesInOrderAndReadsThemBack) {
    const WayMap grid = CatGrid();
    const std::string text = SavedGridText::Write(grid);
    EXPECT_TRUE(text.starts_with("CAT,CAT,0,0,1;Empty_0,Q,3,0,0;Empty_1,Q,0,1,0"));
    // Read rejects a trailing separator, so Write must not leave one.
    EXPECT_NE(text.back(), ';');
    const std::optional<WayMap> read = SavedGridText::Read(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Count(), grid.Count());
    for (size_t i = 0; i < grid.Count(); ++i) {
        EXPECT_EQ((*read)[i].first, grid[i].first);
        EXPECT_EQ((*read)[i].second.word, grid[i].second.word);
        EXPECT_EQ((*read)[i].second.x, grid[i].second.x);
        EXPECT_EQ((*read)[i].second.y, grid[i].second.y);
        EXPECT_EQ((*read)[i].second.dir, grid[i].second.dir);
        // CAT went in with weight 5 and comes back with 2.
        EXPECT_EQ((*read)[i].second.weight, 2);  // weights are not stored
    }
    // DOG is a level word that the grid lacks, and Check still accepts the grid.
    EXPECT_EQ(SavedGridText::Check(*read, 4, 4, {"CAT", "DOG"}), "");
}

TEST(SavedGridTextTest, TextsThatDoNotParseReadAsNothing) {
    // In turn: no entry, four fields, six fields, a letter for x, a trailing separator, a key used
    // twice, an empty key, and a direction too large for a 32-bit int.
    for (const char* text :
         {"", "CAT,CAT,0,0", "CAT,CAT,0,0,1,9", "CAT,CAT,x,0,1", "CAT,CAT,0,0,1;",
          "CAT,CAT,0,0,1;CAT,CAT,1,0,1", ",CAT,0,0,1", "CAT,CAT,0,0,99999999999"}) {
        EXPECT_FALSE(SavedGridText::Read(text)) << text;
    }
}

TEST(SavedGridTextTest, GridsThatDoNotFitTheLevelAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        int side;
        std::string problem;  // a fragment of the reason
    };
    // "CAT,CAT,0,0,1;" is 14 characters long. The further substr(15) in the cases drops
    // "Empty_0,Q,3,0,0" but keeps the separator after it, so a changed Empty_0 can take its place.
    const std::string fillers = SavedGridText::Write(CatGrid()).substr(14);  // after CAT's entry
    // CAT from x = 2 heading east needs x = 4, one past a grid of side 4. In the crossing case
    // DOG's D falls on (2,0), where CAT has its T.
    const std::vector<Case> cases = {
        {"word outside the grid", "CAT,CAT,2,0,1;" + fillers, 4, "leaves the grid"},
        {"point outside a smaller grid", SavedGridText::Write(CatGrid()), 3, "leaves the grid"},
        {"direction out of range", "CAT,CAT,0,0,9;" + fillers, 4, "direction"},
        {"filler with a direction", "CAT,CAT,0,0,1;Empty_0,Q,3,0,1" + fillers.substr(15), 4,
         "direction"},
        {"word not in the level", "COW,COW,0,0,1;" + fillers, 4, "not a word of the level"},
        {"key unlike its word", "CAT,COT,0,0,1;" + fillers, 4, "holds the word"},
        {"filler of two letters", "CAT,CAT,0,0,1;Empty_0,QQ,3,0,0" + fillers.substr(15), 4,
         "not one letter"},
        {"two letters in one cell", "CAT,CAT,0,0,1;Empty_0,Q,2,0,0" + fillers.substr(15), 4,
         "share the cell"},
        {"crossing on another letter", "CAT,CAT,0,0,1;DOG,DOG,2,0,2;" + fillers, 4,
         "share the cell"},
        {"a cell with no letter", "CAT,CAT,0,0,1;Empty_0,Q,3,0,0", 4, "has no letter"},
    };
    for (const Case& c : cases) {
        const std::optional<WayMap> read = SavedGridText::Read(c.text);
        // Every text here must parse, so that the refusal comes from Check and not from Read.
        ASSERT_TRUE(read) << c.name;
        const std::string problem = SavedGridText::Check(*read, c.side, c.side, {"CAT", "DOG"});
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

}  // namespace
