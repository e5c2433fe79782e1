/*
 * Compares the stored day with today's and overwrites it in the same call, so the answer can be
 * true only for the first test of a day. Awake asks once and keeps the answer in isNewDay on the
 * shared instance, where later readers find it. Calling UpdateIsNewDay again on the same day would
 * therefore turn the flag off.
 */
#include "toolkit/prefs/GUIDateTime.h"

#include <cstdio>

#include "platform/store/PlayerPrefs.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace GUI::GuiDateTime {
namespace {

// How many dates a run-together text "YYYY" + M + D (no padding) can name.
int LegacyReadings(const std::string& text, int* year, int* month, int* day) {
    // Four year digits plus two to four for month and day.
    if (text.size() < 6 || text.size() > 8) return 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
    }
    const int y = std::stoi(text.substr(0, 4));
    const std::string rest = text.substr(4);
    int readings = 0;
    // "2024131" splits into 1/31, which counts, and 13/1, which is no date: one reading. The
    // outputs hold the last split that worked, so they are meaningful only when the result is 1.
    for (size_t split = 1; split < rest.size() && split <= 2; ++split) {
        const std::string ms = rest.substr(0, split), ds = rest.substr(split);
        // The run-together form has no padding, so a part starting with 0 cannot come from it.
        if (ds.size() > 2 || ms[0] == '0' || ds[0] == '0') continue;
        const int m = std::stoi(ms), d = std::stoi(ds);
        engine::DateTime probe;
        if (!engine::DateTime::TryMake(y, m, d, 0, 0, 0, &probe)) continue;
        ++readings;
        *year = y;
        *month = m;
        *day = d;
    }
    return readings;
}

}  // namespace

void GUIDateTime::Awake() {
    SingleInstance<GUIDateTime>::Awake();
    UpdateIsNewDay();
}

void GUIDateTime::UpdateIsNewDay() {
    const bool fresh = TestAndRecordNewDay();
    if (Instance) Instance->isNewDay = fresh;
}

std::string GUIDateTime::DayText(engine::DateTime day) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
    return buffer;
}

std::string GUIDateTime::LegacyDayText(engine::DateTime day) {
    return std::to_string(day.Year()) + std::to_string(day.Month()) + std::to_string(day.Day());
}

bool GUIDateTime::IsSameDay(const std::string& stored, engine::DateTime today) {
    if (stored == DayText(today)) return true;
    int y = 0, m = 0, d = 0;
    // An ambiguous text counts as another day, even if one of its readings is today.
    if (LegacyReadings(stored, &y, &m, &d) != 1) return false;
    return y == today.Year() && m == today.Month() && d == today.Day();
}

bool GUIDateTime::TestAndRecordNewDay() {
    const engine::DateTime today = engine::Clock::Now();
    const char* key = key_daily_bonus_collect_time;
    if (engine::PlayerPrefs::HasKey(key) &&
        IsSameDay(engine::PlayerPrefs::GetString(key, "time"), today)) {
        // Same day; an older text is rewritten in today's form.
        engine::PlayerPrefs::SetString(key, DayText(today));
        return false;
    }
    engine::PlayerPrefs::SetString(key, DayText(today));
    return true;
}

engine::DateTime GUIDateTime::GetLastDateTimeForKey(const std::string& key) {
    const engine::DateTime now = engine::Clock::Now();
    // The first call for a key fixes its date; later calls return that stored date, not the
    // current time.
    if (GUI::DevPackage::GUIPlayerPrefs::HasKey(key))
        return GUI::DevPackage::GUIPlayerPrefs::GetDate(key, now);
    GUI::DevPackage::GUIPlayerPrefs::SetDate(key, now);
    return now;
}

}  // namespace GUI::GuiDateTime
