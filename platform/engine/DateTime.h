#pragma once
// Local calendar date and time with 100 ns ticks counted from 0001-01-01,
// the epoch that stored countdowns use. No time zone is carried: values are
// local wall-clock times.
#include <cstdint>
#include <functional>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    // Returns false when a field is out of range (month 13, 30 February ...).
    static bool TryMake(int year, int month, int day, int hour, int minute, int second,
                        DateTime* out, int millisecond = 0);
    // Asserting form for literals in code and tests: out-of-range fields clamp.
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
    DayOfWeek DayOfWeekValue() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }
    DateTime TruncatedToSeconds() const { return DateTime(ticks_ - ticks_ % TicksPerSecond); }

    DateTime AddSeconds(double s) const;
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
    }

    constexpr auto operator<=>(const DateTime&) const = default;

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

  private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    void Civil(int* y, int* m, int* d) const;
    int64_t ticks_ = 0;
};

// The local clock. Tests replace the source; the game reads Clock::Now().
class Clock {
  public:
    using Source = std::function<DateTime()>;
    static DateTime Now();
    static DateTime UtcNow();
    // Replaces the source of Now(); an empty source restores the system clock.
    static void SetSource(Source source);
    static DateTime SystemNow();
    // Seconds since the Unix epoch, UTC (for reports that need them).
    static int64_t UnixSeconds();
};

// A hand-driven clock for tests: installs itself as the clock's source while it lives.
class FakeClock {
  public:
    explicit FakeClock(DateTime start);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    DateTime Now() const { return now_; }

  private:
    DateTime now_;
};

}  // namespace engine
