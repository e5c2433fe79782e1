/*
 * Writes timestamped lines to a log file and moves full or earlier files down a numbered chain.
 * The constructor rotates what the last run left and opens a new file; Write then counts bytes in
 * written_ and rotates again before a line would pass the limit. Rotate and Open do not lock:
 * their callers must already hold mutex_, which is not recursive.
 */
#include "platform/store/RotatingLogFile.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder leaves the milliseconds within the second, which strftime cannot print; 7
    // becomes ".007".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
    return text;
}

}  // namespace

// path_ is built from folder_, so folder_ must stay declared before it in the class. A zero size
// limit takes the default, and a keep below 1 becomes 1.
RotatingLogFile::RotatingLogFile(std::filesystem::path folder, uintmax_t maxBytes, int keep)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      maxBytes_(maxBytes > 0 ? maxBytes : kDefaultMaxBytes),
      keep_(keep > 0 ? keep : 1) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // An empty file is not worth a place in the chain. On error file_size returns the largest
    // value, so ec must be tested as well.
    if (std::filesystem::file_size(path_, ec) > 0 && !ec) Rotate();
    Open();
    if (!file_) {
        std::fprintf(stderr, "[warning] cannot write the log file %s; logging to the console only\n",
                     path_.c_str());
    }
}

RotatingLogFile::~RotatingLogFile() {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::filesystem::path RotatingLogFile::OlderPath(int n) const {
    return folder_ / (std::string(kFileName) + "." + std::to_string(n));
}

void RotatingLogFile::Open() {
    file_ = std::fopen(path_.c_str(), "a");
    written_ = 0;
    if (!file_) return;
    std::error_code ec;
    // Append mode keeps old content if the rename failed, so counting starts from the real size.
    const uintmax_t size = std::filesystem::file_size(path_, ec);
    if (!ec) written_ = size;
}

void RotatingLogFile::Rotate() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove(OlderPath(keep_), ec);
    // Goes from the oldest down so that no file lands on one not yet moved. With keep_ 4: .4 is
    // removed, .3 becomes .4, .2 becomes .3, .1 becomes .2, and the current file then becomes .1.
    for (int n = keep_ - 1; n >= 1; --n) {
        if (std::filesystem::exists(OlderPath(n), ec)) {
            std::filesystem::rename(OlderPath(n), OlderPath(n + 1), ec);
        }
    }
    std::filesystem::rename(path_, OlderPath(1), ec);
}

void RotatingLogFile::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    std::string line = Timestamp() + " [" + LogLevelName(level) + "] ";
    line.append(text);
    line += '\n';
    // The first test lets a line longer than the limit into an empty file; rotating would only put
    // an empty file in the chain.
    if (written_ > 0 && written_ + line.size() > maxBytes_) {
        Rotate();
        Open();
        if (!file_) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) written_ += line.size();
    std::fflush(file_);
}

}  // namespace engine
