#include "state/config/ConfigRequest.h"

ConfigRequest::ConfigRequest() = default;

ConfigRequest::~ConfigRequest() {
    Cancel();
    client_.Shutdown();
}

void ConfigRequest::Start(const std::string& url) {
    engine::HttpRequest request;
    request.url = url;
    request.timeout = kTransferLimit;
    request.connectTimeout = kTransferLimit;
    request.maxBodyBytes = kMaxBodyBytes;
    std::weak_ptr<Shared> target = shared_;
    id_ = client_.Get(std::move(request), [target](engine::HttpResponse response) {
        const std::shared_ptr<Shared> shared = target.lock();
        if (!shared) return;
        std::lock_guard lock(shared->mutex);
        shared->response = std::move(response);
        shared->finished = true;
    });
    if (id_ != 0) return;
    std::lock_guard lock(shared_->mutex);
    shared_->response.error = "the HTTP client is not running";
    shared_->finished = true;
}

void ConfigRequest::Cancel() {
    client_.Cancel(id_);
    id_ = 0;
    // A fresh holder: an answer that slipped in before the cancel is forgotten.
    shared_ = std::make_shared<Shared>();
}

bool ConfigRequest::Finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->finished;
}

std::optional<engine::HttpResponse> ConfigRequest::TakeResponse() {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->finished) return std::nullopt;
    return std::move(shared_->response);
}
