#pragma once
// One HTTP GET whose result the main thread picks up when it looks: Start it,
// poll Finished() once per frame, then read Response(). The request runs on
// the worker thread of the HttpClient given; the client must outlive this.
//
// Abort() ends the transfer at once (the connection is closed, whatever the
// server still sends is never read); once it returns no answer arrives. The
// destructor aborts whatever is still open.
#include <memory>
#include <mutex>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace engine {

class PendingHttpGet {
  public:
    explicit PendingHttpGet(HttpClient& client);
    ~PendingHttpGet();
    PendingHttpGet(const PendingHttpGet&) = delete;
    PendingHttpGet& operator=(const PendingHttpGet&) = delete;

    void Start(HttpRequest request);
    void Abort();
    bool Finished() const;
    // The result once Finished (an empty response with an error before);
    // valid until the next Start or Abort.
    const HttpResponse& Response() const;
    HttpResponse TakeResponse();

  private:
    struct Shared {
        mutable std::mutex mutex;
        bool finished = false;
        HttpResponse response;
    };

    HttpClient& client_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    HttpClient::RequestId id_ = 0;
    HttpResponse notYet_;
};

}  // namespace engine
