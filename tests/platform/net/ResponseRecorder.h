#pragma once
// Records the callbacks of HttpClient requests so that a test can wait for
// them (bounded) and check how often, and on which thread, they ran.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace engine::test {

class ResponseRecorder {
  public:
    HttpClient::Callback Callback() {
        return [this](HttpResponse response) {
            std::lock_guard lock(mutex_);
            responses_.push_back(std::move(response));
            threads_.push_back(std::this_thread::get_id());
            arrived_.notify_all();
        };
    }

    // Waits until `count` callbacks have run or `limit` passes.
    bool WaitFor(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, limit, [&] { return responses_.size() >= count; });
    }

    size_t Count() {
        std::lock_guard lock(mutex_);
        return responses_.size();
    }

    HttpResponse First() {
        std::lock_guard lock(mutex_);
        return responses_.empty() ? HttpResponse{} : responses_.front();
    }

    std::thread::id FirstThread() {
        std::lock_guard lock(mutex_);
        return threads_.empty() ? std::thread::id{} : threads_.front();
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<HttpResponse> responses_;
    std::vector<std::thread::id> threads_;
};

}  // namespace engine::test
