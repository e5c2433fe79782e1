// The soak player: plays every level of one language headless through the
// end-to-end tests' driver and reports what cannot be played, the level
// starts and the memory; or checks a data folder that a killed run left.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSession.h"
#include "SoakOptions.h"
#include "SoakPlayer.h"
#include "SoakReport.h"
#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "state/progress/GameData.h"

namespace {

using soak::GameSession;
using soak::SoakReport;

std::filesystem::path TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-soak-XXXXXX");
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// What a progress file says of the last words: the progress the player last
// saw saved (a word found, or the words a resumed level showed), and that of
// the word being dragged after it (the same when none was).
struct Recorded {
    long found = 0;
    long tried = 0;
};

Recorded LastProgress(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    Recorded recorded;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        int level = 0, word = 0;
        long total = 0;
        if (!(fields >> kind >> level >> word >> total)) continue;
        if (kind == "found" || kind == "at") recorded.found = recorded.tried = total;
        if (kind == "try") recorded.tried = total;
    }
    return recorded;
}

bool HasDamagedCopies(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Starts the game on a folder that a killed run left and compares its
// progress with the last word that run recorded as found and saved.
int Check(GameSession& session, const std::filesystem::path& dataDir,
          const std::filesystem::path& progress) {
    const Recorded recorded = LastProgress(progress);
    // As the killed run left it: the game moves a level past the last one
    // back to the last one when it starts.
    const int unlocked = engine::PlayerPrefs::GetInt("current_unlock_level", 1);
    if (!session.StartToHome()) {
        std::printf("check FAILED the game does not start\n");
        return 1;
    }
    // The killed run may have been on one of the last levels, which it
    // reached past the home screen's cap; the check must reach them too.
    const int shipped = session.MoveLevelCapPastShippedLevels();
    int order = unlocked;
    int found = 0;
    if (shipped == 0 || unlocked <= shipped) {
        // Its level, and the words found on its board.
        if (!session.EnterPlay()) {
            std::printf("check FAILED the game does not enter its level\n");
            return 1;
        }
        const WordLevel* level = session.Level();
        order = level ? level->order : 0;
        for (size_t w = 0; level && w < level->puzzleItems.size(); ++w)
            found += session.WordFound(static_cast<int>(w)) ? 1 : 0;
    }
    // Otherwise the run was killed after the last word of the last level:
    // every level is played and there is no level to enter.
    const long stored = order > 0 ? soak::ProgressTotal(order, found) : 0;
    const bool whole = session.SettingsWithoutError() && !HasDamagedCopies(dataDir) &&
                       engine::PlayerPrefs::GetInt("current_unlock_level", 1) ==
                           engine::PlayerPrefs::GetInt("last_playing_order", 1);
    // The word being dragged when the run was killed may or may not have
    // been saved; nothing before it may be lost, nothing after it be there.
    const bool kept = stored == recorded.found || stored == recorded.tried;
    std::printf("check %s store %s progress %ld found %ld tried %ld level %d words %d\n",
                whole && kept ? "ok" : "FAILED", whole ? "whole" : "DAMAGED", stored,
                recorded.found, recorded.tried, order, found);
    return whole && kept ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    const auto options = soak::ParseSoakOptions(argc, argv, &help);
    if (!options) {
        soak::PrintSoakUsage();
        return help ? 0 : 2;
    }
    if (!options->contentDir.empty()) engine::Resources::SetRoot(options->contentDir);
    if (!soak::UseLanguageOfStem(options->stem)) {
        std::fprintf(stderr, "tessaly_soak: no locale plays the levels of '%s'\n",
                     options->stem.c_str());
        return 2;
    }
    const std::filesystem::path dataDir =
        options->dataDir.empty() ? TemporaryFolder() : options->dataDir;
    std::filesystem::create_directories(dataDir);

    SoakReport report(stdout);
    GameSession session(dataDir, [&report](engine::LogLevel level, const std::string& text) {
        report.Logged(level == engine::LogLevel::Error, text);
    });
    if (options->checkAgainst) return Check(session, dataDir, *options->checkAgainst);

    if (!session.StartToHome()) {
        report.Failed(0, "the game does not reach the home screen");
        return 1;
    }
    const int shipped = session.MoveLevelCapPastShippedLevels();
    soak::SoakPlayer player(session, report);
    const int played = player.Play(options->firstLevel, options->lastLevel, shipped);
    report.Summary(options->stem, played);
    return report.failures() == 0 ? 0 : 1;
}
