/*
 * Runs a TCP connection on its own thread and exchanges text with the caller through two queues.
 * Write puts messages in outgoing_, which Run empties into the socket; received bytes go through
 * SocketIncoming towards the command queue, from which ProcessNext takes one command per call. The
 * atomics carry state and the stop request, while mutex_ covers the outgoing messages and the
 * error. Each way out of Run goes through End.
 */
#include "prototypes/click_to_move/Server.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/net/TcpSocket.h"
#include "prototypes/click_to_move/SocketIncoming.h"

namespace click_to_move {
namespace {

// How often the connection thread looks for a stop request and for messages
// to send while nothing arrives.
constexpr std::chrono::milliseconds kPollInterval(20);
constexpr std::chrono::milliseconds kSendTimeout(1000);

}  // namespace

Server::~Server() {
    Stop();
}

void Server::Start(const std::string& host, uint16_t port,
                   std::chrono::milliseconds connectTimeout) {
    // The old thread has to be joined first: assigning to a std::thread that is still joinable
    // terminates the program. It also keeps that thread from touching the queues cleared below.
    Stop();
    queue_.Clear();
    {
        std::lock_guard lock(mutex_);
        outgoing_.clear();
        error_.clear();
    }
    // These are set before the thread exists. Set afterwards, they could overwrite what a quickly
    // failing Run has already reported through End.
    stop_ = false;
    running_ = true;
    state_ = ConnectionState::Connecting;
    thread_ = std::thread(&Server::Run, this, host, port, connectTimeout);
}

void Server::Stop() {
    stop_ = true;
    // A thread that has finished by itself is still joinable, so this also cleans up after a
    // connection that ended earlier. The connection thread must not call Stop, since it cannot
    // join itself.
    if (thread_.joinable()) thread_.join();
    running_ = false;
    // Idle, Closed and Failed stay as they are, so a failure can still be read after stopping.
    const ConnectionState now = state_.load();
    if (now == ConnectionState::Connecting || now == ConnectionState::Connected)
        state_ = ConnectionState::Closed;
}

bool Server::Write(const ServerMessage& message) {
    if (state_.load() != ConnectionState::Connected) {
        engine::Log::Warning("Not connected to the game server: message not sent");
        return false;
    }
    std::lock_guard lock(mutex_);
    if (outgoing_.size() >= kMaxOutgoing) {
        engine::Log::Warning("Too many messages wait for the game server: message not sent");
        return false;
    }
    // True means queued, not sent: a later send failure shows only in the state and error().
    outgoing_.push_back(message.BuildMessage());
    return true;
}

std::optional<MoveCommand> Server::ProcessNext() {
    std::optional<std::string> command = queue_.TryPop();
    if (!command) return std::nullopt;
    return MovementMessage::Process(*command);
}

std::string Server::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

// Takes the message out under the lock so that the slow socket write happens without it, and Write
// on another thread need not wait.
std::optional<std::string> Server::NextOutgoing() {
    std::lock_guard lock(mutex_);
    if (outgoing_.empty()) return std::nullopt;
    std::string text = std::move(outgoing_.front());
    outgoing_.pop_front();
    return text;
}

// The warning comes first because the text is moved away below. The reason is stored before the
// state changes, so a caller that sees Failed also finds its error.
void Server::End(ConnectionState state, std::string error) {
    if (!error.empty()) engine::Log::Warning(error);
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        outgoing_.clear();
    }
    state_ = state;
    running_ = false;
}

void Server::Run(std::string host, uint16_t port, std::chrono::milliseconds timeout) {
    const std::string where = host + ":" + std::to_string(port);
    std::string error;
    engine::TcpSocket socket = engine::TcpSocket::Connect(host, port, timeout, &error);
    if (!socket.IsOpen()) {
        End(ConnectionState::Failed, "Cannot connect to the game server at " + where + ": " + error);
        return;
    }
    // A stop request during the connection attempt is noticed only here, once Connect has
    // returned.
    if (stop_) {
        End(ConnectionState::Closed, "");
        return;
    }
    state_ = ConnectionState::Connected;
    engine::Log::Info("Connected to the game server at " + where);
    SocketIncoming incoming(queue_);
    while (!stop_) {
        // Sends everything waiting before listening again. A message queued during the wait below
        // goes out when that wait ends, after about 20 ms if nothing arrives.
        while (std::optional<std::string> text = NextOutgoing()) {
            if (!socket.WriteAll(*text, kSendTimeout, &error)) {
                End(ConnectionState::Failed, "Sending to the game server failed: " + error);
                return;
            }
        }
        if (!socket.WaitReadable(kPollInterval)) continue;
        engine::TcpReadResult got = socket.ReadAvailable(SocketIncoming::BufferSize);
        // Stored before the closed check, so data that arrives together with the close still
        // reaches the command queue.
        if (!got.data.empty()) incoming.StoreNewChunk(got.data);
        if (got.closed) {
            if (got.error.empty()) {
                engine::Log::Info("The game server closed the connection");
                End(ConnectionState::Closed, "");
            } else {
                End(ConnectionState::Failed, "Reading from the game server failed: " + got.error);
            }
            return;
        }
    }
    // Reached on a stop request; End discards whatever is still unsent.
    End(ConnectionState::Closed, "");
}

}  // namespace click_to_move
