/*
 * Serves HTTP on a background thread over a free loopback port, with a latch that holds callers
 * until Release opens it or their limit passes.
 */
#include "LocalConfigServer.h"

#include <stdexcept>

namespace config_test {

LocalConfigServer::LocalConfigServer() = default;

LocalConfigServer::~LocalConfigServer() {
    // Waiters must be let go first, or a server thread held in WaitForRelease would delay the
    // join.
    Release();
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

void LocalConfigServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server could not bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Polls for about a second, so that requests sent after Start normally find the server
    // running.
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

std::string LocalConfigServer::Host() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LocalConfigServer::WaitForRelease(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return releasedFlag_; });
}

void LocalConfigServer::Release() {
    std::lock_guard lock(mutex_);
    // The flag stays set, so later waits return at once.
    releasedFlag_ = true;
    released_.notify_all();
}

}  // namespace config_test
