/*
 * Converts between calendar fields, text, Unix counts and a single count of ticks. Parsers consume
 * text from the front into a Parts array, which Compose checks and turns into a DateTime; Format
 * walks its pattern with the same TakeElement, so reading and writing agree on the symbols.
 * Calendar rules come from std::chrono, shifted by the days between year 1 and 1970. Results of
 * tick arithmetic pass through FromTicks, which keeps them within the supported years.
 */
#include "platform/time/DateTime.h"

#include "platform/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr int LastYear = 9999;
constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 9999-12-31: the count of days from year 1 through 9999, less one tick.
constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

// The values index both Parts and PartSymbols, so the order here and there must stay the same.
enum Part { Year, Month, Day, Hour, Minute, Second, Millisecond, PartCount };
using Parts = std::array<int, PartCount>;
// The length of a symbol is also the number of digits read or written for its part. Case matters:
// MM is the month, mm the minute.
constexpr std::array<std::string_view, PartCount> PartSymbols{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};

std::chrono::year_month_day CalendarDay(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(int64_t ticks)
{
    // Ticks are never negative, so the division rounds down to the day. Day 0 becomes -719162,
    // which chrono counts from 1970.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

bool Exists(const Parts& parts)
{
    // The ranges are tested first, so chrono sees only small numbers; ok() then rejects days that
    // the month lacks, such as 30 February. Milliseconds are not tested, since three digits cannot
    // leave their range.
    const auto within = [&](Part part, int low, int high) { return parts[part] >= low && parts[part] <= high; };
    return within(Year, 1, LastYear) && within(Month, 1, 12) && within(Day, 1, 31) && within(Hour, 0, 23)
        && within(Minute, 0, 59) && within(Second, 0, 59) && CalendarDay(parts[Year], parts[Month], parts[Day]).ok();
}

std::optional<DateTime> Compose(const Parts& parts)
{
    if (!Exists(parts)) {
        return std::nullopt;
    }
    // The constructor takes no milliseconds, so they are added afterwards. The kind stays
    // unspecified.
    return DateTime(parts[Year], parts[Month], parts[Day], parts[Hour], parts[Minute], parts[Second])
        .AddMilliseconds(parts[Millisecond]);
}

/// Takes the next element off a pattern: the part that it names, or none for a literal character.
std::optional<Part> TakeElement(std::string_view& pattern)
{
    for (int part = 0; part < PartCount; ++part) {
        if (pattern.starts_with(PartSymbols[part])) {
            pattern.remove_prefix(PartSymbols[part].size());
            return static_cast<Part>(part);
        }
    }
    // The pattern must not be empty here. Callers read its front character beforehand, because a
    // literal is removed without being returned.
    pattern.remove_prefix(1);
    return std::nullopt;
}

bool TakeCharacter(std::string_view& text, char expected)
{
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

bool TakeDigits(std::string_view& text, size_t count, int& value)
{
    // substr gives fewer characters when the text is too short, which the size test catches. Signs
    // and spaces are refused as well.
    const std::string_view digits = text.substr(0, count);
    if (digits.size() < count || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    text.remove_prefix(count);
    return true;
}

/// Consumes the start of `text` and fills `parts` when it matches the pattern; changes neither otherwise.
bool TakePattern(std::string_view& text, std::string_view pattern, Parts& parts)
{
    // Work goes on in copies that are stored only after a full match, so ParseIso can try an
    // optional piece and carry on from the same place. Parts that the pattern does not name keep
    // their values.
    std::string_view rest = text;
    Parts found = parts;
    while (!pattern.empty()) {
        const char literal = pattern.front();
        const std::optional<Part> part = TakeElement(pattern);
        if (part ? !TakeDigits(rest, PartSymbols[*part].size(), found[*part]) : !TakeCharacter(rest, literal)) {
            return false;
        }
    }
    text = rest;
    parts = found;
    return true;
}

TimeSpan TakeFraction(std::string_view& text)
{
    int64_t ticks = 0;
    if (TakeCharacter(text, '.')) {
        int digit = 0;
        // Each digit weighs a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. After the seventh digit the weight is 0, so further digits are consumed
        // but add nothing.
        for (int64_t weight = TimeSpan::TicksPerSecond / 10; TakeDigits(text, 1, digit); weight /= 10) {
            ticks += digit * weight;
        }
    }
    return TimeSpan::FromTicks(ticks);
}

std::optional<TimeSpan> ParseZone(std::string_view text)
{
    if (text == "Z") {
        return TimeSpan::Zero();
    }
    const bool behind = TakeCharacter(text, '-');
    Parts parts{};
    if ((!behind && !TakeCharacter(text, '+')) || !TakePattern(text, "HH:mm", parts) || !text.empty()) {
        return std::nullopt;
    }
    // "-05:30" gives 5 * 60 + 30 = 330 minutes, negated to -330: local time minus UTC.
    const TimeSpan offset = TimeSpan::FromMinutes(parts[Hour] * 60 + parts[Minute]);
    return behind ? -offset : offset;
}

DateTime FromUnixTime(int64_t count, int64_t ticksPerUnit)
{
    // Limiting the count first keeps the multiplication and the sum within 64 bits; FromTicks then
    // clamps the result to the calendar.
    const int64_t limit = MaxTicks / ticksPerUnit;
    return DateTime::FromTicks(UnixEpochTicks + std::clamp(count, -limit, limit) * ticksPerUnit, DateTimeKind::Utc);
}

int64_t ToUnixTime(DateTime time, int64_t ticksPerUnit)
{
    // Dividing each side separately rounds down before 1970 too. Half a second before the epoch
    // gives 62135596799 - 62135596800 = -1, where dividing the difference would give 0.
    return time.ToUniversalTime().Ticks() / ticksPerUnit - UnixEpochTicks / ticksPerUnit;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_kind(kind)
{
    if (!Exists({year, month, day, hour, minute, second, 0})) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    // Negative for dates before 1970; adding UnixEpochTicks brings the sum back to a count from
    // year 1.
    const int64_t unixDays = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    m_ticks = UnixEpochTicks + unixDays * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour
        + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::MaxValue()
{
    return FromTicks(MaxTicks);
}

DateTime DateTime::UnixEpoch()
{
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind)
{
    DateTime time;
    // Addition and subtraction of spans end here, which is why they stop at the first and last
    // moment instead of overflowing the calendar.
    time.m_ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    time.m_kind = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    return FromUnixTime(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    return FromUnixTime(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    Parts parts{};
    if (!TakePattern(text, "yyyy-MM-dd", parts)) {
        return std::nullopt;
    }
    TimeSpan fraction;
    // Seconds are tried only after hours and minutes, and a fraction only after seconds. Whatever
    // does not match stays in the text and must then pass as a zone.
    if (TakePattern(text, "THH:mm", parts) && TakePattern(text, ":ss", parts)) {
        fraction = TakeFraction(text);
    }

    const std::optional<DateTime> time = Compose(parts);
    if (!time) {
        return std::nullopt;
    }
    if (text.empty()) {
        return *time + fraction;
    }
    const std::optional<TimeSpan> offset = ParseZone(text);
    if (!offset) {
        return std::nullopt;
    }
    // An offset is local minus UTC, so it is subtracted: 12:00+02:00 becomes 10:00 UTC.
    return (*time + fraction - *offset).WithKind(DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    // Year, month and day start at 1 because 0 would not exist. A pattern of "HH:mm" thus gives a
    // time on 0001-01-01.
    Parts parts{1, 1, 1};
    if (!TakePattern(text, pattern, parts) || !text.empty()) {
        return std::nullopt;
    }
    return Compose(parts);
}

std::string DateTime::ToIso() const
{
    // T and Z are no symbols and are copied as they stand. An unspecified time passes through
    // ToUniversalTime with its reading unchanged. Fractions of a second are dropped.
    return ToUniversalTime().Format(
        m_kind == DateTimeKind::Unspecified ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ssZ");
}

std::string DateTime::Format(std::string_view pattern) const
{
    const Parts parts{Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
    std::string text;
    while (!pattern.empty()) {
        const char literal = pattern.front();
        if (const std::optional<Part> part = TakeElement(pattern)) {
            // The inner braces take the width from the symbol's length, so year 33 is written as
            // 0033 for yyyy.
            text += fmt::format("{:0{}}", parts[*part], PartSymbols[*part].size());
        } else {
            text += literal;
        }
    }
    return text;
}

DateTime DateTime::FromJson(const Json& json)
{
    const std::optional<DateTime> time = ParseIso(json.AsString());
    if (!time) {
        throw JsonError(fmt::format("'{}' is no time", json.AsString()));
    }
    return *time;
}

Json DateTime::ToJson() const
{
    return ToIso();
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

int DateTime::DayOfYear() const
{
    // Days() drops the time of day; the added 1 makes 1 January day 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const
{
    // The calendar began on a Monday.
    return static_cast<tarnwick::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const
{
    const DateTime reading = WithKind(DateTimeKind::Utc);
    if (m_kind != DateTimeKind::Local) {
        return reading;
    }
    // The offset depends on the moment sought, so a first guess finds the right side of a clock change.
    const DateTime guess = reading - WallClock::ZoneOffsetAt(reading);
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, looked up as if it
    // were UTC, gives +2 and a guess of 23:30 the day before; the offset there is +1, so the
    // result is 00:30 UTC.
    return reading - WallClock::ZoneOffsetAt(guess);
}

DateTime DateTime::ToLocalTime() const
{
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    // The sum keeps the old kind, so the new one must be set explicitly.
    return (*this + WallClock::ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const
{
    return ToUnixTime(*this, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const
{
    return ToUnixTime(*this, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int count) const
{
    // Months are counted from year 0, so 12 is January of year 1 and the upper bound December
    // 9999. 31 January 2024 plus one month gives 24289: year 2024, remainder 1, so February, and
    // the day drops to 29.
    const int months = std::clamp(Year() * 12 + Month() - 1 + count, 12, LastYear * 12 + 11);
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, m_kind) + TimeOfDay();
}

} // namespace tarnwick
