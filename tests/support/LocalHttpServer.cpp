/*
 * Binds the port before the listening thread starts, so Host and Url can give the real address
 * once Start returns. Handlers and the test share one flag under the mutex. Once Release has set
 * that flag it stays set, and later waits return at once.
 */
#include "support/LocalHttpServer.h"

#include <stdexcept>

#include "support/TestCertificate.h"

namespace engine::test {

LocalHttpServer::LocalHttpServer()
    : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

LocalHttpServer::LocalHttpServer(const TestCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key())),
      scheme_("https") {
    // A certificate or key that does not load shows up here, not as an exception from the
    // SSLServer constructor.
    if (!server_->is_valid()) throw std::runtime_error("test HTTPS server is not valid");
}

LocalHttpServer::~LocalHttpServer() {
    // Must come before the join, which could otherwise wait on a handler still held in
    // WaitForRelease.
    Release();
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

void LocalHttpServer::Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only works once the server runs; wait for that (bounded).
    for (int i = 0; i < 500 && !server_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string LocalHttpServer::Host() const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_);
}

std::string LocalHttpServer::Url(const std::string& path, const std::string& host) const {
    return scheme_ + "://" + host + ":" + std::to_string(port_) + path;
}

void LocalHttpServer::WaitForRelease(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wakeups and covers a Release that came before the wait.
    released_.wait_for(lock, limit, [this] { return releasedFlag_; });
}

void LocalHttpServer::Release() {
    std::lock_guard lock(mutex_);
    releasedFlag_ = true;
    released_.notify_all();
}

}  // namespace engine::test
