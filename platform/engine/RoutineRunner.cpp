/*
 * Steps coroutines frame by frame. Start and Tick both go through Drive, which resumes the top
 * frame of an entry's stack, pushes a nested routine when one is awaited, and pops it when done.
 * When the top frame waits, Stamp records when the wait began or will end, and Ready tests that on
 * later ticks. The stop calls only mark an entry that is running and leave its frames to Drive;
 * Sweep drops stopped entries from the list.
 */
#include "platform/engine/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    Clear();
}

void RoutineRunner::Destroy(Entry& e) {
    // Innermost frame first: a nested routine may refer to locals of the one awaiting it.
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it)
        it->destroy();
    e.stack.clear();
}

void RoutineRunner::Stamp(Routine::promise_type& p, const TimeState& time) {
    switch (p.wait) {
        case WaitKind::Seconds:
            // Stamped at time 2.0, a wait of 0.5 ends at 2.5.
            p.waitEnd = time.time + p.waitLength;
            break;
        case WaitKind::RealSeconds:
            p.waitEnd = time.unscaledTime + p.waitLength;
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While:
            p.waitFrame = time.frameCount;
            break;
        default:
            break;
    }
}

bool RoutineRunner::Ready(Routine::promise_type& p, const TimeState& time) {
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return time.frameCount > p.waitFrame;
        case WaitKind::Seconds:
            return time.time >= p.waitEnd && time.frameCount > p.waitFrame;
        case WaitKind::RealSeconds:
            return time.unscaledTime >= p.waitEnd && time.frameCount > p.waitFrame;
        case WaitKind::Until:
            // An empty predicate never ends an Until wait, but ends a While wait on the next
            // frame.
            return time.frameCount > p.waitFrame && p.predicate && p.predicate();
        case WaitKind::While:
            return time.frameCount > p.waitFrame && !(p.predicate && p.predicate());
        case WaitKind::Child:
            // The waiting parent lies under its child on the stack; Drive resets this wait when it
            // pops the child.
            return false;
    }
    return true;
}

void RoutineRunner::Drive(Entry& e, const TimeState& time) {
    e.running = true;
    while (!e.stack.empty() && !e.stopped) {
        Routine::Handle top = e.stack.back();
        auto& p = top.promise();
        if (!top.done() && !Ready(p, time)) break;
        if (!top.done()) {
            p.wait = WaitKind::None;
            top.resume();
        }
        // The routine may have stopped itself during the resume. Its frames were kept until now
        // because a coroutine must be suspended when it is destroyed.
        if (e.stopped) break;
        if (top.done()) {
            // The error lives in the frame, so it is logged before the destroy. It is not passed
            // on: an awaiting parent continues as if the child had finished.
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& ex) {
                    Log::Error(std::string("Routine failed: ") + ex.what());
                } catch (...) {
                    Log::Error("Routine failed with an unknown error");
                }
            }
            top.destroy();
            e.stack.pop_back();
            // The parent's wait on this child is over: it resumes in the same frame.
            if (!e.stack.empty()) e.stack.back().promise().wait = WaitKind::None;
            continue;
        }
        if (p.wait == WaitKind::Child) {
            Routine::Handle child = p.child;
            p.child = {};
            if (child) {
                e.stack.push_back(child);
                continue;
            }
            p.wait = WaitKind::None;
            continue;
        }
        Stamp(p, time);
        // Frame-counted waits are checked from the next frame; timed ones too.
        p.waitFrame = time.frameCount;
        break;
    }
    e.running = false;
    if (e.stopped || e.stack.empty()) {
        // A finished routine also counts as stopped, so Count, IsRunning and Sweep need to test
        // only one flag.
        e.stopped = true;
        Destroy(e);
    }
}

RoutineId RoutineRunner::Start(uint64_t ownerSerial, uint64_t ownerObjectGeneration,
                               Routine routine, const TimeState& time) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->owner = ownerSerial;
    e->object = ownerObjectGeneration;
    e->stack.push_back(h);
    entries_.push_back(e);
    Drive(*e, time);
    return e->stopped ? 0 : e->id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id != id || e->stopped) continue;
        e->stopped = true;
        if (!e->running) Destroy(*e);
    }
}

void RoutineRunner::StopOwner(uint64_t ownerSerial) {
    for (auto& e : entries_) {
        if (e->owner != ownerSerial || e->stopped) continue;
        e->stopped = true;
        if (!e->running) Destroy(*e);
    }
}

void RoutineRunner::StopObject(uint64_t objectGeneration) {
    for (auto& e : entries_) {
        if (e->object != objectGeneration || e->stopped) continue;
        e->stopped = true;
        if (!e->running) Destroy(*e);
    }
}

void RoutineRunner::Tick(const TimeState& time) {
    // The copy keeps entries alive and the loop valid while routines start others. Those have
    // already run to their first wait in Start and are next looked at in a later Tick.
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
        if (e->stopped || e->running) continue;
        Drive(*e, time);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
        // A running entry is still in use by a Drive further up the call stack, so it stays for a
        // later sweep.
        if (!e->stopped || e->running) return false;
        Destroy(*e);
        return true;
    });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

void RoutineRunner::Clear() {
    for (auto& e : entries_) {
        e->stopped = true;
        if (!e->running) Destroy(*e);
    }
    Sweep();
}

}  // namespace engine
