#pragma once
// Asynchronous HTTP GET over libcurl. All requests of a client run on one
// worker thread of its own; each ends with exactly one call of its callback,
// made ON THAT WORKER THREAD, unless it was cancelled first. Game code hands
// the result to the main thread itself (through the main-thread dispatcher).
//
// Lifetime rules:
// - Cancel(id) drops the request: once Cancel returns its callback is neither
//   running nor going to run (called from inside a callback it only marks).
//   A callback must therefore never wait for a thread that may cancel it.
// - Shutdown(), also run by the destructor, stops the worker and drops every
//   request still open without calling their callbacks; when it returns no
//   callback of this client is running. Destroying the client from inside one
//   of its own callbacks is safe: the worker then ends once that callback returns.
// - Get after Shutdown returns 0 and never calls the callback.
//
// Only https addresses, or plain http to this machine, are fetched (see
// SecureOrLoopbackUrl.h); certificates are always checked.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/HttpClientOptions.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace engine {

class HttpClient {
  public:
    using RequestId = uint64_t;
    using Callback = std::function<void(HttpResponse)>;

    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; the id (never 0) can be passed to Cancel.
    RequestId Get(HttpRequest request, Callback callback);
    void Cancel(RequestId id);
    void Shutdown();
    // Requests started and not yet ended: neither answered nor let go. A
    // cancelled request counts until the worker has closed its transfer.
    size_t OpenRequests() const;

    // Runs one request on the calling thread and returns its result (tools, tests).
    HttpResponse GetBlocking(const HttpRequest& request) const;

  private:
    class Worker;
    HttpClientOptions options_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
