#pragma once
// A closable way into one world's main-thread queue for code that runs on
// other threads (SDK callbacks, a worker). The owner makes it over its
// world's dispatcher and shares it with the callbacks; once the owner closes
// it (when the owner goes) later posts are dropped, so a callback that comes
// late never reaches a queue or an owner that is gone. Safe from any thread.
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class MainThreadDispatcher;

class MainThreadInbox {
  public:
    explicit MainThreadInbox(MainThreadDispatcher& dispatcher) : dispatcher_(&dispatcher) {}
    static std::shared_ptr<MainThreadInbox> Over(MainThreadDispatcher& dispatcher) {
        return std::make_shared<MainThreadInbox>(dispatcher);
    }

    // Queues the action for the main thread; false (the action dropped) once closed.
    bool Post(std::function<void()> action);
    void Close();
    bool closed() const;

  private:
    mutable std::mutex mutex_;
    MainThreadDispatcher* dispatcher_;
};

}  // namespace engine
