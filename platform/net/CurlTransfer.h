#pragma once
// One libcurl transfer for an HttpRequest. The constructor checks the request
// and configures the handle (certificate checks on, time and size limits,
// scheme rules for the address and for redirects); Finish turns libcurl's
// outcome into an HttpResponse. A transfer that fails the checks is not
// Ready() and Refusal() tells why. Used by HttpClient only.
#include <curl/curl.h>

#include <string>

#include "platform/net/HttpClientOptions.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace engine {

// Sets up libcurl's global state once per process; every transfer calls it.
void EnsureCurlInitialized();

class CurlTransfer {
  public:
    CurlTransfer(const HttpRequest& request, const HttpClientOptions& options);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool Ready() const { return handle_ != nullptr && refusal_.empty(); }
    CURL* Handle() const { return handle_; }
    HttpResponse Refusal() const;
    HttpResponse Finish(CURLcode code);

    // Runs the transfer on the calling thread.
    HttpResponse Perform();

  private:
    bool Configure(const HttpRequest& request, const HttpClientOptions& options);
    bool AddHeaders(const HttpRequest& request);
    void OnHeaderLine(std::string line);
    std::string FailureText(CURLcode code, bool tooLarge) const;

    static size_t WriteBody(char* data, size_t size, size_t count, void* self);
    static size_t WriteHeader(char* data, size_t size, size_t count, void* self);

    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string refusal_;
    std::string url_;
    long timeoutMs_ = 0;
    size_t maxBodyBytes_ = 0;
    HttpResponse response_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
