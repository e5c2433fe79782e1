/*
 * Turns successive readings of a time source into frame lengths, remembering only the last reading
 * and whether the next frame is a fresh start.
 */
#include "platform/engine/FrameClock.h"

#include <algorithm>

namespace engine {

FrameClock::FrameClock(Source source, float nominalFrame, float clamp)
    : source_(std::move(source)), nominal_(nominalFrame), clamp_(clamp) {
    if (!source_) {
        source_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

float FrameClock::NextDelta() {
    const double now = source_();
    if (fresh_) {
        fresh_ = false;
        last_ = now;
        return nominal_;
    }
    // A source that steps back yields 0, never a negative length.
    const double delta = std::max(0.0, now - last_);
    // Stores the real reading, so time cut off by the clamp is dropped, not carried into later
    // frames.
    last_ = now;
    return static_cast<float>(std::min(delta, static_cast<double>(clamp_)));
}

}  // namespace engine
