// Whole generations: the layouts they give on many seeds, the levels that
// cannot be laid out, and replaying a generation.
#include "board/layout/BlockLayoutGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/layout/LetterGraph.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Graphemes.h"

namespace {

using Words = std::vector<std::string>;

// A clock that moves on by `step` milliseconds at every reading.
BlockLayoutGenerator::Clock SteppingClock(double step) {
    // The time is held by a shared pointer, so copies of the clock advance one common time. With a
    // step of 1 the first reading is 1, not 0; with a step of 0 time stands still.
    auto now = std::make_shared<double>(0.0);
    return [now, step] { return *now += step; };
}

// Every word lies as a side-by-side path spelling it, every taken cell lies
// inside the board and belongs to exactly one letter of one word.
void ExpectWordsLaidOut(const LetterMap& map, const Words& words, int rows, int cols) {
    // Keys are the word index, then the letter index. The inner map is ordered, so walking it
    // later visits a word's cells in spelling order.
    std::map<int, std::map<int, const LetterVertex*>> byWord;
    int taken = 0;
    for (const LetterVertex& cell : map.cells()) {
        if (!cell.IsTaken()) {
            EXPECT_EQ(cell.letter, "");
            EXPECT_EQ(cell.belongIndex, -1);
            continue;
        }
        ++taken;
        EXPECT_LT(cell.heightIndex, rows);
        EXPECT_LT(cell.widthIndex, cols);
        // These two bounds come first because belongIndex is then used as a key for a word; a
        // failure leaves only this helper, not the calling test.
        ASSERT_GE(cell.belongIndex, 0);
        ASSERT_LT(cell.belongIndex, static_cast<int>(words.size()));
        // emplace refuses a key that is already there, which exposes two cells claiming the same
        // letter of a word.
        EXPECT_TRUE(byWord[cell.belongIndex].emplace(cell.wordIndex, &cell).second)
            << "two cells hold letter " << cell.wordIndex << " of word " << cell.belongIndex;
    }
    int letters = 0;
    for (size_t w = 0; w < words.size(); ++w) {
        // Words are split into graphemes because bytes would miscount: КОШКА is five letters but
        // ten bytes in UTF-8.
        const std::vector<std::string> expected = engine::Graphemes::Split(words[w]);
        letters += static_cast<int>(expected.size());
        const auto& cells = byWord[static_cast<int>(w)];
        ASSERT_EQ(cells.size(), expected.size()) << words[w];
        const LetterVertex* previous = nullptr;
        for (const auto& [index, cell] : cells) {
            // The bound must hold before expected is indexed on the next line.
            ASSERT_LT(index, static_cast<int>(expected.size()));
            EXPECT_EQ(cell->letter, expected[index]) << words[w];
            if (previous != nullptr) {
                // The sum of row and column steps is 1 only for side-by-side cells: (0,2) to (1,2)
                // gives 1, while the diagonal (0,2) to (1,3) gives 2.
                const int distance = std::abs(cell->heightIndex - previous->heightIndex) +
                                     std::abs(cell->widthIndex - previous->widthIndex);
                EXPECT_EQ(distance, 1) << words[w] << " letter " << index;
            }
            previous = cell;
        }
    }
    // The totals must agree as well, for example 13 taken cells for BEAR, WOLF and HORSE, so no
    // cell is left over outside the words.
    EXPECT_EQ(taken, letters);
}

struct LevelCase {
    const char* name;
    Words words;
    int order;
};

class GenerationOnManySeeds : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GenerationOnManySeeds, LaysEveryWordAsAPathOnTheBoard) {
    const LevelCase& c = GetParam();
    const BoardSize size = BoardSize::CalLetterSize(c.words, c.order);
    // With time standing still no time limit can be reached, which is why waived must stay false
    // below.
    BlockLayoutGenerator generator(SteppingClock(0.0));
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Starting the level again for each seed clears any waiver, so one seed cannot ease the
        // checks for the next.
        generator.StartLevel(c.words, size);
        const LayoutResult result = generator.Calculation();
        ASSERT_TRUE(result.ok()) << ToString(result.status);
        EXPECT_EQ(result.candidates, 5);
        EXPECT_FALSE(result.waived);
        ExpectWordsLaidOut(LetterGraph::letterMap, c.words, size.curHeight, size.curWidth);
        // The chosen layout passes the full acceptance test and is the lightest.
        EXPECT_TRUE(generator.CheckoutLayout(LetterGraph::letterMap));
        // The weight is worked out again from the published board, so choosing a heavier candidate
        // or damaging the layout while copying it would show.
        EXPECT_FLOAT_EQ(generator.CalWeight2(LetterGraph::letterMap),
                        generator.levelLayouts().LightestWeight());
    }
}

