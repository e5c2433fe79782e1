#pragma once
// Received commands waiting for the main thread. The reader thread pushes,
// the main thread takes one at a time; every step holds the one lock. The
// queue holds at most `capacity` commands: while it is full, newer commands
// are dropped, counted, and reported once per run of drops.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace click_to_move {

class CommandQueue {
  public:
    static constexpr size_t kDefaultCapacity = 1024;

    explicit CommandQueue(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // False when the queue was full and the command was dropped.
    bool Push(std::string command);
    // The oldest command, taken off; nothing when the queue is empty.
    std::optional<std::string> TryPop();
    size_t Count() const;
    size_t Dropped() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::deque<std::string> commands_;
    size_t capacity_;
    size_t dropped_ = 0;
    bool dropping_ = false;
};

}  // namespace click_to_move
