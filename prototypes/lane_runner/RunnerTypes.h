#pragma once
// The swipe the runner read in a step, and its three lanes.
namespace lane_runner {

// `Null`: no swipe this step (the name NULL itself is a reserved macro).
enum class InputDirection : int { Null = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// The lanes, left to right; their centre lines lie at x = -1.7, 0 and 1.7.
enum class Position : int { Left = 0, Middle = 1, Right = 2 };

inline constexpr float kLaneX[] = {-1.7f, 0, 1.7f};

}  // namespace lane_runner