// The levels range from 11 letters to 38. LATE is the beginning of LATER, so those words share
// letters that can offer a second path.
INSTANTIATE_TEST_SUITE_P(
    Levels, GenerationOnManySeeds,
    ::testing::Values(LevelCase{"FirstLevel", {"BEAR", "WOLF", "HORSE"}, 1},
                      LevelCase{"RepeatedLetters", {"THEN", "LATER", "LATE", "AFTER", "SOON"}, 40},
                      LevelCase{"OneLetterWord", {"A", "BCDEF", "GHIJK"}, 12},
                      LevelCase{"Cyrillic", {"КОШКА", "СОБАКА", "МЫШЬ"}, 7},
                      LevelCase{"Large",
                                {"CROW", "GOOSE", "ROBIN", "DUCK", "SPARROW", "PARROT", "OSTRICH"},
                                820}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CalLevelLayout2, OneLetterWordTakesItsStartCellAlone) {
    const Words words = {"Q", "WXYZ", "JKL"};
    BlockLayoutGenerator generator;
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 3));
    for (uint32_t seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        LetterMap map = LetterGraph::GetLetterMap();
        // A walk may end early when its layout could not be accepted anyway.
        int walks = 1;
        // A failed walk can leave letters on the map, so it is cleared before the next try. The
        // count starts at 1 for the walk in progress; after 999 failures it reaches 1000 and the
        // assertion below fails.
        for (; walks < 1000 && !generator.CalLevelLayout2(map); ++walks)
            LetterGraph::Clear(map);
        ASSERT_LT(walks, 1000);
        int cells = 0;
        for (const LetterVertex& cell : map.cells()) {
            // Q is the first word, so its cells carry index 0.
            if (cell.belongIndex != 0) continue;
            ++cells;
            EXPECT_EQ(cell.letter, "Q");
            EXPECT_EQ(cell.wordIndex, 0);
        }
        EXPECT_EQ(cells, 1);
    }
}

struct UnlayableCase {
    const char* name;
    Words words;
    BoardSize size;  // curHeight 0: sized from the words
    LayoutStatus status;
};

class UnlayableLevels : public ::testing::TestWithParam<UnlayableCase> {};

TEST_P(UnlayableLevels, EndWithAnErrorWithinTheBudget) {
    const UnlayableCase& c = GetParam();
    engine::Random::InitState(5);
    // A zero height is the mark for a size worked out from the words; the other cases force a
    // board that the words alone would not give.
    const BoardSize size = c.size.curHeight == 0 ? BoardSize::CalLetterSize(c.words, 9) : c.size;
    LetterGraph::letterMap = LetterGraph::GetLetterMap();
    // The Z marks the current board before the search, so a failed generation that overwrites it
    // is noticed at the end.
    LetterGraph::letterMap.At(0, 0).Take("Z", 0, 0);

    // A clock that never moves: only the attempt budget can end the search.
    BlockLayoutGenerator generator(SteppingClock(0.0));
    generator.StartLevel(c.words, size);
    LayoutLimits limits;
    limits.maxAttempts = 3000;
    // The capture has to exist before the search starts, or the error would be logged unseen.
    engine::LogCapture log;
    const LayoutResult result = generator.Calculation(limits);

    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.candidates, 0);
    EXPECT_LE(result.attempts, limits.maxAttempts);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layout failed"));
    // Having no candidate must give false and leave the map passed in as it was; here that is the
    // current board itself, so the Z check covers this call too.
    EXPECT_FALSE(generator.GetProperlyLayout(LetterGraph::letterMap));
    EXPECT_EQ(LetterGraph::letterMap.At(0, 0).letter, "Z") << "the current board must stay";
}

BoardSize Board(int rows, int cols) {
    BoardSize size;
    size.curHeight = rows;
    size.curWidth = cols;
    return size;
}

// A single word reports NoWords because at least two are needed. HORSE with an empty second word
// passes that count and is then refused for the empty entry.
INSTANTIATE_TEST_SUITE_P(
    Levels, UnlayableLevels,
    ::testing::Values(
        UnlayableCase{"NoWords", {}, {}, LayoutStatus::NoWords},
        UnlayableCase{"OneWord", {"HORSE"}, {}, LayoutStatus::NoWords},
        UnlayableCase{"EmptyWord", {"HORSE", ""}, {}, LayoutStatus::EmptyWord},
        UnlayableCase{"FewerLettersThanCorners", {"A", "B"}, {}, LayoutStatus::BoardTooSmall},
        UnlayableCase{"MoreLettersThanCells",
                      {std::string(100, 'A'), std::string(100, 'B')},
                      {},
                      LayoutStatus::BoardTooSmall},
        UnlayableCase{
            "BoardOutsideTheGraph", {"AB", "CD"}, Board(14, 2), LayoutStatus::BoardTooSmall},
        // Four letters for the four corners of 3 x 2, but a three-letter
        // path can hold only two of them.
        UnlayableCase{"CornersOutOfReach", {"A", "BCD"}, {}, LayoutStatus::OutOfBudget},
        // Two words that touch always offer a second path; without the
        // time limit's waiver nothing passes.
        UnlayableCase{"AlwaysASecondPath", {"AA", "AA"}, Board(2, 2), LayoutStatus::OutOfBudget}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Calculation, GivesUpWhenTheTimeBudgetIsSpent) {
    engine::Random::InitState(5);
    const Words words = {"A", "BCD"};
    BlockLayoutGenerator generator(SteppingClock(1.0));
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 9));
    LayoutLimits limits;
    // Each attempt reads the clock once and each reading adds 1 ms, so 40 ms allow at most 40
    // attempts. The words cannot be laid out, so only the time budget can end this search.
    limits.giveUpMs = 40.0;
    engine::LogCapture log;
    const LayoutResult result = generator.Calculation(limits);
    EXPECT_EQ(result.status, LayoutStatus::OutOfBudget);
    EXPECT_LE(result.attempts, 40);
    EXPECT_GT(result.attempts, 0);
}

