#pragma once
// A connected TCP stream (POSIX). The socket is non-blocking: ReadAvailable
// returns what has arrived without waiting, WaitReadable waits a bounded time,
// WriteAll sends everything or reports why not. Owns its descriptor; move only.
// Not shared between threads, except that Shutdown may be called from another
// thread to wake a reader waiting in WaitReadable.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TcpReadResult {
    std::string data;
    // The peer ended the connection or the read failed (see error); the socket is closed.
    bool closed = false;
    std::string error;
};

class TcpSocket {
  public:
    TcpSocket() = default;
    // Takes ownership of a connected descriptor and makes it non-blocking.
    explicit TcpSocket(int fd);
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to host (name or numeric address) on port within timeout. On
    // failure the result is not open and error (when given) says why. The name
    // lookup itself is not bounded by the timeout.
    static TcpSocket Connect(const std::string& host, uint16_t port,
                             std::chrono::milliseconds timeout, std::string* error = nullptr);

    bool IsOpen() const { return fd_ >= 0; }
    TcpReadResult ReadAvailable(size_t maxBytes = 4096);
    // True when bytes (or the end of the stream) can be read within timeout.
    bool WaitReadable(std::chrono::milliseconds timeout) const;
    // Sends all of data, waiting at most timeout in all for room to send.
    bool WriteAll(std::string_view data, std::chrono::milliseconds timeout,
                  std::string* error = nullptr);
    // Ends both directions without releasing the descriptor (wakes a waiting reader).
    void Shutdown();
    void Close();

  private:
    int fd_ = -1;
};

}  // namespace engine
