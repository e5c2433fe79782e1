#pragma once
// What every level list read from a level text must satisfy.
#include <vector>

#include "state/data/WordLevel.h"
#include "support/FuzzTarget.h"

namespace fuzz {

inline void CheckLevels(const std::vector<WordLevel>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        Check(levels[i].order == static_cast<int>(i) + 1, "levels are numbered in order from 1");
        for (const auto& word : levels[i].puzzleItems)
            Check(!word.empty(), "no level holds an empty word");
    }
}

}  // namespace fuzz
