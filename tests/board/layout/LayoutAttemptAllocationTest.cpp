// A generation must not touch the heap once the level is taken: neither one
// walk-and-check attempt nor a whole level start or shuffle.
#include <gtest/gtest.h>

#include "allocations/AllocationCount.h"
#include "board/layout/BlockLayoutGenerator.h"
#include "board/layout/LetterGraph.h"
#include "platform/engine/Random.h"

namespace {

TEST(LayoutAttempt, WalkAndChecksAllocateNothing) {
    const std::vector<std::string> words = {"CROW",    "GOOSE",  "ROBIN",  "DUCK",
                                            "SPARROW", "PARROT", "OSTRICH"};
    BlockLayoutGenerator generator;
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 50));
    engine::Random::InitState(1);
    // The generator, the level and the graph are set up before counting begins, so memory they
    // take once is not charged to the attempts.
    LetterMap map = LetterGraph::GetLetterMap();

    long walked = 0;
    long allocated = 0;
    {
        // The count is read inside this scope, before the expectations run, so that memory used by
        // the test framework stays out of it.
        testing_support::AllocationCount allocations;
        for (int attempt = 0; attempt < 2000; ++attempt) {
            LetterGraph::Clear(map);
            // A failed walk skips the checks and the next attempt starts from a cleared map. After
            // a successful walk both checks run, whatever the first one finds.
            if (!generator.CalLevelLayout2(map)) continue;
            ++walked;
            generator.CheckoutLayout(map);
            generator.CalWeight2(map);
        }
        allocated = allocations.count();
    }
    EXPECT_EQ(allocated, 0);
    // If every walk failed, the checks would never run and a count of zero would prove little.
    EXPECT_GT(walked, 0);
}

TEST(LayoutAttempt, LevelStartsAndShufflesAllocateNothing) {
    // Already split into letters (as the board controller does before the
    // start), and a board sized from them; Cyrillic letters take two bytes.
    const std::vector<std::vector<std::vector<std::string>>> levels = {
        {{"C", "R", "O", "W"}, {"G", "O", "O", "S", "E"}, {"R", "O", "B", "I", "N"}},
        {{"К", "О", "Ш", "К", "А"}, {"С", "О", "Б", "А", "К", "А"}, {"М", "Ы", "Ш", "Ь"}},
        {{"T", "H", "E", "N"}, {"L", "A", "T", "E", "R"}, {"A", "F", "T", "E", "R"},
         {"S", "O", "O", "N"}, {"E", "A", "R", "L", "Y"}, {"L", "A", "T", "E"}}};
    std::vector<BoardSize> sizes;
    for (const auto& words : levels) {
        int letters = 0;
        for (const auto& word : words)
            letters += static_cast<int>(word.size());
        // Each element is one letter, so word.size() counts letters and not bytes: the three
        // levels have 14, 15 and 27.
        sizes.push_back(BoardSize::ForLetterCount(letters, 20));
    }
    BlockLayoutGenerator generator;
    LetterGraph::Init();
    engine::Random::InitState(4);

    long generations = 0;
    long allocated = 0;
    {
        testing_support::AllocationCount allocations;
        for (int round = 0; round < 20; ++round) {
            for (size_t i = 0; i < levels.size(); ++i) {
                // Taking the level is counted too, starting with the very first one. Each round
                // goes from 14 letters up to 27 and back, so a larger level after a smaller one
                // must also fit in memory already held.
                generator.StartLevelLetters(levels[i], sizes[i]);
                generations += generator.Calculation(LayoutLimits::LevelStart()).ok() ? 1 : 0;
                generations += generator.Calculation(LayoutLimits::Shuffle()).ok() ? 1 : 0;
            }
        }
        allocated = allocations.count();
    }
    EXPECT_EQ(allocated, 0);
    // Every generation must succeed: 20 rounds x 2 calls x 3 levels = 120. An early failure could
    // otherwise pass as a run without allocations.
    EXPECT_EQ(generations, 20 * 2 * static_cast<long>(levels.size()));
}

}  // namespace
