#pragma once
// Resumable routines: C++20 coroutines owned by a component. A routine is a
// function returning Routine that awaits one of the waits below:
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherRoutine();   // runs the nested routine to its end
//   }
//
// Component::StartCoroutine runs it at once up to its first wait; the world
// resumes it each frame once its wait is over. Routines stop when their
// object is deactivated or destroyed, or through StopCoroutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, Child };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitEnd = 0;  // for Seconds / RealSeconds, filled by the runner
        float waitLength = 0;
        int waitFrame = 0;  // for NextFrame
        std::function<bool()> predicate;
        Handle child;  // for Child
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // A nested routine: the runner runs it to its end before resuming this one.
        std::suspend_always await_transform(Routine&& nested) {
            child = nested.Release();
            wait = WaitKind::Child;
            return {};
        }
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& a) {
            return std::forward<Awaitable>(a);
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = kind;
        p.waitLength = seconds;
        p.predicate = predicate;
        p.waitEnd = -1;  // the runner stamps the end time when it sees the wait
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given scaled seconds (at least until the next frame).
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// Waits the given real seconds, ignoring the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Waits, checking once per frame, until the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
// Waits, checking once per frame, while the predicate holds.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {WaitKind::While, 0, std::move(predicate)};
}

// Identifies a started routine; 0 is "none".
using RoutineId = uint64_t;

}  // namespace engine
