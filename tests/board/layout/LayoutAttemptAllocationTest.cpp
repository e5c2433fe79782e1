// One walk-and-check attempt must not touch the heap.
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
    LetterMap map = LetterGraph::GetLetterMap();

    long walked = 0;
    long allocated = 0;
    {
        testing_support::AllocationCount allocations;
        for (int attempt = 0; attempt < 2000; ++attempt) {
            LetterGraph::Clear(map);
            if (!generator.CalLevelLayout2(map)) continue;
            ++walked;
            generator.CheckoutLayout(map);
            generator.CalWeight2(map);
        }
        allocated = allocations.count();
    }
    EXPECT_EQ(allocated, 0);
    EXPECT_GT(walked, 0);
}

}  // namespace
