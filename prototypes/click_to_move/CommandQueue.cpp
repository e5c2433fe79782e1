/*
 * Passes commands between threads in arrival order and limits how many can wait. When the queue is
 * full the newcomer is lost and the waiting ones stay. With capacity 2, pushing a, b, c and d
 * keeps a and b, counts two drops and logs one warning; the next push that fits ends the run, so a
 * later drop warns again.
 */
#include "prototypes/click_to_move/CommandQueue.h"

#include "platform/engine/Log.h"

namespace click_to_move {

bool CommandQueue::Push(std::string command) {
    bool firstDrop = false;
    {
        std::lock_guard lock(mutex_);
        if (commands_.size() < capacity_) {
            commands_.push_back(std::move(command));
            dropping_ = false;
            return true;
        }
        ++dropped_;
        firstDrop = !dropping_;
        dropping_ = true;
    }
    // Logged after the lock is released, so the other thread does not wait for the log.
    if (firstDrop)
        engine::Log::Warning("Server commands arrive faster than they are handled: dropping "
                             "commands while " +
                             std::to_string(capacity_) + " wait");
    return false;
}

std::optional<std::string> CommandQueue::TryPop() {
    std::lock_guard lock(mutex_);
    if (commands_.empty()) return std::nullopt;
    std::string command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}

size_t CommandQueue::Count() const {
    std::lock_guard lock(mutex_);
    return commands_.size();
}

size_t CommandQueue::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// The drop count survives a clear, so it covers the queue's whole life.
void CommandQueue::Clear() {
    std::lock_guard lock(mutex_);
    commands_.clear();
    dropping_ = false;
}

}  // namespace click_to_move
