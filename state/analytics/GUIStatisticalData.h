#pragma once
// Remembers when the game was first launched ("hajimemashite", stored once per
// installation when the object is created) and answers how many whole days
// have passed since.
#include "platform/engine/DateTime.h"
#include "toolkit/singleton/SingleInstance.h"

class GUIStatisticalData : public SingleInstance<GUIStatisticalData> {
  public:
    static constexpr const char* kFirstLaunchKey = "hajimemashite";

    void Awake() override;

    // The stored first-launch time; now when none is stored.
    engine::DateTime FirstLaunchTime() const;
    void SetFirstLaunchTime(engine::DateTime value);
    // Whole days since the first launch, truncated towards zero.
    int InstalledDays() const;
};
