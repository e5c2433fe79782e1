#pragma once
// Turns game moments into named analytics events with text parameters. One
// second after its first frame it sends the launch report: "HintTimes",
// "Levels", "Days" and "Coins", in this order. A report whose source (the
// progress store, the first-launch record) is not there is skipped with a
// warning.
#include <string>

#include "toolkit/singleton/SingleInstance.h"

class FlurryManager : public SingleInstance<FlurryManager> {
  public:
    void Start() override;

    void OnAppLaunch();

    void ReportHintTimes();
    void ReportLevels();
    void ReportDays();
    void ReportCoins();
    void ReportFullAdsShow();
    void ReportRewardAdsShow();
    void ReportHintUse();
    // "LevelPassed_" + language, with the one parameter "group<level / 50>" = level.
    void ReportLevelPassed(int level, const std::string& language);
    void ReportRewardAdsDone();
    void ReportTooLongTime();
};
