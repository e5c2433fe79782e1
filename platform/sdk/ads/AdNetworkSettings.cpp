/*
 * Turns a line of key=value pairs into ad network settings and writes settings back out under the
 * same keys. Parse splits the text with Pairs and hands each pair to Apply, which finds the field
 * and checks the value's range. A refused pair leaves its field unchanged and is reported to the
 * caller, so one bad entry does not spoil the rest.
 */
#include "platform/sdk/ads/AdNetworkSettings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::ads {
namespace {

// Apply recognises only the kinds listed here, and Describe writes them in this order.
constexpr AdKind kKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner};

// The pieces are views into `text`, which must outlive them. Spaces separate too, so "seed = 7"
// becomes three pieces, none of them a valid pair.
std::vector<std::string_view> Pairs(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    const auto separator = [](char c) {
        return c == ';' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    // Goes one past the end, so the last pair needs no separator after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separator(text[i])) continue;
        // Skips the empty pieces between neighbouring separators: "seed=7, show_delay=1" gives two
        // pairs.
        if (i > start) out.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

bool ReadNumber(std::string_view text, double* out) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "2s" is refused. from_chars also reads "inf" and "nan",
    // which isfinite turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

// Seconds: 0 to one hour.
bool ReadSeconds(std::string_view text, double* out) {
    double value = 0;
    // Checked in a local first, so a refused value leaves the setting as it was.
    if (!ReadNumber(text, &value) || value < 0 || value > 3600) return false;
    *out = value;
    return true;
}

// A probability, with 0 and 1 both allowed.
bool ReadShare(std::string_view text, double* out) {
    double value = 0;
    if (!ReadNumber(text, &value) || value < 0 || value > 1) return false;
    *out = value;
    return true;
}

bool ApplyKind(AdKindSettings& kind, std::string_view field, std::string_view value) {
    if (field == "latency") return ReadSeconds(value, &kind.latency);
    if (field == "fill") return ReadShare(value, &kind.fill);
    if (field == "failure") return ReadShare(value, &kind.failure);
    if (field == "duration") return ReadSeconds(value, &kind.duration);
    return false;
}

bool Apply(AdNetworkSettings& s, std::string_view key, std::string_view value) {
    if (key == "init_delay") return ReadSeconds(value, &s.initDelay);
    if (key == "show_delay") return ReadSeconds(value, &s.showDelay);
    if (key == "late_reward") return ReadSeconds(value, &s.lateReward);
    // This key and "rewarded.outcome" contain a dot, so they must be matched before the split
    // below: ApplyKind knows neither field.
    if (key == "banner.refresh") return ReadSeconds(value, &s.bannerRefresh);
    if (key == "seed") {
        double seed = 0;
        // A double holds every 32-bit integer exactly. The range is checked before the cast, which
        // would be undefined outside it, and the floor test refuses fractions such as 1.5.
        if (!ReadNumber(value, &seed) || seed < 0 || seed > 4294967295.0 ||
            seed != std::floor(seed)) {
            return false;
        }
        s.seed = static_cast<uint32_t>(seed);
        return true;
    }
    if (key == "rewarded.outcome") return ParseShowOutcome(std::string(value), &s.rewardedOutcome);
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view kind = key.substr(0, dot);
    const std::string_view field = key.substr(dot + 1);
    for (AdKind k : kKinds) {
        if (kind == AdKindName(k)) return ApplyKind(s.Of(k), field, value);
    }
    return false;
}

// %g keeps six significant digits: 0.25 stays "0.25", but 1234.5678 becomes "1234.57".
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

AdKindSettings& AdNetworkSettings::Of(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return interstitial;
        case AdKind::Rewarded:
            return rewarded;
        case AdKind::Banner:
            break;
    }
    return banner;
}

const AdKindSettings& AdNetworkSettings::Of(AdKind kind) const {
    // The cast only shares the switch; the other overload changes nothing.
    return const_cast<AdNetworkSettings*>(this)->Of(kind);
}

AdNetworkSettings AdNetworkSettings::Parse(std::string_view text,
                                           std::vector<std::string>* problems) {
    // Starts from the defaults. When a key comes twice, the later valid pair wins.
    AdNetworkSettings s;
    for (std::string_view pair : Pairs(text)) {
        const size_t eq = pair.find('=');
        // Splits at the first '=', so any further one belongs to the value.
        const bool ok = eq != std::string_view::npos &&
                        Apply(s, pair.substr(0, eq), pair.substr(eq + 1));
        // Appended as written; the list is not cleared first and may be null.
        if (!ok && problems) problems->emplace_back(pair);
    }
    return s;
}

// A seed of 0 is written as 0, not as the random seed the network then draws.
std::string AdNetworkSettings::Describe() const {
    std::string out = "init_delay=" + Number(initDelay) + ";show_delay=" + Number(showDelay) +
                      ";late_reward=" + Number(lateReward) + ";seed=" + std::to_string(seed);
    for (AdKind k : kKinds) {
        const AdKindSettings& kind = Of(k);
        const std::string name = AdKindName(k);
        out += ";" + name + ".latency=" + Number(kind.latency) + ";" + name +
               ".fill=" + Number(kind.fill) + ";" + name + ".failure=" + Number(kind.failure);
        // The duration is the time a full-screen ad stays up, so it is left out for banners.
        if (k != AdKind::Banner) out += ";" + name + ".duration=" + Number(kind.duration);
    }
    out += ";rewarded.outcome=" + std::string(ShowOutcomeName(rewardedOutcome));
    out += ";banner.refresh=" + Number(bannerRefresh);
    return out;
}

}  // namespace engine::ads
