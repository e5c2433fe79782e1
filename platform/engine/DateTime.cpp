/*
 * Converts between tick counts and calendar fields, and supplies the current time. TryMake checks
 * the fields and counts days with DaysFromCivil; Civil reverses that count for Year, Month and
 * Day. Clock::Now asks a process-wide replaceable source, guarded by a mutex, and falls back to
 * SystemNow. UtcNow and UnixSeconds read the system directly, so a FakeClock does not move them.
 */
#include "platform/engine/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March here, which puts the leap day at the very end of a year;
    // January and February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year. The 153 is the length of five months from March
    // (31+30+31+30+31), so the integer division reproduces the uneven month lengths. 1 January
    // gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFromUnix = era * 146097 + doe - 719468;
    // For 0001-01-01 the era and its year are 0 and doe is 306, so the result is 306 - 719468 +
    // 719162 = 0.
    return daysFromUnix + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}

Clock::Source& CurrentSource() {
    static Clock::Source source;
    return source;
}

DateTime FromTm(const std::tm& tm, int64_t subTicks) {
    // tm counts years from 1900 and months from 0. A leap second (60) is held at 59, because Make
    // would wrap it to 0 and step back almost a minute.
    DateTime value = DateTime::Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                    tm.tm_min, std::min(tm.tm_sec, 59));
    return DateTime::FromTicks(value.Ticks() + subTicks);
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// On failure *out is left untouched.
bool DateTime::TryMake(int year, int month, int day, int hour, int minute, int second,
                       DateTime* out, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    if (millisecond < 0 || millisecond > 999) return false;
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    *out = DateTime(secs * TicksPerSecond + millisecond * 10'000LL);
    return true;
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                        int millisecond) {
    year = year < 1 ? 1 : (year > 9999 ? 9999 : year);
    month = month < 1 ? 1 : (month > 12 ? 12 : month);
    // Taken after year and month are clamped, so it is at least 28. Day 31 in February 2023
    // becomes 28.
    const int dim = DaysInMonth(year, month);
    day = day < 1 ? 1 : (day > dim ? dim : day);
    DateTime out;
    // Time fields above their range wrap instead of stopping at the limit, without carrying: hour
    // 25 becomes 1 on the same day. Negative ones become 0.
    TryMake(year, month, day, hour < 0 ? 0 : hour % 24, minute < 0 ? 0 : minute % 60,
            second < 0 ? 0 : second % 60, &out, millisecond < 0 ? 0 : millisecond % 1000);
    return out;
}

void DateTime::Civil(int* y, int* m, int* d) const {
    // Days since 1 March of year 0, the start of the March-based count. Tick 0 gives z = 306,
    // which works out below as mp = 10, day 1, month 1, year 1.
    const int64_t z = ticks_ / TicksPerDay - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year is not
    // counted into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = static_cast<int>(yoe + era * 400 + (*m <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return d;
}

DayOfWeek DateTime::DayOfWeekValue() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double s) const {
    // Rounds to the nearest 100 ns tick; AddDays and AddHours pass through here too.
    return DateTime(ticks_ + static_cast<int64_t>(std::llround(s * TicksPerSecond)));
}

DateTime Clock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto sub = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch() %
                                                                          std::chrono::seconds(1))
                         .count();
    // Nanoseconds to ticks: 123,456,789 ns becomes 1,234,567 ticks.
    return FromTm(tm, sub / 100);
}

DateTime Clock::UtcNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm, 0);
}

int64_t Clock::UnixSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

DateTime Clock::Now() {
    Source source;
    {
        std::lock_guard lock(SourceMutex());
        // Copied under the lock but called after it is released, so a source may itself call Clock
        // functions without deadlocking on the mutex.
        source = CurrentSource();
    }
    return source ? source() : SystemNow();
}

void Clock::SetSource(Source source) {
    std::lock_guard lock(SourceMutex());
    CurrentSource() = std::move(source);
}

FakeClock::FakeClock(DateTime start) : now_(start) {
    // The source holds this object's address, so the destructor must uninstall it. That restores
    // the system clock, not a source set earlier.
    Clock::SetSource([this] { return now_; });
}

FakeClock::~FakeClock() {
    Clock::SetSource(nullptr);
}

}  // namespace engine
