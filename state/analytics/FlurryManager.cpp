/*
 * Formats counters and game moments as text parameters and hands them to the analytics sink. Start
 * schedules the launch report, which runs four reports that read stored values; the remaining
 * reports are sent straight away when called. The launch reports look their source up at the
 * moment of sending, so one missing source skips its own event and leaves the others alone.
 */
#include "state/analytics/FlurryManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/text/NumberText.h"
#include "state/analytics/GUIStatisticalData.h"
#include "state/progress/GameData.h"

using engine::AnalyticsSink;
using engine::NumberText;

namespace {

// Seconds between Start and the launch report.
constexpr float kLaunchReportDelay = 1.0f;

// Gives the progress store, or null after a warning that names the skipped report. Callers must
// test the result before using it.
GameData* ProgressOrWarn(const char* report) {
    if (GameData::Instance == nullptr)
        engine::Log::Warning(std::string("Analytics: no progress store; ") + report + " skipped");
    return GameData::Instance;
}

}  // namespace

void FlurryManager::Start() {
    Invoke("OnAppLaunch", kLaunchReportDelay, [this] { OnAppLaunch(); });
}

void FlurryManager::OnAppLaunch() {
    ReportHintTimes();
    ReportLevels();
    ReportDays();
    ReportCoins();
}

void FlurryManager::ReportHintTimes() {
    GameData* data = ProgressOrWarn("HintTimes");
    if (data == nullptr) return;
    AnalyticsSink::LogEvent("HintTimes", {{"times", NumberText::ToText(data->HintTimes())}});
}

void FlurryManager::ReportLevels() {
    GameData* data = ProgressOrWarn("Levels");
    if (data == nullptr) return;
    AnalyticsSink::LogEvent("Levels", {{"level", NumberText::ToText(data->UnlockLevel())}});
}

// Days depends on the first-launch record instead of the progress store, so it has its own check
// and can be sent when the other three are skipped.
void FlurryManager::ReportDays() {
    if (GUIStatisticalData::Instance == nullptr) {
        engine::Log::Warning("Analytics: no first-launch record; Days skipped");
        return;
    }
    const int days = GUIStatisticalData::Instance->InstalledDays();
    AnalyticsSink::LogEvent("Days", {{"days", NumberText::ToText(days)}});
}

void FlurryManager::ReportCoins() {
    GameData* data = ProgressOrWarn("Coins");
    if (data == nullptr) return;
    AnalyticsSink::LogEvent("Coins", {{"coin", NumberText::ToText(data->CoinBalance())}});
}

void FlurryManager::ReportFullAdsShow() {
    AnalyticsSink::LogEvent("FullAdsShow");
}

void FlurryManager::ReportRewardAdsShow() {
    AnalyticsSink::LogEvent("RewardAdsShow");
}

void FlurryManager::ReportHintUse() {
    AnalyticsSink::LogEvent("HintUse");
}

// The integer division puts fifty levels in a group: level 49 goes to "group0", 50 to "group1" and
// 120 to "group2". The exact level is kept as the value.
void FlurryManager::ReportLevelPassed(int level, const std::string& language) {
    const std::string name = "group" + NumberText::ToText(level / 50);
    engine::Log::Info(name);
    AnalyticsSink::LogEvent("LevelPassed_" + language, {{name, NumberText::ToText(level)}});
}

void FlurryManager::ReportRewardAdsDone() {
    AnalyticsSink::LogEvent("RewardAdsDone");
}

void FlurryManager::ReportTooLongTime() {
    AnalyticsSink::LogEvent("TooLongTime");
}
