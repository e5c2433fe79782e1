/*
 * Passes each message to the current sink, or to the console when none is set, while holding one
 * process-wide lock. LogCapture installs a sink that appends to its own list and puts the earlier
 * sink back when it ends. Nested captures must therefore end in reverse order, or a sink that
 * points at a dead capture comes back.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Recursive because sinks run under it: one that logs again locks it twice on the same thread.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    std::string text(message);
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    PrintToConsole(level, text);
}

void Log::PrintToConsole(LogLevel level, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
        // Readers of lines_ take only this mutex, not the log's, so it is needed although Write
        // already holds a lock.
        std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // SetSink waits for a write in progress on another thread, so that write has finished with
    // lines_ before it is destroyed.
    Log::SetSink(std::move(previous_));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& line : lines_)
        n += line.level == level ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
