#pragma once
// Stand-in for the current Android activity and its interface thread. The
// interface thread is a worker with a post queue: runOnUiThread queues a step
// and the worker runs the steps one at a time, in order. Hold and Release
// stop and restart the worker (a busy or hung interface thread, for tests).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::android {

class AndroidActivity {
  public:
    AndroidActivity();
    ~AndroidActivity();  // runs the steps still queued, then ends the thread
    AndroidActivity(const AndroidActivity&) = delete;
    AndroidActivity& operator=(const AndroidActivity&) = delete;

    // The activity the bridge talks to; null: none (not on a phone).
    static AndroidActivity* Current();
    static void Use(AndroidActivity* activity);

    void runOnUiThread(std::function<void()> step);
    bool OnUiThread() const;

    // The interface thread runs nothing from Hold until Release.
    void Hold();
    void Release();
    // Waits until every step queued so far has run (not while held).
    void WaitUntilIdle();

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> steps_;
    bool held_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::android
