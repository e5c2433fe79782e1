/*
 * Guards the dispatcher pointer with a mutex and enqueues while holding it, so once Close returns,
 * no Post through this inbox can touch the dispatcher.
 */
#include "platform/engine/MainThreadInbox.h"

#include "platform/engine/MainThreadDispatcher.h"

namespace engine {

bool MainThreadInbox::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    if (!dispatcher_ || !action) return false;
    dispatcher_->Enqueue(std::move(action));
    return true;
}

void MainThreadInbox::Close() {
    std::lock_guard lock(mutex_);
    dispatcher_ = nullptr;
}

bool MainThreadInbox::closed() const {
    std::lock_guard lock(mutex_);
    return dispatcher_ == nullptr;
}

}  // namespace engine
