/*
 * Edits a sequence's timeline through its handle. Calls first go through ResolveSequence, then
 * either nest another tween through the TweenManager or change the sequence tween directly. A
 * refused edit leaves the sequence as it was and still returns the handle, so a chain of calls
 * carries on.
 */
#include "platform/tween/SequenceHandle.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Gives null when the handle resolves to nothing, without a warning of its own, and warns when the
// tween is no sequence or has already started.
Tween* SequenceHandle::ResolveSequence() const {
    Tween* t = Resolve();
    if (!t) return nullptr;
    if (!t->isSequence()) {
        Log::Warning("Tween: the handle does not refer to a sequence");
        return nullptr;
    }
    if (t->started()) {
        Log::Warning("Tween: a sequence cannot change once it has started");
        return nullptr;
    }
    return t;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The current duration is the end of the timeline, so the tween starts there.
    if (Tween* s = ResolveSequence()) TweenManager::Current()->Nest(*s, tween.id(), s->duration);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Tween* s = ResolveSequence()) {
        // Uses the start time of the last insertion, not its end, so the two run side by side.
        TweenManager::Current()->Nest(*s, tween.id(), s->lastInsertTime());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atPosition, const TweenHandle& tween) {
    if (Tween* s = ResolveSequence()) TweenManager::Current()->Nest(*s, tween.id(), atPosition);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Tween* s = ResolveSequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Tween* s = ResolveSequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Callback callback) {
    // Placed at the end as it stands now; a later Append does not move it.
    if (Tween* s = ResolveSequence()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atPosition, Callback callback) {
    if (Tween* s = ResolveSequence()) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
