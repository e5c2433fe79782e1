/*
 * Runs posted steps on one worker thread in posting order. The queue and the flags share one
 * mutex: posting, releasing and stopping change them and wake the worker, which takes out a step,
 * runs it with the mutex free and then signals whoever waits for idleness. The pointer to the
 * activity in use is a separate atomic and owns nothing.
 */
#include "platform/sdk/android/AndroidActivity.h"

#include <atomic>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine::android {
namespace {
std::atomic<AndroidActivity*> g_current{nullptr};
}

AndroidActivity::AndroidActivity() : thread_([this] { Run(); }) {}

AndroidActivity::~AndroidActivity() {
    AndroidActivity* self = this;
    // Clears the pointer only if it still names this activity; another one put in use meanwhile
    // stays.
    g_current.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        held_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

AndroidActivity* AndroidActivity::Current() {
    return g_current.load();
}

void AndroidActivity::Use(AndroidActivity* activity) {
    g_current.store(activity);
}

void AndroidActivity::runOnUiThread(std::function<void()> step) {
    if (!step) return;
    {
        std::lock_guard lock(mutex_);
        steps_.push_back(std::move(step));
    }
    wake_.notify_all();
}

bool AndroidActivity::OnUiThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void AndroidActivity::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void AndroidActivity::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    wake_.notify_all();
}

void AndroidActivity::WaitUntilIdle() {
    // A step that waited here would wait for itself, since busy_ stays set while it runs.
    if (OnUiThread()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return held_ || stopping_ || (steps_.empty() && !busy_); });
}

void AndroidActivity::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!held_ && !steps_.empty()); });
        // Stopping ends the loop only once the queue is empty, so the destructor's join waits for
        // the queued steps.
        if (steps_.empty() && stopping_) break;
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            step();
        } catch (const std::exception& e) {
            Log::Error(std::string("AndroidActivity: a step on the interface thread threw: ") +
                       e.what());
        }
        // Frees the step's captures before the lock is retaken, so their destructors may post
        // steps, and before waiters can see the thread idle.
        step = nullptr;
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace engine::android
