#pragma once
// The connection to the game server. Start returns at once: a thread of the
// connection connects (with a time limit), then reads at most 256 bytes at a
// time into the command queue and sends what Write handed it, looping over
// partial sends. The thread ends when the server closes the connection, on
// an error, or on Stop, which joins it; the object can then start again.
// Write refuses messages until the connection stands and after it ended.
// Nothing here blocks the caller's thread except Stop (at most the connect
// or send time limit).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "prototypes/click_to_move/CommandQueue.h"
#include "prototypes/click_to_move/ServerMessage.h"

namespace click_to_move {

enum class ConnectionState { Idle, Connecting, Connected, Closed, Failed };

class Server {
  public:
    static constexpr uint16_t kDefaultPort = 8765;
    static constexpr size_t kMaxOutgoing = 64;

    Server() = default;
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Stops an earlier connection first.
    void Start(const std::string& host, uint16_t port,
               std::chrono::milliseconds connectTimeout = std::chrono::seconds(2));
    void Stop();

    // Queues the message's text for sending; false (and a warning) when there
    // is no connection or too much waits unsent.
    bool Write(const ServerMessage& message);
    // Takes the oldest received command and reads it; nothing when the queue
    // is empty or the command was bad (logged).
    std::optional<MoveCommand> ProcessNext();

    ConnectionState state() const { return state_.load(); }
    // Why the connection failed or ended; empty otherwise.
    std::string error() const;
    CommandQueue& commandQueue() { return queue_; }
    // True while the connection thread runs.
    bool reading() const { return running_.load(); }

  private:
    void Run(std::string host, uint16_t port, std::chrono::milliseconds timeout);
    void End(ConnectionState state, std::string error);
    std::optional<std::string> NextOutgoing();

    CommandQueue queue_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::atomic<ConnectionState> state_{ConnectionState::Idle};
    mutable std::mutex mutex_;  // guards outgoing_ and error_
    std::deque<std::string> outgoing_;
    std::string error_;
};

}  // namespace click_to_move
