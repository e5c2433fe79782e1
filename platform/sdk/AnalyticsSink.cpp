/*
 * Turns analytics events into JSON lines and writes them to a file on a background thread. The
 * static functions forward to one process-wide session: logging an event builds its line and
 * queues it under a mutex, and the writer takes the whole queue, appends it with the mutex
 * released and advances a counter that flushing waits on. The data folder is looked up again for
 * each batch. Stopping drains the queue first, and the session can then be started again.
 */
#include "platform/sdk/AnalyticsSink.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace engine {
namespace {

// The session: a queue of finished lines and the thread that writes them.
class Session {
  public:
    // Destroying a std::thread that is still joinable terminates the program, so the writer must
    // be joined first.
    ~Session() { Stop(); }

    void SetFolder(std::filesystem::path folder) {
        std::lock_guard lock(mutex_);
        folder_ = std::move(folder);
    }

    std::filesystem::path File() const {
        std::lock_guard lock(mutex_);
        return folder_.empty() ? std::filesystem::path() : folder_ / AnalyticsSink::kFileName;
    }

    // A session still draining in Stop counts as running, so a new start is refused until its
    // thread has been joined. The log-once flags are cleared, so each session can report a failure
    // again.
    bool Start(std::string_view apiKey, const AnalyticsStartOptions& options) {
        std::lock_guard lock(mutex_);
        if (running_ || apiKey.empty()) return false;
        apiKey_ = apiKey;
        options_ = options;
        running_ = true;
        stopping_ = false;
        failureLogged_ = false;
        droppedLogged_ = false;
        thread_ = std::thread([this] { Run(); });
        return true;
    }

    bool Running() const {
        std::lock_guard lock(mutex_);
        return running_;
    }

    void Enqueue(std::string_view name, const AnalyticsParameters& parameters) {
        // Built before the lock is taken, so the JSON work does not hold up the writer. The time
        // stored is that of the logging, not of the write.
        std::string line = Line(name, parameters);
        std::lock_guard lock(mutex_);
        if (!running_ || stopping_) {
            if (!droppedLogged_)
                Log::Warning("Analytics: event before the session started; dropped");
            droppedLogged_ = true;
            return;
        }
        if (options_.logging && options_.logLevel <= AnalyticsLogLevel::Debug)
            Log::Info("Analytics: event " + std::string(name));
        queue_.push_back(std::move(line));
        ++queued_;
        wake_.notify_all();
    }

    // Waits only for events queued before the call: with queued_ at 5 and written_ at 3, it
    // returns once written_ reaches 5, whatever is added meanwhile. With no session running it
    // returns at once.
    void Flush() {
        std::unique_lock lock(mutex_);
        const uint64_t target = queued_;
        done_.wait(lock, [&] { return !running_ || written_ >= target; });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (!running_) return;
            stopping_ = true;
            wake_.notify_all();
        }
        // The lock must be released before the join: Run needs the mutex to finish, so joining
        // with it held would deadlock.
        thread_.join();
        std::lock_guard lock(mutex_);
        running_ = false;
        apiKey_.clear();
        done_.notify_all();
    }

  private:
    static std::string Line(std::string_view name, const AnalyticsParameters& parameters) {
        nlohmann::json line = {{"time", Clock::UnixSeconds()}, {"event", std::string(name)}};
        if (!parameters.empty()) line["parameters"] = parameters;
        // Compact output escapes line breaks inside strings, so an event stays on one line.
        // Invalid UTF-8 is replaced instead of making dump throw.
        return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end the loop: lines still queued are written first.
            if (queue_.empty() && stopping_) return;
            std::deque<std::string> batch;
            batch.swap(queue_);
            const std::filesystem::path file =
                folder_.empty() ? std::filesystem::path() : folder_ / AnalyticsSink::kFileName;
            lock.unlock();
            const std::string failure = Append(file, batch);
            lock.lock();
            if (!failure.empty() && !failureLogged_) {
                Log::Warning("Analytics: " + failure + "; events are dropped");
                failureLogged_ = true;
            }
            // Counted even when the write failed, or Flush would keep waiting for dropped lines.
            written_ += batch.size();
            done_.notify_all();
        }
    }

    // Appends the lines; the reason when they could not be written.
    static std::string Append(const std::filesystem::path& file,
                              const std::deque<std::string>& lines) {
        if (file.empty()) return "no data folder";
        std::ofstream out(file, std::ios::binary | std::ios::app);
        if (!out) return "cannot open " + file.string();
        for (const std::string& line : lines)
            out << line;
        out.flush();
        return out ? std::string() : "cannot write " + file.string();
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::string> queue_;
    std::filesystem::path folder_;
    std::string apiKey_;  // memory only
    AnalyticsStartOptions options_;
    std::thread thread_;
    // Running totals that Start does not reset; they are equal again after Stop, because the queue
    // has been drained.
    uint64_t queued_ = 0;
    uint64_t written_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    bool failureLogged_ = false;
    bool droppedLogged_ = false;
};

Session& TheSession() {
    static Session session;
    return session;
}

void ResetSession() {
    // Stops before the folder is cleared, so the last queued lines still go to the old file.
    TheSession().Stop();
    TheSession().SetFolder({});
}

const bool kResetRegistered = ResetRegistry::Add("AnalyticsSink", ResetSession);

}  // namespace

void AnalyticsSink::SetDataFolder(const std::filesystem::path& folder) {
    (void)kResetRegistered;
    TheSession().SetFolder(folder);
}

std::filesystem::path AnalyticsSink::FilePath() {
    return TheSession().File();
}

bool AnalyticsSink::Start(std::string_view apiKey, const AnalyticsStartOptions& options) {
    const bool started = TheSession().Start(apiKey, options);
    if (started && options.logging) Log::Info("Analytics: session started");
    if (!started) Log::Warning("Analytics: session not started (no key, or already running)");
    return started;
}

bool AnalyticsSink::Started() {
    return TheSession().Running();
}

void AnalyticsSink::LogEvent(std::string_view name) {
    TheSession().Enqueue(name, {});
}

void AnalyticsSink::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    TheSession().Enqueue(name, parameters);
}

void AnalyticsSink::Flush() {
    TheSession().Flush();
}

void AnalyticsSink::Stop() {
    TheSession().Stop();
}

}  // namespace engine
