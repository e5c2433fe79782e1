/*
 * Hands one answer at a time from the worker thread to the polling thread through a Shared holder
 * guarded by its own mutex. Start aborts the previous request first, so each request writes to a
 * holder of its own.
 */
#include "platform/net/PendingHttpGet.h"

#include <utility>

namespace engine {

PendingHttpGet::PendingHttpGet(HttpClient& client) : client_(client) {
    notYet_.error = "no answer yet";
}

PendingHttpGet::~PendingHttpGet() {
    Abort();
}

void PendingHttpGet::Start(HttpRequest request) {
    Abort();
    // The weak reference lets an answer be dropped when its holder has been replaced or destroyed.
    std::weak_ptr<Shared> target = shared_;
    id_ = client_.Get(std::move(request), [target](HttpResponse response) {
        const std::shared_ptr<Shared> shared = target.lock();
        if (!shared) return;
        std::lock_guard lock(shared->mutex);
        shared->response = std::move(response);
        shared->finished = true;
    });
    // With id 0 the callback never runs, so the failure is recorded here; otherwise Finished would
    // stay false.
    if (id_ != 0) return;
    std::lock_guard lock(shared_->mutex);
    shared_->response.error = "the HTTP client is not running";
    shared_->finished = true;
}

void PendingHttpGet::Abort() {
    // Done without holding the mutex, because Cancel may wait for a callback that needs it.
    if (id_ != 0) client_.Cancel(id_);
    id_ = 0;
    // A fresh holder: an answer that slipped in before the cancel is forgotten.
    shared_ = std::make_shared<Shared>();
}

bool PendingHttpGet::Finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->finished;
}

const HttpResponse& PendingHttpGet::Response() const {
    std::lock_guard lock(shared_->mutex);
    // Once finished the worker never writes the response again.
    return shared_->finished ? shared_->response : notYet_;
}

HttpResponse PendingHttpGet::TakeResponse() {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->finished) return notYet_;
    return std::move(shared_->response);
}

}  // namespace engine
