#pragma once
// The acceptable layouts of one generation, each kept under its weight. A
// weight already used is raised by 1.0 until it is free, so that of two equal
// weights the earlier candidate stays lighter; the lightest is the one used.
// Storage is fixed: a generation keeps at most kMost candidates.
#include <array>
#include <cmath>
#include <cstddef>

#include "board/layout/LayoutGrid.h"

class LayoutCandidates {
  public:
    static constexpr int kMost = 8;

    void Clear() { size_ = 0; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == kMost; }

    // Stores a copy of the board under its weight (a weight that is not a
    // number counts as 0); false when full.
    bool Add(float weight, const LayoutGrid& grid) {
        if (full()) return false;
        if (!std::isfinite(weight)) weight = 0.0f;
        while (Contains(weight))
            weight += 1.0f;
        keys_[size_] = weight;
        boards_[size_] = grid;
        ++size_;
        return true;
    }
    bool Contains(float weight) const {
        for (int i = 0; i < size_; ++i)
            if (keys_[i] == weight) return true;
        return false;
    }
    // The lightest candidate; nullptr when there is none.
    const LayoutGrid* Lightest() const {
        const int i = LightestIndex();
        return i < 0 ? nullptr : &boards_[i];
    }
    float LightestWeight() const {
        const int i = LightestIndex();
        return i < 0 ? 0.0f : keys_[i];
    }

  private:
    int LightestIndex() const {
        int best = -1;
        for (int i = 0; i < size_; ++i)
            if (best < 0 || keys_[i] < keys_[best]) best = i;
        return best;
    }

    int size_ = 0;
    std::array<float, kMost> keys_{};
    std::array<LayoutGrid, kMost> boards_{};
};
