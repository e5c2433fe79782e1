/*
 * Drives a game session through a range of levels and reports each step. Play picks the first
 * level and loops: PlayLevel drags the missing words, then NextFromComplete or JumpTo brings up
 * the next level, both through TimeStart, which measures the frames. The game's state lives in the
 * session, so a method relies on the screen the one before it left: NextFromComplete needs the
 * level-complete screen, whereas JumpTo first finds its way home.
 */
#include "SoakPlayer.h"

#include <algorithm>
#include <chrono>

#include "board/blocks/WordBlocksLetter.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWordSeconds = 3;      // a found word shows within this
constexpr double kSettleSeconds = 0.8;  // the word's animation and any repair
constexpr double kCompleteSeconds = 6;  // the level-complete screen comes
constexpr double kStartSeconds = 4;     // the next level is laid out
constexpr int kMemoryEvery = 100;

}  // namespace

// Adds the word counts of the levels before `order` to `found`: with 4 and 5 words in levels 1 and
// 2, ProgressTotal(3, 2) is 11. A level that LevelAt does not return adds nothing.
long ProgressTotal(int order, int found) {
    long total = found;
    for (int l = 1; l < order && LevelData::Instance; ++l) {
        if (const WordLevel* level = LevelData::Instance->LevelAt(l))
            total += static_cast<long>(level->puzzleItems.size());
    }
    return total;
}

bool SoakPlayer::TimeStart(int order, const std::function<bool()>& start) {
    if (!start()) return false;
    auto ready = [&] {
        const WordLevel* level = session_.Level();
        // The order has to match as well, or a previous level still on the play screen would count
        // as the new one.
        return session_.Presented() == SceneType::GamePlay && level && level->order == order &&
               session_.BoardHolds(*level);
    };
    double longest = 0;
    // t counts game time in steps of 1/60 s, about 240 frames at most, while the clock measures
    // the real time spent in Frame() alone.
    for (double t = 0; t < kStartSeconds && !ready(); t += 1.0 / 60) {
        const auto begin = Clock::now();
        session_.game().Frame();
        const std::chrono::duration<double, std::milli> spent = Clock::now() - begin;
        longest = std::max(longest, spent.count());
    }
    if (!ready()) return false;
    report_.LevelStart(order, longest);
    return true;
}

// Reads the session as it stands, so it must be called right after the failed start, before
// anything moves the game on.
std::string SoakPlayer::WhyNotStarted(int order) const {
    const WordLevel* level = session_.Level();
    if (session_.Presented() != SceneType::GamePlay) return "the play screen did not come";
    if (!level || level->order != order) return "another level came";
    return "the level is not laid out";
}

bool SoakPlayer::NextFromComplete(int order) {
    return TimeStart(order, [this] { return session_.game().Click("Complete/NextBtn"); });
}

bool SoakPlayer::JumpTo(int order) {
    GameData* data = GameData::Instance;
    if (!data || !LevelData::Instance || !LevelData::Instance->LevelAt(order)) return false;
    // The level-complete screen is left by its next button first. Whether that worked is not
    // checked here, as the way home below is tried in either case.
    if (session_.Presented() == SceneType::GameComplete) {
        session_.game().Click("Complete/NextBtn");
        session_.RunUntil([this] { return session_.Presented() == SceneType::GamePlay; }, 3);
        session_.game().Advance(1);
    }
    if (session_.Presented() != SceneType::Home) {
        session_.ClosePopups();
        session_.game().Click("HUD/Btn2");  // back to home
        if (!session_.RunUntil([this] { return session_.Presented() == SceneType::Home; }, 3))
            return false;
        session_.game().Advance(1);
    }
    // Set before play is pressed, because TimeStart then waits for exactly this level.
    data->SetUnlockLevel(order);
    return TimeStart(order, [this] { return session_.game().Click("Home/PlayBtn"); });
}

bool SoakPlayer::DragWord(int word) {
    // A popup that came up meanwhile (the rating prompt, a special offer)
    // holds the board; the player closes it and drags again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        session_.ClosePopups();
        session_.game().Drag(session_.WordBlocks(word));
        if (session_.RunUntil([&] { return session_.WordFound(word); }, kWordSeconds)) return true;
    }
    return false;
}

bool SoakPlayer::PlayLevel(const WordLevel& level) {
    const int words = static_cast<int>(level.puzzleItems.size());
    int found = 0;
    for (int w = 0; w < words; ++w)
        found += session_.WordFound(w) ? 1 : 0;
    report_.At(level.order, found, ProgressTotal(level.order, found));
    for (int w = 0; w < words; ++w) {
        if (session_.WordFound(w)) continue;
        // Worked out as if the word were already found, so its try line and its found line carry
        // the same total.
        const long total = ProgressTotal(level.order, found + 1);
        report_.Trying(level.order, w, total);
        if (!DragWord(w)) {
            report_.Failed(level.order, "word " + std::to_string(w) + " was not accepted");
            return false;
        }
        ++found;
        report_.Found(level.order, w, total);
        session_.game().Advance(kSettleSeconds);
    }
    if (!session_.RunUntil([this] { return session_.Presented() == SceneType::GameComplete; },
                           kCompleteSeconds)) {
        report_.Failed(level.order, "no level-complete screen after every word");
        return false;
    }
    session_.game().Advance(2.5);  // the screen's own animation
    return true;
}

int SoakPlayer::Play(int first, int last, int count) {
    if (count == 0) {
        report_.Failed(0, "the language has no levels");
        return 0;
    }
    // With 500 levels, a `last` of 0 or of 900 becomes 500.
    if (last <= 0 || last > count) last = count;
    // A stored level inside the range is resumed where it was left.
    const WordLevel* stored = session_.Level();
    // For a range of 10 to 20, a stored level 14 starts the run at 14, and a stored level 30
    // starts it at 10.
    int order = stored && stored->order >= first && stored->order <= last ? stored->order : first;
    while (!JumpTo(order)) {
        report_.Failed(order, WhyNotStarted(order));
        if (++order > last) return 0;
    }
    int played = 0;
    while (true) {
        const WordLevel* level = session_.Level();
        const bool done = level && PlayLevel(*level);
        if (++played % kMemoryEvery == 0) report_.Memory(played, session_.world().ObjectCount());
        if (order >= last) break;
        ++order;
        // Only a completed level leaves a next button to press. If 7 was completed but 8 does not
        // come, 8 is reported and JumpTo tries 9; if 7 itself failed, JumpTo tries 8.
        if (done && NextFromComplete(order)) continue;
        // Past what cannot be played, to the next level that starts.
        if (done) {
            report_.Failed(order, WhyNotStarted(order));
            ++order;
        }
        while (order <= last && !JumpTo(order)) {
            report_.Failed(order, WhyNotStarted(order));
            ++order;
        }
        if (order > last) break;
    }
    return played;
}

}  // namespace soak
