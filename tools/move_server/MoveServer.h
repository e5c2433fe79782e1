#pragma once
// A small game server for trying the networked click-to-move prototype by
// hand: it accepts a few clients and answers every move request
// "|move|x|y|z;" with the command "id|move|x|y|z;" for its one character,
// sent to every client. Requests whose coordinates are not finite numbers are
// skipped. Received text is capped per client; a client that cannot keep up
// or goes away is dropped.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/LineCommandBuffer.h"
#include "platform/net/TcpListener.h"
#include "platform/net/TcpSocket.h"

namespace move_server {

// The answer to one received command, or nothing when it is no valid move request.
std::optional<std::string> AnswerTo(std::string_view command, int32_t characterId);

class MoveServer {
  public:
    static constexpr size_t kMaxClients = 16;
    static constexpr size_t kMaxPending = 4096;

    explicit MoveServer(int32_t characterId) : characterId_(characterId) {}

    bool Listen(uint16_t port, const std::string& bindAddress, std::string* error);
    uint16_t Port() const { return listener_.Port(); }
    // Accepts, reads and answers for about `wait`.
    void Step(std::chrono::milliseconds wait);
    size_t ClientCount() const { return clients_.size(); }

  private:
    struct Client {
        engine::TcpSocket socket;
        engine::LineCommandBuffer received{kMaxPending};
    };
    void Broadcast(const std::string& text);

    int32_t characterId_;
    engine::TcpListener listener_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace move_server
