/*
 * Passes received text through the pending buffer and moves each command it completes onto the
 * queue.
 */
#include "prototypes/click_to_move/SocketIncoming.h"

#include "platform/engine/Log.h"

namespace click_to_move {

SocketIncoming::SocketIncoming(CommandQueue& queue, size_t maxPending)
    : queue_(queue), buffer_(maxPending) {}

void SocketIncoming::StoreNewChunk(std::string_view chunk) {
    if (chunk.find(';') == std::string_view::npos) {
        // The result can be dropped: a chunk without ";" completes no command.
        buffer_.Append(chunk);
        if (!reportedNoCommand_) engine::Log::Info("No command received");
        reportedNoCommand_ = true;
        return;
    }
    reportedNoCommand_ = false;
    for (std::string& command : buffer_.Append(chunk))
        queue_.Push(std::move(command));
}

}  // namespace click_to_move
