/*
 * Runs GETs in the background through a curl multi handle driven by one thread. Add puts a request
 * in queued_ under the mutex and wakes the thread, which turns it into an entry of active_, lets
 * libcurl make progress and passes the outcome to Deliver, the one place that runs callbacks.
 * live_, cancelled_ and delivering_ let other threads cancel or count requests without touching
 * active_. Once Stop has set stopping_, Deliver starts no further callback and the thread cleans
 * up the multi handle itself.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "platform/engine/Log.h"
#include "platform/net/CurlTransfer.h"

namespace engine {
namespace {

// The worker whose thread is the current one, so that a callback can cancel or
// shut down its own client without waiting for itself.
thread_local const void* tCurrentWorker = nullptr;

}  // namespace

// The worker thread and its curl multi handle. The thread holds a shared
// reference, so the worker outlives a client destroyed from one of its callbacks.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
  public:
    explicit Worker(HttpClientOptions options) : options_(std::move(options)) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // object. If no multi handle could be made, no thread runs and Add answers 0.
    void Start() {
        EnsureCurlInitialized();
        multi_ = curl_multi_init();
        if (multi_ == nullptr) {
            Log::Error("HTTP client could not start: no curl multi handle");
            return;
        }
        auto self = shared_from_this();
        thread_ = std::thread([self] { self->Run(); });
    }

    RequestId Add(HttpRequest request, Callback callback) {
        std::lock_guard lock(mutex_);
        if (stopping_ || multi_ == nullptr) return 0;
        const RequestId id = nextId_++;
        queued_.push_back({id, std::move(request), std::move(callback)});
        live_.insert(id);
        // Called under the lock: stopping_ is still false here, so the thread cannot have cleaned
        // up multi_ yet.
        curl_multi_wakeup(multi_);
        return id;
    }

    void Cancel(RequestId id) {
        std::unique_lock lock(mutex_);
        if (live_.count(id) != 0) {
            cancelled_.insert(id);
            if (!stopping_) curl_multi_wakeup(multi_);
        }
        // On the worker's own thread, waiting for the callback now running would never end, since
        // only this thread resets delivering_.
        if (tCurrentWorker == this) return;
        delivered_.wait(lock, [&] { return delivering_ != id; });
    }

    size_t Open() {
        std::lock_guard lock(mutex_);
        return live_.size();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
            if (multi_ != nullptr) curl_multi_wakeup(multi_);
        }
        if (!thread_.joinable()) return;
        // A thread cannot join itself. Detached, it leaves its loop after the callback, and its
        // own shared reference keeps the worker alive until then.
        if (tCurrentWorker == this) {
            thread_.detach();
            return;
        }
        thread_.join();
    }

  private:
    struct Queued {
        RequestId id;
        HttpRequest request;
        Callback callback;
    };
    struct Active {
        RequestId id;
        std::unique_ptr<CurlTransfer> transfer;
        Callback callback;
    };

    void Run() {
        tCurrentWorker = this;
        while (TakeQueued()) {
            DropCancelled();
            int running = 0;
            curl_multi_perform(multi_, &running);
            FinishDone();
            // Sleeps up to 1000 ms unless a socket has activity or a wakeup arrives. A wakeup sent
            // before the call still ends it at once, so a request added during FinishDone is not
            // left waiting.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [handle, active] : active_)
            curl_multi_remove_handle(multi_, handle);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

    // Moves newly queued requests onto the multi handle; false once stopping.
    bool TakeQueued() {
        std::deque<Queued> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return false;
            incoming.swap(queued_);
        }
        for (Queued& item : incoming) {
            auto transfer = std::make_unique<CurlTransfer>(item.request, options_);
            if (!transfer->Ready()) {
                Deliver(item.id, transfer->Refusal(), item.callback);
                continue;
            }
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(multi_, handle);
            active_[handle] = {item.id, std::move(transfer), std::move(item.callback)};
        }
        return true;
    }

    void DropCancelled() {
        std::lock_guard lock(mutex_);
        if (cancelled_.empty()) return;
        for (auto it = active_.begin(); it != active_.end();) {
            // An id cancelled while its request still sits in queued_ matches nothing here and
            // stays in the set until a later round has taken the request from the queue.
            if (cancelled_.erase(it->second.id) == 0) {
                ++it;
                continue;
            }
            live_.erase(it->second.id);
            curl_multi_remove_handle(multi_, it->first);
            it = active_.erase(it);
        }
    }

    void FinishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active_.find(message->easy_handle);
            if (it == active_.end()) continue;
            Active done = std::move(it->second);
            active_.erase(it);
            curl_multi_remove_handle(multi_, message->easy_handle);
            Deliver(done.id, done.transfer->Finish(message->data.result), done.callback);
        }
    }

    void Deliver(RequestId id, HttpResponse response, const Callback& callback) {
        {
            std::lock_guard lock(mutex_);
            live_.erase(id);
            // This check and the setting of delivering_ share one lock, so a Cancel from another
            // thread is either seen here or finds delivering_ set and waits for the callback to
            // end.
            if (cancelled_.erase(id) != 0 || stopping_) return;
            delivering_ = id;
        }
        // An escaping exception would end the process and skip the reset of delivering_.
        try {
            if (callback) callback(std::move(response));
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP callback threw: ") + e.what());
        } catch (...) {
            Log::Error("HTTP callback threw");
        }
        std::lock_guard lock(mutex_);
        delivering_ = 0;
        delivered_.notify_all();
    }

    const HttpClientOptions options_;
    std::thread thread_;
    CURLM* multi_ = nullptr;

    // Guards everything below; the callbacks run without it.
    std::mutex mutex_;
    std::condition_variable delivered_;
    std::deque<Queued> queued_;
    std::unordered_set<RequestId> live_;
    std::unordered_set<RequestId> cancelled_;
    RequestId nextId_ = 1;
    RequestId delivering_ = 0;
    bool stopping_ = false;

    // Worker thread only.
    std::map<CURL*, Active> active_;
};

HttpClient::HttpClient(HttpClientOptions options)
    : options_(options), worker_(std::make_shared<Worker>(std::move(options))) {
    worker_->Start();
}

HttpClient::~HttpClient() {
    Shutdown();
}

HttpClient::RequestId HttpClient::Get(HttpRequest request, Callback callback) {
    return worker_->Add(std::move(request), std::move(callback));
}

void HttpClient::Cancel(RequestId id) {
    // 0 is what Get returns for a request that never started, and also the idle value of
    // delivering_, so waiting on it could block for good.
    if (id != 0) worker_->Cancel(id);
}

size_t HttpClient::OpenRequests() const {
    return worker_->Open();
}

void HttpClient::Shutdown() {
    worker_->Stop();
}

// Bypasses the worker and uses only options_, so Cancel and Shutdown have no effect on it.
HttpResponse HttpClient::GetBlocking(const HttpRequest& request) const {
    CurlTransfer transfer(request, options_);
    return transfer.Perform();
}

}  // namespace engine
