/*
 * Gives ad kinds, load results and show outcomes their fixed text names, and reads a show outcome
 * back by comparing against those same names.
 */
#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value outside the enum, such as a cast integer, so the result is never
    // null.
    return "?";
}

const char* LoadResultName(LoadResult result) {
    switch (result) {
        case LoadResult::Fill:
            return "fill";
        case LoadResult::NoFill:
            return "no-fill";
        case LoadResult::NetworkError:
            return "network-error";
        case LoadResult::Throw:
            return "throw";
    }
    return "?";
}

namespace {
// The outcomes ParseShowOutcome tries; one that is missing here can be named but not parsed.
constexpr ShowOutcome kOutcomes[] = {ShowOutcome::RewardThenClose, ShowOutcome::CloseWithoutReward,
                                     ShowOutcome::CloseThenLateReward, ShowOutcome::ShowFailure};
}  // namespace

const char* ShowOutcomeName(ShowOutcome outcome) {
    switch (outcome) {
        case ShowOutcome::RewardThenClose:
            return "reward-then-close";
        case ShowOutcome::CloseWithoutReward:
            return "close-without-reward";
        case ShowOutcome::CloseThenLateReward:
            return "close-then-late-reward";
        case ShowOutcome::ShowFailure:
            return "show-failure";
    }
    return "?";
}

// The whole text must match, case included: "show-failure" parses, "Show-Failure" does not.
// Without a match it returns false and leaves *out unchanged.
bool ParseShowOutcome(const std::string& text, ShowOutcome* out) {
    for (ShowOutcome outcome : kOutcomes) {
        if (text != ShowOutcomeName(outcome)) continue;
        *out = outcome;
        return true;
    }
    return false;
}

}  // namespace engine::ads
