#pragma once
// The direction choice of one walk step, and the directions a cell still
// offers.
//
// A walk keeps its direction with 90 % and turns with 10 %; the directions
// it tries are taken out of the cell, each draw picking uniformly among the
// entries left, until one leads to a free cell inside the board; when none
// is left the cell's directions are reset and the step fails. A turn puts
// the direction the walk came with back in, each time round.
//
// Only the distribution of the outcome matters (the direction taken and the
// entries left in the cell), not the draws that produce it. So when the cell
// holds each direction at most once (nearly always), one draw picks the
// outcome from a table made by running the same step for every combination
// of draws; the step's loop of draws and tests, whose branches no processor
// predicts, runs only for the other cells.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/engine/Random.h"

// The directions not yet taken out of a cell (left 0, right 1, up 2, down 3),
// with repeats. Entries are drawn at a uniformly random position, so their
// order never matters: the set holds which directions are there (`mask`,
// bit d for direction d) and, apart, how many extra copies of each (`extra`,
// two bits per direction, almost always 0).
struct DirectionSet {
    uint8_t mask = 0b1111;
    uint8_t extra = 0;

    // True when no direction is there twice: `mask` is then the whole set.
    bool Plain() const { return extra == 0; }
    int Count(int direction) const {
        return ((mask >> direction) & 1) + ((extra >> (2 * direction)) & 3);
    }
    std::array<uint8_t, 4> Counts() const {
        return {static_cast<uint8_t>(Count(0)), static_cast<uint8_t>(Count(1)),
                static_cast<uint8_t>(Count(2)), static_cast<uint8_t>(Count(3))};
    }
    void SetCounts(const std::array<uint8_t, 4>& counts) {
        mask = 0;
        extra = 0;
        for (int d = 0; d < 4; ++d) {
            if (counts[d] == 0) continue;
            mask |= static_cast<uint8_t>(1u << d);
            extra |= static_cast<uint8_t>(std::min(counts[d] - 1, 3) << (2 * d));
        }
    }
    void Reset() { *this = DirectionSet{}; }
};

namespace direction_choice {

using Counts = std::array<uint8_t, 4>;

// The entry at position `at` (0 <= at < the number of entries), entries in
// direction order.
constexpr int EntryAt(const Counts& d, int at) {
    int direction = 0;
    while (at >= d[direction])
        at -= d[direction++];
    return direction;
}

// One step on the cell's entries `d`: the direction taken (its entry taken
// out), or -1 with the entries reset. `open` (bit d) are the neighbours free
// and inside the board; `pick(m)` draws uniformly in [0, m).
template <class Pick>
constexpr int Step(Counts& d, int direction, unsigned open, bool turn, Pick&& pick) {
    int b = direction;
    int size = d[0] + d[1] + d[2] + d[3];
    while (true) {
        const bool has = d[b] != 0;
        if (turn && has && size >= 2) {
            // Another entry of the cell instead, and the direction the walk
            // came with goes back in.
            --d[b];
            b = EntryAt(d, pick(size - 1));
            ++d[direction];
        }
        if (has) {
            --d[b];
            --size;
            if ((open >> b) & 1u) return b;
        }
        if (size == 0) break;
        b = EntryAt(d, pick(size));
    }
    d = {1, 1, 1, 1};
    return -1;
}

// Outcome tables, for a cell whose entries are a plain set, with the walk's
// direction relabelled as 0 (the step treats all directions alike). Indexed
// by draw, then set, then open neighbours; an outcome holds the entries left
// (bits 0-3), the direction taken (bits 4-5), whether the walk's direction
// is now there twice (bit 7), or is kNone: no direction, all four entries
// back.
constexpr uint8_t kNone = 0x4F;
constexpr uint8_t kTwice = 0x80;
// Draws that decide every step: the numbers of picks' outcomes along any
// run divide these (4! without a turn; 3 * 3 * 2 * 2 with one).
constexpr int kStraightDraws = 24;
constexpr int kTurnDraws = 36;

template <int kDraws>
constexpr std::array<uint8_t, kDraws * 256> MakeOutcomes(bool turn) {
    std::array<uint8_t, kDraws * 256> table{};
    for (int draw = 0; draw < kDraws; ++draw) {
        for (unsigned set = 0; set < 16; ++set) {
            for (unsigned open = 0; open < 16; ++open) {
                Counts d{};
                for (int i = 0; i < 4; ++i)
                    d[i] = static_cast<uint8_t>((set >> i) & 1u);
                // The draw's digits in the mixed radix of the picks made.
                int rest = draw;
                int span = kDraws;
                const auto pick = [&](int m) {
                    if (span % m != 0) throw "a pick would not be uniform";
                    const int digit = rest % m;
                    rest /= m;
                    span /= m;
                    return digit;
                };
                const int taken = Step(d, 0, open, turn, pick);
                if (d[1] > 1 || d[2] > 1 || d[3] > 1 || d[0] > 2) throw "unexpected repeats";
                uint8_t outcome = kNone;
                if (taken >= 0) {
                    outcome = static_cast<uint8_t>(taken << 4);
                    for (int i = 0; i < 4; ++i)
                        if (d[i] != 0) outcome |= static_cast<uint8_t>(1u << i);
                    if (d[0] == 2) outcome |= kTwice;
                }
                table[(draw * 16 + set) * 16 + open] = outcome;
            }
        }
    }
    return table;
}

inline constexpr auto kStraight = MakeOutcomes<kStraightDraws>(false);
inline constexpr auto kTurn = MakeOutcomes<kTurnDraws>(true);

// Relabels direction `direction` as 0 and 0 as `direction`: in a direction
// mask (first 16 entries) and in a direction (last 4), for each direction.
constexpr std::array<std::array<uint8_t, 20>, 4> MakeSwaps() {
    std::array<std::array<uint8_t, 20>, 4> swaps{};
    for (int direction = 0; direction < 4; ++direction) {
        for (unsigned mask = 0; mask < 16; ++mask) {
            unsigned out = mask & ~(1u | (1u << direction));
            if (mask & 1u) out |= 1u << direction;
            if (mask & (1u << direction)) out |= 1u;
            swaps[direction][mask] = static_cast<uint8_t>(out);
        }
        for (int d = 0; d < 4; ++d)
            swaps[direction][16 + d] = static_cast<uint8_t>(d == 0 ? direction : d == direction ? 0 : d);
    }
    return swaps;
}
inline constexpr auto kSwaps = MakeSwaps();

// The step with its draws made one by one (a cell with repeated entries).
int ByDraws(unsigned open, DirectionSet& d, int direction, bool turn, engine::RandomState& random);

}  // namespace direction_choice

