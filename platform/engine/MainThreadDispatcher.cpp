#include "platform/engine/MainThreadDispatcher.h"

#include "platform/engine/World.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

size_t MainThreadDispatcher::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& action : batch)
        action();
    return batch.size();
}

size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

bool MainThreadDispatcher::Post(std::function<void()> action) {
    // World::Current() is only changed on the main thread between runs; a
    // worker posting during teardown races with it, which the lock below
    // does not cover. Workers are joined before a world ends.
    World* w = World::Current();
    if (!w) return false;
    w->dispatcher().Enqueue(std::move(action));
    return true;
}

}  // namespace engine
