// The layouts the generator accepts are distributed as those of the walk and
// the acceptance test done step by step as the rules read (LiteralLayout):
// both draw many single-candidate layouts of small levels, and a chi-square
// test of homogeneity compares how often each layout comes up. Seeds are
// fixed, so the outcome is the same on every run; the threshold (p = 1e-4)
// only flags a real difference.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LiteralLayout.h"
#include "board/layout/BlockLayoutGenerator.h"
#include "platform/engine/Random.h"

namespace {

using Words = std::vector<std::string>;

// A layout as text: for each board cell its word and letter index, or "..".
std::string Signature(const LetterMap& map, int rows, int columns) {
    std::string out;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const LetterVertex& cell = map.At(row, column);
            out += cell.IsTaken() ? static_cast<char>('a' + cell.belongIndex) : '.';
            out += cell.IsTaken() ? static_cast<char>('0' + cell.wordIndex) : '.';
        }
    }
    return out;
}

// The chi-square value below which two samples of these counts pass as drawn
// from one distribution, at p = 1e-4 (Wilson-Hilferty).
double Critical(int degrees) {
    const double z = 3.719;
    const double k = degrees;
    const double a = 1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k));
    return k * a * a * a;
}

struct DistributionCase {
    const char* name;
    Words words;
    int rows;
    int columns;
};

class LayoutDistribution : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(LayoutDistribution, MatchesTheWalkAsTheRulesRead) {
    const DistributionCase& c = GetParam();
    constexpr int kSamples = 20000;
    BoardSize size;
    size.curHeight = c.rows;
    size.curWidth = c.columns;

    std::map<std::string, std::pair<int, int>> counts;  // layout -> (literal, generator)
    engine::Random::InitState(101);
    layout_test::LiteralLayout literal(c.words, c.rows, c.columns);
    for (int i = 0; i < kSamples; ++i)
        ++counts[Signature(literal.Candidate(), c.rows, c.columns)].first;

    engine::Random::InitState(202);
    auto now = std::make_shared<double>(0.0);
    BlockLayoutGenerator generator([now] { return *now; });
    LayoutLimits one;
    one.candidates = 1;
    for (int i = 0; i < kSamples; ++i) {
        generator.StartLevel(c.words, size);
        ASSERT_TRUE(generator.Calculation(one).ok());
        ++counts[Signature(LetterGraph::letterMap, c.rows, c.columns)].second;
    }

    // Layouts seen fewer than 10 times in all are pooled, so that every
    // category has a reasonable expected count.
    double chi = 0;
    int categories = 0;
    std::pair<int, int> pooled{0, 0};
    const auto add = [&](std::pair<int, int> n) {
        chi += static_cast<double>(n.first - n.second) * (n.first - n.second) / (n.first + n.second);
        ++categories;
    };
    for (const auto& [layout, n] : counts) {
        if (n.first + n.second >= 10) {
            add(n);
        } else {
            pooled.first += n.first;
            pooled.second += n.second;
        }
    }
    if (pooled.first + pooled.second > 0) add(pooled);
    ASSERT_GT(categories, 5) << "too few layouts to compare";
    EXPECT_LT(chi, Critical(categories - 1))
        << categories << " layouts; the generator's layouts are distributed differently";
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, LayoutDistribution,
    ::testing::Values(
        // No letter repeats: the walk alone decides.
        DistributionCase{"FullBoardOfDominoes", {"AB", "CD", "EF"}, 2, 3},
        // Repeated letters: the second-path check rejects many walks.
        DistributionCase{"SecondPaths", {"AB", "BA", "CA"}, 2, 3},
        // A one-letter word and corners the walk can shut in.
        DistributionCase{"OneLetterWordAndCorners", {"A", "BCD", "EF"}, 2, 3},
        // Free cells left over, a longer word that turns, repeats.
        DistributionCase{"FreeCellsAndTurns", {"ABCA", "DB", "CD"}, 3, 3},
        DistributionCase{"LongWords", {"ABCDE", "FGHIJ", "KL"}, 3, 4}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
