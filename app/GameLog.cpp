#include "app/GameLog.h"

namespace app {

GameLog::GameLog(bool verbose) : verbose_(verbose) {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
        if (OnConsole(level, verbose_)) engine::Log::PrintToConsole(level, text);
    });
}

GameLog::~GameLog() {
    engine::Log::SetSink(std::move(previous_));
}

void GameLog::UseFolder(const std::filesystem::path& folder) {
    // The new sink takes over under the log's lock, so no line is written
    // half to the old sink and half to the new one.
    auto file = std::make_unique<engine::RotatingLogFile>(folder);
    if (!file->isOpen()) return;
    engine::Log::SetSink([this, f = file.get()](engine::LogLevel level, const std::string& text) {
        f->Write(level, text);
        if (OnConsole(level, verbose_)) engine::Log::PrintToConsole(level, text);
    });
    file_ = std::move(file);
}

}  // namespace app
