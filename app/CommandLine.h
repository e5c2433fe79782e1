#pragma once
// The tessaly command line. These flags are an interface that players and
// scripts rely on: keep them stable.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;  // run this many frames, then quit
    std::string dataDir;         // settings and saved files; empty = user data folder
    std::string screenshot;      // write a PNG of the last frame here
    std::string configHost;      // overrides the configuration host setting
    std::string syncHost;        // overrides the player-data sync host setting
    bool reminders = false;      // print the pending reminders and exit
    std::string contentDir;      // where the game's resources are
    std::string prototype;       // start this prototype mini-game ("list": print the names)
    bool developer = false;      // the developer panel and keys
    bool verbose = false;        // information lines on the console too
};

// The developer switch: --developer, or TESSALY_DEVELOPER=1 in the environment
// (`environmentValue` is its value, null when it is not set).
bool DeveloperMode(const Options& options, const char* environmentValue);

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
