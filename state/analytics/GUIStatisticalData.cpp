/*
 * Stores the first launch time once and derives the age of the installation from it and the clock.
 */
#include "state/analytics/GUIStatisticalData.h"

#include "toolkit/prefs/GUIPlayerPrefs.h"

using GUI::DevPackage::GUIPlayerPrefs;

void GUIStatisticalData::Awake() {
    SingleInstance<GUIStatisticalData>::Awake();
    // Without this return each launch would overwrite the first date and the day count would start
    // again.
    if (GUIPlayerPrefs::HasKey(kFirstLaunchKey)) return;
    SetFirstLaunchTime(engine::Clock::Now());
}

engine::DateTime GUIStatisticalData::FirstLaunchTime() const {
    return GUIPlayerPrefs::GetDate(kFirstLaunchKey, engine::Clock::Now());
}

void GUIStatisticalData::SetFirstLaunchTime(engine::DateTime value) {
    GUIPlayerPrefs::SetDate(kFirstLaunchKey, value);
}

int GUIStatisticalData::InstalledDays() const {
    const double seconds = engine::Clock::Now().TotalSecondsSince(FirstLaunchTime());
    // With 86400 seconds to a day, 172799 seconds give 1 and 172800 give 2.
    return static_cast<int>(seconds / 86400.0);
}
