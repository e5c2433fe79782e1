/*
 * Wraps one non-blocking TCP descriptor and gives it calls with time limits. Connect, WaitReadable
 * and WriteAll turn their timeout into a fixed deadline and sleep in PollUntil when the kernel is
 * not ready; ReadAvailable does not wait. The object owns the descriptor, with fd_ at -1 when
 * there is none, and ReadAvailable closes it by itself when the peer ends the connection or recv
 * fails.
 */
#include "platform/net/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

std::string ErrnoText(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Polls one descriptor for `events`, retrying after signals until the deadline.
bool PollUntil(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        // The time left is worked out anew on each pass, so a signal does not extend the wait:
        // with 500 ms allowed and a signal after 200, the next poll gets about 300.
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

// One connect attempt to one resolved address; returns the descriptor or -1.
int ConnectOne(const addrinfo& address, Clock::time_point deadline, std::string* error) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            address.ai_protocol);
    if (fd < 0) {
        SetError(error, ErrnoText("socket", errno));
        return -1;
    }
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return fd;
    if (errno != EINPROGRESS) {
        SetError(error, ErrnoText("connect", errno));
        ::close(fd);
        return -1;
    }
    if (!PollUntil(fd, POLLOUT, deadline)) {
        SetError(error, "connect: timed out");
        ::close(fd);
        return -1;
    }
    // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded or, for
    // example, was refused.
    int code = 0;
    socklen_t length = sizeof(code);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0 || code != 0) {
        SetError(error, ErrnoText("connect", code != 0 ? code : errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// Takes ownership of fd and makes it non-blocking whatever its origin. TCP_NODELAY sends small
// writes without waiting for earlier ones to be acknowledged.
TcpSocket::TcpSocket(int fd) : fd_(fd) {
    if (fd_ < 0) return;
    const int flags = ::fcntl(fd_, F_GETFL, 0);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

TcpSocket::~TcpSocket() {
    Close();
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

TcpSocket TcpSocket::Connect(const std::string& host, uint16_t port,
                             std::chrono::milliseconds timeout, std::string* error) {
    // One deadline covers the lookup and all addresses: if the lookup takes 1000 of 3000 ms, the
    // attempts share the remaining 2000.
    const Clock::time_point deadline = Clock::now() + timeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int lookup = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (lookup != 0) {
        SetError(error, "cannot resolve " + host + ": " + ::gai_strerror(lookup));
        return TcpSocket();
    }
    int fd = -1;
    // Stops at the first address that connects. error may then still hold the text of an earlier
    // attempt, so success is told by the socket being open.
    for (addrinfo* address = found; address != nullptr && fd < 0; address = address->ai_next) {
        fd = ConnectOne(*address, deadline, error);
    }
    ::freeaddrinfo(found);
    return TcpSocket(fd);
}

// Returns at most maxBytes of what has already arrived. maxBytes must be above 0: recv returns 0
// for an empty buffer, which is taken below as the peer's close.
TcpReadResult TcpSocket::ReadAvailable(size_t maxBytes) {
    TcpReadResult result;
    if (fd_ < 0) {
        result.closed = true;
        result.error = "socket is closed";
        return result;
    }
    result.data.resize(maxBytes);
    for (;;) {
        const ssize_t got = ::recv(fd_, result.data.data(), maxBytes, MSG_DONTWAIT);
        if (got > 0) {
            result.data.resize(static_cast<size_t>(got));
            return result;
        }
        result.data.clear();
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return result;
        // Reached at an orderly end of stream, where got is 0 and error stays empty, or on a real
        // failure, where error is set.
        if (got < 0) result.error = ErrnoText("recv", errno);
        result.closed = true;
        Close();
        return result;
    }
}

bool TcpSocket::WaitReadable(std::chrono::milliseconds timeout) const {
    if (fd_ < 0) return false;
    return PollUntil(fd_, POLLIN, Clock::now() + timeout);
}

bool TcpSocket::WriteAll(std::string_view data, std::chrono::milliseconds timeout,
                         std::string* error) {
    // The deadline matters only when the send buffer is full, so even a timeout of 0 sends what
    // fits. After a failure, part of data may already have gone out.
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!data.empty()) {
        if (fd_ < 0) {
            SetError(error, "socket is closed");
            return false;
        }
        // MSG_NOSIGNAL makes a write to a closed connection fail with EPIPE instead of raising
        // SIGPIPE, which would by default end the process.
        const ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            data.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            SetError(error, ErrnoText("send", errno));
            return false;
        }
        if (!PollUntil(fd_, POLLOUT, deadline)) {
            SetError(error, "send: timed out");
            return false;
        }
    }
    return true;
}

// Ends both directions but keeps the descriptor, so its number cannot be reused before Close.
void TcpSocket::Shutdown() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void TcpSocket::Close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
