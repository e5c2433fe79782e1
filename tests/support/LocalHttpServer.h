#pragma once
// A real HTTP or HTTPS server on 127.0.0.1 (any free port), run on a thread
// of its own for the length of one test. Handlers that answer late wait in
// WaitForRelease until the test releases them; the destructor releases them
// before it stops the server. Handlers that call Hit count the requests.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

class TestCertificate;

class LocalHttpServer {
  public:
    LocalHttpServer();                                             // plain http
    explicit LocalHttpServer(const TestCertificate& certificate);  // https
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Add routes before Start.
    httplib::Server& Routes() { return *server_; }
    void Start();

    int Port() const { return port_; }
    // "scheme://127.0.0.1:port"
    std::string Host() const;
    // scheme://host:port + path; host defaults to the bound address.
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;

    // For handlers: waits until Release, the server's end, or `limit`.
    void WaitForRelease(std::chrono::milliseconds limit);
    void Release();
    void Hit() { ++hits_; }
    int Hits() const { return hits_; }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    std::atomic<int> hits_{0};
};

}  // namespace engine::test
