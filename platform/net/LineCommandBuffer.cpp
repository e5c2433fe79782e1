/*
 * Splits a stream of text into commands ended by ";". Append joins each piece to pending_, emits
 * it through AddCommand and leaves the rest to KeepTail, which switches to discarding_ when the
 * rest grows too long.
 */
#include "platform/net/LineCommandBuffer.h"

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr char kTerminator = ';';

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

LineCommandBuffer::LineCommandBuffer(size_t maxPending) : maxPending_(maxPending) {}

// With maxPending 4, "abcdef" is dropped and counted; a following "gh;go;" then returns only "go",
// because its first ";" merely ends the discarded command.
std::vector<std::string> LineCommandBuffer::Append(std::string_view chunk) {
    std::vector<std::string> commands;
    for (;;) {
        const size_t end = chunk.find(kTerminator);
        if (end == std::string_view::npos) break;
        if (discarding_) {
            discarding_ = false;  // the oversized command ends here
        } else {
            // pending_ may hold the command's start from earlier chunks, so a command split
            // anywhere, even inside a word, comes out whole.
            pending_.append(chunk.substr(0, end));
            AddCommand(pending_, commands);
        }
        pending_.clear();
        chunk.remove_prefix(end + 1);
    }
    KeepTail(chunk);
    return commands;
}

void LineCommandBuffer::AddCommand(std::string_view text, std::vector<std::string>& out) {
    const std::string_view command = Trim(text);
    if (!command.empty()) out.emplace_back(command);
}

void LineCommandBuffer::KeepTail(std::string_view tail) {
    if (discarding_) return;
    if (pending_.size() + tail.size() <= maxPending_) {
        pending_.append(tail);
        return;
    }
    ++overflows_;
    Log::Warning("Command longer than " + std::to_string(maxPending_) +
                 " bytes without \";\": discarded");
    pending_.clear();
    discarding_ = true;
}

// Leaves overflows_ alone, so the count covers the buffer's whole life.
void LineCommandBuffer::Clear() {
    pending_.clear();
    discarding_ = false;
}

}  // namespace engine
