#pragma once
// The water-ball game's small enumerations.
namespace water_ball {

enum class SwimmerState : int {
    Neutral = 0,
    ShootRecovery = 1,
    BigCatching = 2,
    Lunging = 3,
    Stunned = 4
};
enum class PlayerType : int { None = 0, PlayerOne = 1, PlayerTwo = 2 };
enum class SwimmerSide : int { Left = 0, Right = 1 };
enum class RespawnType : int {
    Center = 0,
    Randomize = 1,
    RandomizeLeftOnly = 2,
    RandomizeRightOnly = 3
};
enum class GameState : int { Play = 0, WinScreenTransition = 1, WinScreen = 2 };

// The layers of a swimmer holding the ball and of one that does not.
inline constexpr int kHoldingLayer = 8;
inline constexpr int kNotHoldingLayer = 9;

}  // namespace water_ball
