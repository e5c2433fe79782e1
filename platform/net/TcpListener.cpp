/*
 * Opens, accepts on and closes a listening socket. Listen parses the numeric address, binds and
 * listens, then reads back the real port; Accept waits with poll and wraps the new descriptor in a
 * TcpSocket, which owns it from then on. fd_ is -1 whenever nothing is open, and Close, the moves
 * and IsOpen rely on that.
 */
#include "platform/net/TcpListener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kBacklog = 16;

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

std::string ErrnoText(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

// Asks the kernel, because for a requested port 0 the number is chosen only when binding. The port
// is stored in network byte order, hence ntohs; 0 is returned on failure.
uint16_t BoundPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
}

}  // namespace

TcpListener::~TcpListener() {
    Close();
}

TcpListener::TcpListener(TcpListener&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), port_(std::exchange(other.port_, 0)) {}

TcpListener& TcpListener::operator=(TcpListener&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        port_ = std::exchange(other.port_, 0);
    }
    return *this;
}

TcpListener TcpListener::Listen(uint16_t port, std::string* error, const std::string& bindAddress) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int lookup = ::getaddrinfo(bindAddress.c_str(), service.c_str(), &hints, &found);
    if (lookup != 0) {
        SetError(error, "bad listen address " + bindAddress + ": " + ::gai_strerror(lookup));
        return TcpListener();
    }
    TcpListener listener;
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        SetError(error, ErrnoText("socket", errno));
        ::freeaddrinfo(found);
        return listener;
    }
    // From here the listener owns fd, so the failure path below releases it through Close.
    listener.fd_ = fd;
    // Lets the port be bound again while old connections on it are still in TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    const bool bound = ::bind(fd, found->ai_addr, found->ai_addrlen) == 0;
    // Saved at once, since freeaddrinfo may change errno before the message is built.
    const int bindErrno = errno;
    ::freeaddrinfo(found);
    if (!bound || ::listen(fd, kBacklog) != 0) {
        SetError(error, ErrnoText(bound ? "listen" : "bind", bound ? errno : bindErrno));
        listener.Close();
        return listener;
    }
    listener.port_ = BoundPort(fd);
    return listener;
}

TcpSocket TcpListener::Accept(std::chrono::milliseconds timeout, std::string* error) {
    if (fd_ < 0) {
        SetError(error, "listener is closed");
        return TcpSocket();
    }
    pollfd entry{fd_, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) {
        SetError(error, ready == 0 ? "accept: timed out" : ErrnoText("poll", errno));
        return TcpSocket();
    }
    // The listening socket is non-blocking, so if the waiting client has gone since poll, this
    // fails instead of hanging.
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        SetError(error, ErrnoText("accept", errno));
        return TcpSocket();
    }
    return TcpSocket(fd);
}

void TcpListener::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    port_ = 0;
}

}  // namespace engine
