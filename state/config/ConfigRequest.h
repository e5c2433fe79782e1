#pragma once
// The configuration download: one HTTP GET on a worker thread whose result is
// picked up by the main thread when it looks (Finished, then TakeResponse).
// Cancel drops the request; once it returns, no late answer arrives. The
// destructor cancels whatever is still open.
#include <chrono>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/PendingHttpGet.h"

class ConfigRequest {
  public:
    // The transfer's own limit: a little above the game's time limit, so that
    // the game's limit, measured on its own clock, normally strikes first.
    static constexpr std::chrono::milliseconds kTransferLimit{3500};
    // No configuration is anywhere near this size.
    static constexpr size_t kMaxBodyBytes = 256 * 1024;

    ConfigRequest();
    ~ConfigRequest();
    ConfigRequest(const ConfigRequest&) = delete;
    ConfigRequest& operator=(const ConfigRequest&) = delete;

    void Start(const std::string& url);
    void Cancel();
    bool Finished() const;
    // The result, once Finished; nothing before.
    std::optional<engine::HttpResponse> TakeResponse();

  private:
    engine::HttpClient client_;
    engine::PendingHttpGet get_{client_};
};
