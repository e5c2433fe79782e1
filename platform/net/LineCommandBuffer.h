#pragma once
// Collects received text and hands out complete commands. A command ends with
// ";"; it is returned without the ";" and without leading or trailing blanks,
// and commands that are empty after trimming are skipped. The text after the
// last ";" waits for the next chunk.
//
// The waiting text never grows past maxPending bytes: a command that would
// exceed it is discarded whole, up to and including its ";" (nothing of it is
// returned), a warning is logged and Overflows() counts it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineCommandBuffer {
  public:
    static constexpr size_t kDefaultMaxPending = 64 * 1024;

    explicit LineCommandBuffer(size_t maxPending = kDefaultMaxPending);

    // Appends one received chunk; returns the commands it completed, in order.
    std::vector<std::string> Append(std::string_view chunk);

    // The text after the last ";" (empty while an oversized command is discarded).
    const std::string& Pending() const { return pending_; }
    size_t Overflows() const { return overflows_; }
    void Clear();

  private:
    void AddCommand(std::string_view text, std::vector<std::string>& out);
    void KeepTail(std::string_view tail);

    size_t maxPending_;
    std::string pending_;
    bool discarding_ = false;
    size_t overflows_ = 0;
};

}  // namespace engine
