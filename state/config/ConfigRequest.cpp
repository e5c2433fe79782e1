/*
 * Runs a single background GET under fixed limits on time and size, which its owner polls and may
 * drop at any moment.
 */
#include "state/config/ConfigRequest.h"

ConfigRequest::ConfigRequest() = default;

// The open transfer is ended before the client it runs on is shut down.
ConfigRequest::~ConfigRequest() {
    get_.Abort();
    client_.Shutdown();
}

void ConfigRequest::Start(const std::string& url) {
    engine::HttpRequest request;
    request.url = url;
    request.timeout = kTransferLimit;
    request.connectTimeout = kTransferLimit;
    request.maxBodyBytes = kMaxBodyBytes;
    get_.Start(std::move(request));
}

void ConfigRequest::Cancel() {
    get_.Abort();
}

bool ConfigRequest::Finished() const {
    return get_.Finished();
}

std::optional<engine::HttpResponse> ConfigRequest::TakeResponse() {
    if (!get_.Finished()) return std::nullopt;
    return get_.TakeResponse();
}
