#pragma once
// A real HTTP or HTTPS server on 127.0.0.1 (any free port), run on a thread
// of its own for the length of one test. Handlers that answer late wait in
// WaitForRelease; the destructor releases them before it stops the server.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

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
    // scheme://host:port + path; host defaults to the bound address.
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;

    // For handlers: waits until the test ends or `limit` passes.
    void WaitForRelease(std::chrono::milliseconds limit);

  private:
    void Release();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
};

}  // namespace engine::test
