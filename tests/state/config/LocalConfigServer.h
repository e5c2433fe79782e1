#pragma once
// A real HTTP server on 127.0.0.1 (any free port) that answers the
// configuration request, run on a thread of its own for one test. Answers that
// must come late wait in a gate that the test opens (Release) or that opens
// when the server goes.
// The system's cpp-httplib library is built with OpenSSL; match it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace config_test {

class LocalConfigServer {
  public:
    LocalConfigServer();
    ~LocalConfigServer();
    LocalConfigServer(const LocalConfigServer&) = delete;
    LocalConfigServer& operator=(const LocalConfigServer&) = delete;

    // Add routes before Start.
    httplib::Server& Routes() { return server_; }
    void Start();
    // "http://127.0.0.1:<port>"
    std::string Host() const;

    // For handlers: waits until Release, the server's end, or `limit`.
    void WaitForRelease(std::chrono::milliseconds limit);
    void Release();
    // Requests answered so far (counted by the handlers that call Hit).
    void Hit() { ++hits_; }
    int Hits() const { return hits_; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    std::atomic<int> hits_{0};
};

}  // namespace config_test
