#pragma once
// A listening TCP socket (POSIX). Binds to the loopback address unless told
// otherwise; port 0 picks a free port (see Port()). Move only.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/net/TcpSocket.h"

namespace engine {

class TcpListener {
  public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(TcpListener&& other) noexcept;
    TcpListener& operator=(TcpListener&& other) noexcept;
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // On failure the result is not open and error (when given) says why.
    static TcpListener Listen(uint16_t port, std::string* error = nullptr,
                              const std::string& bindAddress = "127.0.0.1");

    bool IsOpen() const { return fd_ >= 0; }
    uint16_t Port() const { return port_; }
    // Waits at most timeout for a connection; not open when none came.
    TcpSocket Accept(std::chrono::milliseconds timeout, std::string* error = nullptr);
    void Close();

  private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

}  // namespace engine
