#pragma once
// One reading loop's received text: each chunk is appended to the pending
// tail, every complete command (up to a ";", blanks around it stripped,
// empty ones skipped) goes to the queue in order, and the text after the
// last ";" waits for the next chunk. The tail is capped: a command longer
// than maxPending is discarded whole with one warning, so a peer that never
// sends ";" cannot grow memory without bound.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/net/LineCommandBuffer.h"
#include "prototypes/click_to_move/CommandQueue.h"

namespace click_to_move {

class SocketIncoming {
  public:
    static constexpr size_t BufferSize = 256;
    static constexpr size_t kMaxPending = 4096;

    explicit SocketIncoming(CommandQueue& queue, size_t maxPending = kMaxPending);

    // Appends one received chunk and queues the commands it completes.
    void StoreNewChunk(std::string_view chunk);
    const std::string& commands() const { return buffer_.Pending(); }
    size_t Overflows() const { return buffer_.Overflows(); }

  private:
    CommandQueue& queue_;
    engine::LineCommandBuffer buffer_;
    // "No command received" is logged once per run of chunks without ";".
    bool reportedNoCommand_ = false;
};

}  // namespace click_to_move
