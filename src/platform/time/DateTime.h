#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

class Json;

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * TicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }

    // The components that a clock would show; all are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks)
        : m_ticks(ticks)
    {
    }

    static constexpr TimeSpan Rounded(double ticks)
    {
        return TimeSpan(static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
    }

    int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the Gregorian calendar in the years 1 to 9999; arithmetic stops at both ends.
/// Comparisons and differences look at the clock reading only, not at its kind. The default is 0001-01-01 00:00.
class DateTime {
public:
    DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-MM-dd", optionally followed by "THH:mm", seconds, a fraction, and "Z" or an offset (both give UTC).
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Reads exactly the pattern (see Format); the result's kind is unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// "yyyy-MM-ddTHH:mm:ss"; a UTC or local time is written in UTC and followed by "Z".
    std::string ToIso() const;
    /// Fills in yyyy, MM, dd, HH, mm, ss and fff with that many digits; other characters stand for themselves.
    std::string Format(std::string_view pattern) const;

    // As a field, a time is its ISO text.
    static DateTime FromJson(const Json& json);
    Json ToJson() const;

    /// Ticks of 100 nanoseconds since 0001-01-01 00:00.
    int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    tarnwick::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    // A time of unspecified kind counts as UTC in these four.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    /// The same clock reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_ticks, kind); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Keeps the day of the month where the target month has it, else takes that month's last day.
    DateTime AddMonths(int count) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(m_ticks + span.Ticks(), m_kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

/// The calendar clock: the machine's, or a virtual one under the driver and in tests. Main thread only.
class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    /// Whole Unix seconds of now.
    static int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
    /// Local time minus UTC, now or at the given moment.
    static TimeSpan ZoneOffset() { return ZoneOffsetAt(UtcNow()); }
    static TimeSpan ZoneOffsetAt(DateTime utc);

    /// Until the engine stops, the clock reads `startUtc` plus the engine's real time that has passed since.
    static void UseVirtual(DateTime startUtc, TimeSpan zoneOffset = {});
    static void UseSystem();
};

} // namespace tarnwick
