#pragma once
// Array helpers: sums, weighted random draws, logging and shuffling. Random
// draws come from the shared engine generator, so a seeded test replays them.
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"

namespace GUIToolkit::Array {

class ArrayTool {
  public:
    static int64_t getSumForArray(std::span<const int> array);

    // A weighted random index: a draw r with 0 <= r < sum, then the first index
    // whose running sum is at least r (so a draw of 0 gives index 0 even when
    // its weight is 0); the last index when the weights never reach r, and -1
    // for an empty array.
    static int getRandomIdxForArray(std::span<const int> array);

    // Logs the text of every element at error level, in order.
    template <std::ranges::input_range Range>
    static void Print(const Range& array) {
        for (const auto& element : array)
            engine::Log::Error(TextOf(element));
    }

    // In place: for i from the last index down to 1, element i changes place
    // with element j drawn uniformly from 0 to i.
    template <std::ranges::random_access_range Range>
    static void Shuffle(Range&& array) {
        const auto size = static_cast<int>(std::ranges::size(array));
        auto first = std::ranges::begin(array);
        for (int i = size - 1; i >= 1; --i) {
            const int j = engine::Random::Range(0, i + 1);
            using std::swap;
            swap(first[i], first[j]);
        }
    }

  private:
    template <typename T>
    static std::string TextOf(const T& element) {
        if constexpr (requires { engine::FormatArg(element); }) {
            return engine::FormatArg(element);
        } else {
            std::ostringstream text;
            text << element;
            return text.str();
        }
    }
};

}  // namespace GUIToolkit::Array
