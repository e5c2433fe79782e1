#pragma once
// The window's real clock: measures the length of each frame from a monotonic
// source. A frame is never longer than the clamp, and the first frame after a
// resume (or the first frame at all) counts as one nominal frame, so time
// spent minimised or stalled never arrives as one huge step.
#include <chrono>
#include <functional>

namespace engine {

class FrameClock {
  public:
    using Source = std::function<double()>;  // seconds, monotonic

    explicit FrameClock(Source source = nullptr, float nominalFrame = 1.0f / 60.0f,
                        float clamp = 1.0f / 3.0f);
    // Length of the frame that ends now.
    float NextDelta();
    // Call on resume: the next frame counts as one nominal frame.
    void Resumed() { fresh_ = true; }

  private:
    Source source_;
    float nominal_;
    float clamp_;
    double last_ = 0;
    bool fresh_ = true;
};

}  // namespace engine
