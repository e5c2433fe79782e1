#pragma once
// Frame time as game code reads it. The world owns one TimeState and advances
// it once per frame; Time's static getters read the current world's state.

namespace engine {

struct TimeState {
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;      // real seconds since the world started
    float deltaTime = 0;          // scaled length of this frame
    float unscaledDeltaTime = 0;  // real length of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;  // no frame is longer than this
    int frameCount = 0;
};

class Time {
  public:
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static int frameCount();
    static float realtimeSinceStartup() { return unscaledTime(); }
};

// What the application shell sets: the frame rate the window loop aims at.
class Application {
  public:
    static int targetFrameRate;
    static bool isPlaying();
    static bool isQuitting();
    static void Quit();
};

}  // namespace engine