#if defined(__GNUC__)
#define DIRECTION_CHOICE_INLINE inline __attribute__((always_inline))
#else
#define DIRECTION_CHOICE_INLINE inline
#endif

namespace direction_choice {

// The table row of a draw: kStraight's for draw < kStraightDraws, or kTurn's
// for draw < kTurnDraws.
inline const uint8_t* Row(bool turn, int draw) {
    return (turn ? kTurn.data() : kStraight.data()) + draw * 256;
}

// The step for a cell whose entries are a plain set, from its table row.
DIRECTION_CHOICE_INLINE int FromRow(const uint8_t* row, DirectionSet& d, unsigned open,
                                    int direction) {
    const auto& swap = kSwaps[direction];
    const unsigned outcome = row[swap[d.mask] * 16u + swap[open]];
    d.mask = swap[outcome & 15u];
    d.extra = static_cast<uint8_t>(((outcome & kTwice) >> 7) << (2 * direction));
    const int taken = swap[16 + ((outcome >> 4) & 3u)];
    return outcome == kNone ? -1 : taken;
}

}  // namespace direction_choice

// The direction to leave a cell by, or -1: `anyFree` tells whether any
// neighbour in the graph is free, `open` (bit d) which neighbours are free
// and inside the board; `d` are the cell's entries, `direction` the walk's
// direction so far.
DIRECTION_CHOICE_INLINE int ChooseDirection(bool anyFree, unsigned open, DirectionSet& d,
                                            int direction, engine::RandomState& random) {
    using namespace direction_choice;
    if (!anyFree) return -1;
    // One draw: whether the step turns (its number in [0, 100) is 9 or less)
    // and, from what is left of it, the draw of a table.
    const uint64_t scaled = uint64_t{random.NextUInt()} * 100u;
    const bool turn = (scaled >> 32) <= 9;
    const uint64_t rest = scaled & 0xFFFFFFFFu;
    if (!d.Plain()) return ByDraws(open, d, direction, turn, random);
    // The table row without a branch: whether a step turns is as good as random.
    const uintptr_t straight =
        reinterpret_cast<uintptr_t>(kStraight.data() + ((rest * kStraightDraws) >> 32) * 256);
    const uintptr_t turning =
        reinterpret_cast<uintptr_t>(kTurn.data() + ((rest * kTurnDraws) >> 32) * 256);
    const uintptr_t choose = uintptr_t{0} - uintptr_t{turn};
    return FromRow(reinterpret_cast<const uint8_t*>((straight & ~choose) | (turning & choose)), d,
                   open, direction);
}

#undef DIRECTION_CHOICE_INLINE
