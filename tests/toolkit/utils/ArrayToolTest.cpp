/*
 * Checks the array helpers for summing, weighted choice, logging and shuffling. The random ones
 * are tested without fixed results: the test seeds the generator, makes the same draws itself,
 * seeds it again and compares. This ties the helpers to the number, order and ranges of their
 * draws.
 */
#include "toolkit/utils/ArrayTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace GUIToolkit::Array {
namespace {

TEST(ArrayToolTest, SumsWithoutOverflow) {
    EXPECT_EQ(ArrayTool::getSumForArray(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayTool::getSumForArray(std::vector<int>{3, -1, 5}), 7);
    // The sum is 4294967294, too large for int, so the result must be wider than the elements.
    EXPECT_EQ(ArrayTool::getSumForArray(std::vector<int>{INT_MAX, INT_MAX}), 2LL * INT_MAX);
}

// The index for each seed follows from the draw that the same seed gives.
TEST(ArrayToolTest, WeightedIndexTakesTheFirstRunningSumAtLeastTheDraw) {
    struct Case {
        std::vector<int> weights;
        int (*expected)(int draw);
    };
    // For {3, 5} the running sums are 3 and 8, so draws 0 to 3 give index 0 and 4 to 7 give index
    // 1. In {1, 0, 2} the sums are 1, 1 and 3, so the zero weight is not chosen. A leading zero
    // weight is still chosen by draw 0.
    const std::vector<Case> cases = {
        {{0, 5}, [](int draw) { return draw == 0 ? 0 : 1; }},
        {{3, 5}, [](int draw) { return draw <= 3 ? 0 : 1; }},
        {{1, 0, 2}, [](int draw) { return draw <= 1 ? 0 : 2; }},
    };
    for (const auto& c : cases) {
        const int sum = static_cast<int>(ArrayTool::getSumForArray(c.weights));
        std::vector<bool> seen(static_cast<size_t>(sum), false);
        for (uint32_t seed = 0; seed < 200; ++seed) {
            engine::Random::InitState(seed);
            const int draw = engine::Random::Range(0, sum);
            // Seeding again makes the helper receive the draw just recorded.
            engine::Random::InitState(seed);
            EXPECT_EQ(ArrayTool::getRandomIdxForArray(c.weights), c.expected(draw)) << draw;
            seen[static_cast<size_t>(draw)] = true;
        }
        // Makes sure the 200 seeds covered every possible draw, boundaries included.
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
    }
}

TEST(ArrayToolTest, WeightedIndexEdgeCases) {
    EXPECT_EQ(ArrayTool::getRandomIdxForArray(std::vector<int>{}), -1);
    EXPECT_EQ(ArrayTool::getRandomIdxForArray(std::vector<int>{0, 0, 0}), 0);
    // Weights that never reach the draw give the last index.
    EXPECT_EQ(ArrayTool::getRandomIdxForArray(std::vector<int>{-4, 2}), 1);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        const int index = ArrayTool::getRandomIdxForArray(std::vector<int>{5, -3, 1});
        EXPECT_TRUE(index == 0 || index == 2) << index;
    }
}

TEST(ArrayToolTest, PrintLogsEveryElementAtErrorLevel) {
    engine::LogCapture log;
    ArrayTool::Print(std::vector<std::string>{"one", "two"});
    ArrayTool::Print(std::array<double, 2>{1.5, -2});
    const auto lines = log.Lines();
    // Stops here on a wrong count, because the loop indexes expected by line.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> expected = {"one", "two", "1.5", "-2"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[i].text, expected[i]);
    }
}

TEST(ArrayToolTest, ShuffleSwapsFromTheEndWithDrawsFromTheGenerator) {
    engine::Random::InitState(42);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 7; i >= 1; --i)
        std::swap(expected[i], expected[engine::Random::Range(0, i + 1)]);

    engine::Random::InitState(42);
    std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7};
    ArrayTool::Shuffle(values);
    EXPECT_EQ(values, expected);

    // Sizes 0 and 1 leave nothing to swap and must not index outside the container.
    std::vector<int> empty;
    ArrayTool::Shuffle(empty);
    std::array<int, 1> single = {9};
    ArrayTool::Shuffle(single);
    EXPECT_EQ(single[0], 9);
}

}  // namespace
}  // namespace GUIToolkit::Array
