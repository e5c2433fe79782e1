#pragma once
// The flight of a handful of coins from a source area to a target along a
// sampled curve: the game greets every coin gain with it. One helper serves
// every screen; a screen's variant is a set of CoinFlightSettings.
//
// Each coin i = 0 .. coinCount - 1 is made from the coin template under the
// parent, at local position zero, with a uniform scale drawn in
// [scaleMin, scaleMax]; it is placed at the source area's anchored position
// plus an offset drawn in [-h, h] for x, then y (h = half the area's width),
// and shown. Its path runs from its world position S to the target T through
// one control point (see CurveShape), sampled by GUIBezierPathTool; it moves
// through the points one after another, each step taking duration / points,
// after a delay of i * stagger. Its coin sound is asked for with a delay of
// i * soundStagger; its image fades after the same delay as its movement.
// On arrival the coin-done sound plays, onCoinArrived runs, and the coin is
// destroyed destroyDelay seconds later; when the last coin has arrived,
// onFlightArrived runs once.
//
// The coin sounds come from the world's ICoinSounds service when there is one.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

enum class CoinCurveShape {
    // Control point controlFraction of the way from the low corner
    // (min(S.x, T.x), min(S.y, T.y), S.z) to the midpoint of S and T.
    TowardLowCorner,
    // Control point at the midpoint of S and T, raised by half their distance.
    RaisedMidpoint,
};

struct CoinTweenStep {
    float endValue = 0;
    float seconds = 0;
};

struct CoinFlightSettings {
    engine::Transform* parent = nullptr;         // the coins' parent (required)
    engine::Transform* generatePlace = nullptr;  // source area; none: anchored position zero
    engine::Transform* target = nullptr;         // destination (required)
    std::string coinTemplate;                    // template path of one coin (required)

    int coinCount = 5;
    float scaleMin = 0.7692308f;
    float scaleMax = 0.7769231f;
    float startAlpha = -1;  // the image's alpha before the flight; negative keeps it
    float duration = 0.5f;  // the whole movement of one coin
    float stagger = 0.02f;  // movement and fade delay per coin index
    float soundStagger = 0.02f;
    CoinCurveShape curve = CoinCurveShape::TowardLowCorner;
    float controlFraction = 0.6f;
    int resolution = 5;
    std::vector<CoinTweenStep> fadeSteps = {{1, 0.4f}, {0, 0.1f}};
    std::vector<CoinTweenStep> scaleSteps;  // uniform scale tweens alongside the movement
    float destroyDelay = 0.1f;

    std::function<void(int coinIndex)> onCoinArrived;
    std::function<void()> onFlightArrived;

    // The reference flight with a movement of `seconds`: fades to opaque over
    // 0.8 of it, then to transparent over 0.2 of it.
    static CoinFlightSettings Reference(float seconds = 0.5f);
};

class CoinFlight {
  public:
    // Starts the flight; returns the coins made (none when a required
    // reference is missing or the template is unknown).
    static std::vector<engine::GameObject*> Play(const CoinFlightSettings& settings);

    // The curve's control point for a flight from `start` to `end`.
    static engine::Vector3 ControlPoint(engine::Vector3 start, engine::Vector3 end,
                                        CoinCurveShape shape, float fraction);
};