TEST(Calculation, TheTimeLimitWaivesTheSecondPathCheckForTheRestOfTheLevel) {
    engine::Random::InitState(5);
    BlockLayoutGenerator generator(SteppingClock(1.0));
    // On a full 2 x 2 board of equal letters the second-path check rejects every layout, so
    // success here proves that the waiver took effect.
    generator.StartLevel({"AA", "AA"}, Board(2, 2));
    const LayoutResult result = generator.Calculation();
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.waived);
    EXPECT_EQ(result.candidates, 5);
    EXPECT_TRUE(generator.SkipCheckoutOtherWord());

    // A shuffle keeps the waiver; only a new level start clears it.
    const LayoutResult shuffle = generator.Calculation(LayoutLimits::Shuffle());
    EXPECT_TRUE(shuffle.ok());
    EXPECT_TRUE(shuffle.waived);
    // The first search spends its attempts waiting for the time limit. The shuffle starts with the
    // waiver already set, so it accepts layouts from the beginning and needs fewer.
    EXPECT_LT(shuffle.attempts, result.attempts);
    generator.StartLevel({"AA", "AA"}, Board(2, 2));
    EXPECT_FALSE(generator.SkipCheckoutOtherWord());
}

TEST(Calculation, ShuffleWaivesEarlier) {
    engine::Random::InitState(5);
    // This generator is new and has no waiver yet, so the shuffle limits alone must bring it
    // about.
    BlockLayoutGenerator generator(SteppingClock(1.0));
    generator.StartLevel({"AA", "AA"}, Board(2, 2));
    const LayoutResult shuffle = generator.Calculation(LayoutLimits::Shuffle());
    ASSERT_TRUE(shuffle.ok());
    // One reading before the search and one per attempt: past 200 ms after
    // about 200 attempts, not 500.
    EXPECT_LT(shuffle.attempts, 300);
}

TEST(Calculation, SameSeedAndClockGiveTheSameBoard) {
    const Words words = {"THEN", "LATER", "LATE", "AFTER", "SOON", "EARLY"};
    const BoardSize size = BoardSize::CalLetterSize(words, 30);
    auto run = [&](uint32_t seed) {
        engine::Random::InitState(seed);
        // Each run gets its own generator and clock, leaving the seed as the only input that
        // differs. Time moves by readings, not by real time, so a slow machine cannot change the
        // result.
        BlockLayoutGenerator generator(SteppingClock(0.01));
        generator.StartLevel(words, size);
        const LayoutResult result = generator.Calculation();
        EXPECT_TRUE(result.ok());
        std::vector<std::tuple<std::string, int, int>> cells;
        // Free cells are recorded too, which keeps positions comparable: equal lists mean equal
        // boards, not just the same letters.
        for (const LetterVertex& cell : LetterGraph::letterMap.cells())
            cells.emplace_back(cell.letter, cell.belongIndex, cell.wordIndex);
        return std::make_pair(cells, result.attempts);
    };
    const auto first = run(77);
    EXPECT_EQ(run(77), first);
    // Only the cells are compared here, since a differing attempt count would make the pairs
    // unequal even if the boards were the same.
    EXPECT_NE(run(78).first, first.first);
}

TEST(Calculation, UsesTheBestCandidatesFoundWhenTheBudgetEndsEarly) {
    engine::Random::InitState(9);
    const Words words = {"BEAR", "WOLF", "HORSE"};
    BlockLayoutGenerator generator(SteppingClock(0.0));
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 4));
    // Find how many attempts one full generation needs, then allow fewer.
    const long needed = generator.Calculation().attempts;
    ASSERT_GT(needed, 5);
    // The same seed replays the same attempts. The last of them brought the fifth candidate, so a
    // budget one smaller stops with exactly four.
    engine::Random::InitState(9);
    LayoutLimits limits;
    limits.maxAttempts = needed - 1;
    engine::LogCapture log;
    const LayoutResult result = generator.Calculation(limits);
    ASSERT_TRUE(result.ok());
    // The count is 4 and not 9, so candidates of the earlier generation are not carried into this
    // one.
    EXPECT_EQ(result.candidates, 4);
    // Ending early with some candidates is a warning and still gives a board; ending with none is
    // logged as an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "budget"));
    ExpectWordsLaidOut(LetterGraph::letterMap, words, generator.curHeight(), generator.curWidth());
}

}  // namespace
