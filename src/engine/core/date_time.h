#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// These round to a tick, stop at about 14,000 years either way, and read NaN as 0.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The parts as a clock shows them, each truncated toward zero: 26.5 hours are 1 day, 2 hours and 30 minutes.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

/// A calendar date and time of day, from year 1 to 9999, with no zone. Arithmetic stops at either end.
class DateTime {
public:
    /// The form in which dates are saved.
    static constexpr std::string_view DEFAULT_FORMAT = "yyyy/MM/dd HH:mm:ss";

    /// The earliest date: 1 January of year 1, at midnight.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` when there is no such date; use `TryCreate` for parts that come from a file.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads a text that matches the format exactly; see `ToString` for its fields.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
    /// Reads the default format or ISO 8601: a date alone, or with a time, a fraction and an offset. The offset is
    /// dropped, so the result is the clock reading that the text shows.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Ticks of 100 nanoseconds since the start of year 1.
    constexpr std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The same day at midnight. `(a.Date() - b.Date()).Days()` counts calendar days.
    DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// Fields: yyyy, MM, dd, HH, mm, ss and one to seven f; other characters stand as they are. The format "o" is
    /// ISO 8601 with seven fractional digits and this device's UTC offset.
    std::string ToString(std::string_view format = DEFAULT_FORMAT) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// The device's calendar clock. It starts from the `--now` option or the real time, and follows the frames when the
/// runtime is headless. Safe from any thread.
class WallClock {
public:
    WallClock() = delete;

    /// The local date and time.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();

    /// Moves the clock, as a player might in the device's settings; it runs on from there.
    static void Set(DateTime now);
    static void Advance(TimeSpan span) { Set(Now() + span); }

private:
    friend class Runtime;
    static void Start(std::string_view now, bool followsFrames);
    static void FollowFrames(double realSeconds);
};

}  // namespace Engine
