#pragma once
// Decides once per run whether this run is the first on a new calendar day.
// The day is stored under "another_day" as "yyyy-MM-dd". Older saves hold the
// year, month and day run together without padding (2024115), which can name
// two dates (January 15 or November 5); such a text counts as the same day
// only when it can be read one way.
#include <string>

#include "platform/engine/DateTime.h"
#include "toolkit/singleton/SingleInstance.h"

namespace GUI::GuiDateTime {

class GUIDateTime : public SingleInstance<GUIDateTime> {
  public:
    static constexpr const char* key_daily_bonus_collect_time = "another_day";

    bool isNewDay = false;

    void Awake() override;

    // Sets Instance->isNewDay from the new-day test (which records today).
    static void UpdateIsNewDay();
    // The stored date under `key`, or now (which is then stored) when absent.
    engine::DateTime GetLastDateTimeForKey(const std::string& key);

    // The day text written today, and the older run-together form.
    static std::string DayText(engine::DateTime day);
    static std::string LegacyDayText(engine::DateTime day);
    // True when `stored` names the same calendar day as `today`.
    static bool IsSameDay(const std::string& stored, engine::DateTime today);
    // The new-day test: records today and tells whether the stored day differed.
    static bool TestAndRecordNewDay();
};

}  // namespace GUI::GuiDateTime
