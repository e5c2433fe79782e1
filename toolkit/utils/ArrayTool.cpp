/*
 * Sums integer weights and turns one random draw into an index by walking their running sum.
 */
#include "toolkit/utils/ArrayTool.h"

#include <algorithm>
#include <climits>

namespace GUIToolkit::Array {

int64_t ArrayTool::getSumForArray(std::span<const int> array) {
    // Adding in 64 bits keeps large int weights from overflowing.
    int64_t sum = 0;
    for (int weight : array)
        sum += weight;
    return sum;
}

int ArrayTool::getRandomIdxForArray(std::span<const int> array) {
    if (array.empty()) return -1;
    // Range takes int bounds, so the total is held to 0 through INT_MAX before the narrowing cast.
    const int64_t sum = std::clamp<int64_t>(getSumForArray(array), 0, INT_MAX);
    const int64_t draw = engine::Random::Range(0, static_cast<int>(sum));
    int64_t running = 0;
    for (size_t i = 0; i < array.size(); ++i) {
        running += array[i];
        if (running >= draw) return static_cast<int>(i);
    }
    return static_cast<int>(array.size()) - 1;
}

}  // namespace GUIToolkit::Array
