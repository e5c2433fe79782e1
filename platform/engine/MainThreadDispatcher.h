#pragma once
// A thread-safe queue of actions that the world runs on its own thread at the
// start of each frame. Worker threads and SDK callbacks hand work over here.
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadDispatcher {
  public:
    void Enqueue(std::function<void()> action);
    // Runs what was queued before the call; actions queued while draining run
    // on the next drain. Returns how many ran.
    size_t Drain();
    size_t Pending() const;
    void Clear();

    // The current world's dispatcher, usable from any thread. Returns false
    // (and drops the action) when no world is running.
    static bool Post(std::function<void()> action);

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace engine
