/*
 * Keeps a queue sorted by due frame, which Poll drains from the front before it moves the frame
 * counter on.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Push(const InputEvent& event) {
    PushAt(frame_, event);
}

void ScriptedInput::PushAt(uint64_t frame, const InputEvent& event) {
    uint64_t due = std::max(frame, frame_);
    // Lands behind entries of the same frame: adding 5 to 3, 5, 7 puts it between 5 and 7.
    auto after = std::upper_bound(queue_.begin(), queue_.end(), due,
                                  [](uint64_t at, const Scheduled& s) { return at < s.frame; });
    queue_.insert(after, Scheduled{due, event});
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    while (!queue_.empty() && queue_.front().frame <= frame_) {
        events.push_back(queue_.front().event);
        queue_.pop_front();
    }
    ++frame_;
}

}  // namespace engine
