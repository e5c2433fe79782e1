#pragma once
// Where the game's log lines go: every line to the rotated log file in the
// data folder, and warnings and errors (every line with --verbose) to the
// console. Restores the previous sink when it ends.
#include <filesystem>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/store/RotatingLogFile.h"

namespace app {

class GameLog {
  public:
    explicit GameLog(bool verbose);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    // From now on every line also goes to the log file in `folder`.
    void UseFolder(const std::filesystem::path& folder);

    // True when a line of this level is shown on the console.
    static bool OnConsole(engine::LogLevel level, bool verbose) {
        return verbose || level != engine::LogLevel::Info;
    }

  private:
    bool verbose_;
    std::unique_ptr<engine::RotatingLogFile> file_;
    engine::Log::Sink previous_;
};

}  // namespace app
