/*
 * Runs Step on a cell's unpacked counts with live random draws.
 */
#include "board/layout/DirectionChoice.h"

namespace direction_choice {

int ByDraws(unsigned open, DirectionSet& d, int direction, bool turn,
            engine::RandomState& random) {
    Counts counts = d.Counts();
    const int taken =
        Step(counts, direction, open, turn, [&random](int m) { return random.Range(0, m); });
    // Also stores the reset that Step makes on -1.
    d.SetCounts(counts);
    return taken;
}

}  // namespace direction_choice
