#pragma once
// The game's log file in the data folder ("tessaly.log"), rotated: each start
// moves the last run's file to "tessaly.log.1" (and .1 to .2, and so on; the
// oldest is dropped), and so does a file that grows past its size limit
// during a run. Every line is flushed as it is written, so a crash keeps what
// came before it. A folder that cannot be written is reported once on the
// console and the game runs on without a file.
//
// Line form: "2024-05-01 18:04:05.120 [warning] text".
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine {

class RotatingLogFile {
  public:
    static constexpr const char* kFileName = "tessaly.log";
    static constexpr uintmax_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultKeep = 4;

    // `keep`: how many older files are kept beside the current one.
    explicit RotatingLogFile(std::filesystem::path folder, uintmax_t maxBytes = kDefaultMaxBytes,
                             int keep = kDefaultKeep);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // The path of the n-th older file (1 = the newest of them).
    std::filesystem::path OlderPath(int n) const;

    void Write(LogLevel level, std::string_view text);

  private:
    void Rotate();
    void Open();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    uintmax_t maxBytes_;
    int keep_;
    std::FILE* file_ = nullptr;
    uintmax_t written_ = 0;
    std::mutex mutex_;
};

}  // namespace engine
