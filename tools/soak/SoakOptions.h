#pragma once
// The soak player's command line.
#include <filesystem>
#include <optional>
#include <string>

namespace soak {

struct SoakOptions {
    // The language's file stem ("us", "fr"): the player finds the locale that
    // selects it.
    std::string stem = "us";
    int firstLevel = 1;         // plays from this level on ...
    int lastLevel = 0;          // ... to this one (0: the language's last)
    std::filesystem::path dataDir;  // the game's data folder (settings file)
    std::filesystem::path contentDir;
    // Starts the game on the data folder and checks it against the last
    // progress lines of this file (written by an earlier, killed run).
    std::optional<std::filesystem::path> checkAgainst;
};

// Nothing (and a message on stderr) when the command line is wrong; `help` is
// set when the usage was asked for.
std::optional<SoakOptions> ParseSoakOptions(int argc, char** argv, bool* help);
void PrintSoakUsage();

}  // namespace soak
