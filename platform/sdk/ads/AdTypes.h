#pragma once
// The value types of the ad SDK stand-in (platform/sdk/ads): what a load
// asks for, how big a banner is and where it sits, how a load or a show
// failed, the reward of a rewarded video, and the outcomes that the
// simulated network can be told to give.
#include <stdexcept>
#include <string>

namespace engine::ads {

enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2 };
inline constexpr int kAdKindCount = 3;
const char* AdKindName(AdKind kind);

// A load request. The game sends empty requests.
struct AdRequest {};

// A banner's size in density-independent units; a width of kFullWidth
// stretches over the screen.
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {320, 50}; }
    static AdSize Leaderboard() { return {728, 90}; }
    // The full screen width by the given height (50 for the standard
    // banner height, 90 for the leaderboard's).
    static AdSize FullWidth(int height) { return {kFullWidth, height}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

// Why a load or a show failed, as the network reports it.
struct AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    int code = kInternalError;
    std::string message;
};

// What a rewarded video grants.
struct Reward {
    std::string type = "coins";
    double amount = 1;
};

// What the network does with the next load of a kind.
enum class LoadResult {
    Fill,          // an ad arrives
    NoFill,        // no ad to serve (error code 3)
    NetworkError,  // the request failed (error code 2)
    Throw,         // the SDK throws AdSdkError from the load call itself
};

// How the next full-screen show of a kind goes.
enum class ShowOutcome {
    RewardThenClose,      // rewarded: watched to the end, reward, then closed (interstitial: closed)
    CloseWithoutReward,   // rewarded: closed without the reward
    CloseThenLateReward,  // rewarded: closed, the reward reported a moment later
    ShowFailure,          // the show fails: nothing appears, failed-to-show is reported
};

const char* LoadResultName(LoadResult result);
const char* ShowOutcomeName(ShowOutcome outcome);
bool ParseShowOutcome(const std::string& text, ShowOutcome* out);

// Thrown by a load call when the network is told to throw (LoadResult::Throw).
class AdSdkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::ads
