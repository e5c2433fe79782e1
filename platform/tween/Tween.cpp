/*
 * Update and CompleteNow turn elapsed time or a completion request into a goal position for
 * MoveTo, which walks there one loop at a time. RenderLoop maps loop time to content time and
 * RenderContent shows it: a property tween applies its tweener, while a sequence sweeps its
 * entries and calls MoveTo on the nested tweens, so the same path recurses down the tree. Since
 * user callbacks run inside this recursion and may kill the tween or a parent, Dead is checked
 * again after each point where one could have run.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace engine {
namespace {

// More loops than this in one move are skipped over, not rendered one by one.
constexpr double kMaxLoopsPerMove = 1000;

}  // namespace

Tween::Tween(TweenManager& manager, uint64_t id, Kind kind)
    : manager_(manager), id_(id), kind_(kind) {
    // The ease of a sequence warps its whole timeline through EasedTime, so a sequence starts out
    // linear instead of with the default ease.
    if (kind == Kind::Sequence) ease = Ease::Linear;
}

Tween::~Tween() = default;

Tween& Tween::Root() {
    Tween* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

double Tween::Total() const {
    const int n = EffectiveLoops();
    // Infinity leaves the clamp in MoveTo without an upper limit.
    if (n < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * n;
}

int Tween::EffectiveLoops() const {
    // Covers a nested tween whose loops were set negative after Insert had normalized them.
    if (loops < 0) return parent_ ? 1 : -1;
    return std::max(loops, 1);
}

bool Tween::Dead() const {
    for (const Tween* t = this; t; t = t->parent_) {
        if (t->killed) return true;
    }
    return false;
}

// --- timeline -----------------------------------------------------------------

bool Tween::Insert(double at, std::unique_ptr<Tween> child) {
    // The child is taken by value, so a refused one is destroyed on return.
    if (!isSequence() || !child) return false;
    child->parent_ = this;
    if (child->loops < 0) child->loops = 1;  // a nested tween cannot loop forever
    Entry entry;
    entry.start = std::max(0.0, at);
    entry.tween = std::move(child);
    lastInsert_ = entry.start;
    AddEntry(std::move(entry));
    return true;
}

void Tween::InsertCallback(double at, Callback callback) {
    if (!isSequence() || !callback) return;
    Entry entry;
    entry.start = std::max(0.0, at);
    entry.callback = std::move(callback);
    lastInsert_ = entry.start;
    AddEntry(std::move(entry));
}

void Tween::AppendInterval(float interval) {
    if (!isSequence() || !(interval > 0)) return;
    // An interval adds no entry; it only moves the end, and its own start counts as the last
    // insert time.
    lastInsert_ = timelineEnd_;
    timelineEnd_ += interval;
    RecomputeDuration();
}

void Tween::PrependInterval(float interval) {
    if (!isSequence() || !(interval > 0)) return;
    // Shifting every start by the same amount keeps the entries sorted.
    for (Entry& e : entries_)
        e.start += interval;
    timelineEnd_ += interval;
    lastInsert_ = 0;
    RecomputeDuration();
}

void Tween::AddEntry(Entry entry) {
    // Stable by start time: entries at the same time keep the order they were added in.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double t, const Entry& e) { return t < e.start; });
    // Measured before the entry is moved from. A child at 1 with delay 0.5 and three loops of 2
    // seconds ends at 1 + 0.5 + 6 = 7.5.
    const double end =
        entry.tween ? entry.start + entry.tween->delay + entry.tween->Total() : entry.start;
    entries_.insert(at, std::move(entry));
    timelineEnd_ = std::max(timelineEnd_, end);
    RecomputeDuration();
}

void Tween::RecomputeDuration() {
    duration = static_cast<float>(timelineEnd_);
}

void Tween::ForEachNested(const std::function<void(Tween&)>& visit) {
    for (Entry& e : entries_) {
        if (!e.tween) continue;
        visit(*e.tween);
        e.tween->ForEachNested(visit);
    }
}

// --- playback -------------------------------------------------------------------

bool Tween::Call(const Callback& callback) {
    if (callback && !Dead()) callback();
    return !Dead();
}

void Tween::Update(float dt) {
    if (!playing || complete_ || Dead()) return;
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // Time left over after the delay goes into the move: with delay 0.5, 0.4 elapsed and a
        // frame of 0.3, the tween advances by 0.2. Nested tweens never come through here; the
        // sweeps subtract their delay instead.
        dt = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    MoveTo(Position() + dt, Fire::All);
}

void Tween::CompleteNow() {
    if (complete_ || Dead() || EffectiveLoops() < 0) return;
    delayElapsed_ = delay;
    MoveTo(Total(), Fire::CompletionOnly);
}

void Tween::Rewind() {
    delayElapsed_ = 0;
    complete_ = false;
    // startedUp_ stays set, so a replay does not call the tweener's Start again.
    if (startedUp_) MoveBack(0);
    loopIndex_ = 0;
    local_ = 0;
    fresh_ = true;
}

void Tween::MoveTo(double goal, Fire fire) {
    if (Dead()) return;
    goal = std::clamp(goal, 0.0, Total());
    if (startedUp_ && goal < Position()) {
        MoveBack(goal);
        return;
    }
    // A fresh loop must still render at an unchanged position, or the first frame and callbacks at
    // time 0 would be missed.
    if (startedUp_ && !fresh_ && goal == Position()) return;
    if (complete_) return;

    int steps = 0;
    bool completedNow = false;
    const int loopCount = EffectiveLoops();
    if (duration <= 0) {
        RenderLoop(loopIndex_, 0, 0, fresh_, fire);
        fresh_ = false;
        if (Dead()) return;
        if (loopCount < 0) {
            steps = 1;  // an endless empty loop counts one loop per frame
        } else {
            // With no length there is nothing to divide by, so all remaining loops finish in this
            // one move and each still counts as a step.
            steps = loopCount - loopIndex_;
            loopIndex_ = loopCount - 1;
            complete_ = completedNow = true;
        }
    } else {
        const double d = duration;
        const double ahead = (goal - Position()) / d;
        if (ahead > kMaxLoopsPerMove) {
            // Lands at the start of a loop and leaves at least one to render. Completing 2000
            // loops of 0.5 seconds gives ahead = 2000 and skip = 1999, so only the last loop is
            // rendered. Skipped loops count as steps, but their timeline callbacks do not fire.
            const int skip = static_cast<int>(ahead - 1);
            loopIndex_ += skip;
            steps += skip;
            local_ = 0;
            fresh_ = true;
        }
        while (true) {
            const double loopStart = loopIndex_ * d;
            const double to = std::min(goal - loopStart, d);
            // A later yoyo loop starts at the turning point the previous loop already rendered, so
            // including it would fire a callback there twice. Other loop types jump back to the
            // start, which is a new crossing.
            const bool includeStart = fresh_ && (loopIndex_ == 0 || loopType != LoopType::Yoyo);
            RenderLoop(loopIndex_, local_, to, includeStart, fire);
            local_ = to;
            fresh_ = false;
            if (Dead()) return;
            if (local_ < d) break;
            ++steps;
            // The index stays on the last loop with local_ at its end, so Position equals Total
            // once complete.
            if (loopCount >= 0 && loopIndex_ + 1 >= loopCount) {
                complete_ = completedNow = true;
                break;
            }
            ++loopIndex_;
            local_ = 0;
            fresh_ = true;
        }
    }

    if (fire == Fire::All) {
        if (!Call(onUpdate)) return;
        for (int i = 0; i < steps; ++i) {
            if (!Call(onStepComplete)) return;
        }
    }
    if (completedNow && fire != Fire::None) Call(onComplete);
}

void Tween::MoveBack(double goal) {
    complete_ = false;
    const double d = duration;
    int loop = 0;
    // A goal on a boundary belongs to the end of the earlier loop: with duration 2, goal 4 gives
    // loop 1 at local time 2, not loop 2 at 0.
    if (d > 0 && goal > 0) loop = static_cast<int>(std::ceil(goal / d)) - 1;
    const int count = EffectiveLoops();
    if (count > 0) loop = std::min(loop, count - 1);
    loop = std::max(loop, 0);
    const double local = d > 0 ? std::clamp(goal - loop * d, 0.0, d) : 0.0;
    loopIndex_ = loop;
    RenderLoop(loop, local, local, false, Fire::None);
    local_ = local;
    // Back at zero, the next move counts as a first render and fires callbacks at time 0 again.
    fresh_ = goal <= 0;
}

void Tween::RenderLoop(int loop, double fromLocal, double toLocal, bool includeStart, Fire fire) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double d = duration;
    // Odd yoyo loops are mirrored: with duration 2, local 0 to 0.5 becomes content time 2 to 1.5.
    const double from = backward ? d - fromLocal : fromLocal;
    const double to = backward ? d - toLocal : toLocal;
    const int increments = (loopType == LoopType::Incremental ? loop : 0) + inheritedIncrements_;
    RenderContent(from, to, includeStart, increments, fire);
}

void Tween::RenderContent(double from, double to, bool includeStart, int increments, Fire fire) {
    if (!isSequence()) {
        if (!target.IsNull() && !manager_.IsAlive(target)) {
            // The root is discarded, not just this nested tween, because the sequence owns it.
            manager_.Discard(Root());
            return;
        }
        if (!tweener) return;
        // Start waits for the first render, so it runs after any delay and just before the first
        // Apply.
        if (!startedUp_) {
            startedUp_ = true;
            tweener->Start();
        }
        const float progress = duration > 0 ? static_cast<float>(to / duration) : 1.0f;
        tweener->Apply(EasedProgress(progress), increments);
        displayTime_ = to;
        return;
    }
    const double easedFrom = EasedTime(from);
    const double easedTo = EasedTime(to);
    // When a loop begins somewhere other than the content last shown, as when a restart jumps from
    // the end to 0, the timeline is first swept there silently. Otherwise nested tweens not yet
    // reached in the new loop would keep their end values.
    if (startedUp_ && easedFrom != displayTime_) {
        Sweep(displayTime_, easedFrom, false, increments, Fire::None);
    }
    startedUp_ = true;
    Sweep(easedFrom, easedTo, includeStart, increments, fire);
    displayTime_ = easedTo;
}

void Tween::Sweep(double from, double to, bool includeStart, int increments, Fire fire) {
    // An empty sweep counts as forward, which lets includeStart fire a callback at time 0.
    if (to >= from) {
        SweepForward(from, to, includeStart, increments, fire);
    } else {
        SweepBackward(from, to, fire);
    }
}

void Tween::SweepForward(double from, double to, bool includeStart, int increments, Fire fire) {
    for (size_t i = 0; i < entries_.size() && !Dead(); ++i) {
        Entry& e = entries_[i];
        if (e.callback) {
            // The range excludes from and includes to, so a callback at 1 fires when sweeping 0.5
            // to 1 and not again from 1 to 1.5.
            const bool crossed =
                (e.start > from || (includeStart && e.start == from)) && e.start <= to;
            if (crossed && fire == Fire::All) Call(e.callback);
            continue;
        }
        Tween& child = *e.tween;
        const double childTarget = to - e.start - child.delay;
        if (childTarget < 0) continue;  // not reached (or rewound to before its start)
        child.inheritedIncrements_ = increments;
        // MoveTo clamps a target past the child's end, so a child passed over within one frame
        // still finishes.
        child.MoveTo(childTarget, fire);
    }
}

void Tween::SweepBackward(double from, double to, Fire fire) {
    // Entries are undone last to first, so where two tweens drive the same value the earlier one
    // has the final say.
    for (size_t i = entries_.size(); i-- > 0 && !Dead();) {
        Entry& e = entries_[i];
        if (e.callback) {
            const bool crossed = e.start < from && e.start >= to;
            if (crossed && fire == Fire::All) Call(e.callback);
            continue;
        }
        Tween& child = *e.tween;
        // A child that never started has changed nothing and has nothing to undo.
        if (!child.startedUp_) continue;
        // A negative target is clamped to the child's start. A child that moves back goes through
        // MoveBack, which fires no callbacks whatever fire says.
        child.MoveTo(to - e.start - child.delay, fire);
    }
}

float Tween::EasedProgress(float progress) const {
    if (curve) return curve->EvaluateProgress(std::clamp(progress, 0.0f, 1.0f));
    return EvaluateEase(ease, progress);
}

double Tween::EasedTime(double time) const {
    // Returning linear time untouched avoids rounding through float, which could shift a time
    // across a callback's start.
    if (!curve && ease == Ease::Linear) return time;
    if (duration <= 0) return time;
    return EasedProgress(static_cast<float>(time / duration)) * static_cast<double>(duration);
}

}  // namespace engine
