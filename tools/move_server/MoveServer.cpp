/*
 * Runs the server in steps on the caller's thread: take in at most one connection, read each open
 * client once, and send the answer to each valid command to all clients. A client whose connection
 * fails is only closed while the loops run and is erased at the end of the step, which keeps
 * indexes and references into clients_ valid. Listen has to succeed before Step is of use.
 */
#include "tools/move_server/MoveServer.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"
#include "prototypes/click_to_move/ServerMessage.h"

namespace move_server {
namespace {

constexpr std::chrono::milliseconds kSendTimeout(200);
constexpr size_t kReadSize = 4096;

// The whole field must parse: "1.5" passes, while "1.5x", "+1" and "1e99" fail in from_chars, and
// "inf" fails the finite test.
bool IsFiniteNumber(std::string_view field) {
    float value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    return !field.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

std::optional<std::string> AnswerTo(std::string_view command, int32_t characterId) {
    const std::vector<std::string> fields = click_to_move::ServerMessage::FromString(command);
    if (fields.size() < 5 || fields[1] != "move") return std::nullopt;
    for (size_t i = 2; i < 5; ++i) {
        if (!IsFiniteNumber(fields[i])) return std::nullopt;
    }
    // The coordinates go out as the text received, so nothing is rounded: "|move|1|2.50|3" for
    // character 7 gives "7|move|1|2.50|3;".
    return std::to_string(characterId) + "|move|" + fields[2] + "|" + fields[3] + "|" + fields[4] +
           ";";
}

bool MoveServer::Listen(uint16_t port, const std::string& bindAddress, std::string* error) {
    listener_ = engine::TcpListener::Listen(port, error, bindAddress);
    return listener_.IsOpen();
}

// Closes a failing client but leaves it in the list, because Step is walking clients_ when it
// calls this.
void MoveServer::Broadcast(const std::string& text) {
    for (auto& client : clients_) {
        std::string error;
        if (!client->socket.WriteAll(text, kSendTimeout, &error)) {
            engine::Log::Warning("Client dropped: " + error);
            client->socket.Close();
        }
    }
}

void MoveServer::Step(std::chrono::milliseconds wait) {
    engine::TcpSocket incoming = listener_.Accept(clients_.size() < kMaxClients
                                                      ? wait
                                                      : std::chrono::milliseconds(0));
    if (incoming.IsOpen() && clients_.size() < kMaxClients) {
        auto client = std::make_unique<Client>();
        client->socket = std::move(incoming);
        clients_.push_back(std::move(client));
        engine::Log::Info("Client connected (" + std::to_string(clients_.size()) + ")");
    }
    for (size_t i = 0; i < clients_.size(); ++i) {
        Client& client = *clients_[i];
        // The answer to an earlier client's command may have closed this one within the same step.
        if (!client.socket.IsOpen()) continue;
        engine::TcpReadResult got = client.socket.ReadAvailable(kReadSize);
        for (const std::string& command : client.received.Append(got.data)) {
            if (std::optional<std::string> answer = AnswerTo(command, characterId_)) {
                engine::Log::Info("Move: " + *answer);
                Broadcast(*answer);
            }
        }
    }
    std::erase_if(clients_, [](const std::unique_ptr<Client>& c) { return !c->socket.IsOpen(); });
}

}  // namespace move_server
