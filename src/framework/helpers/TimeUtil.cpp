/*
 * Converts between seconds, milliseconds, spans and dates, and words a countdown in the player's
 * language. The countdown tries days, hours and minutes in turn, and the first that reaches 1 is
 * shown with the next smaller unit; what lies below that is dropped.
 */
#include "framework/helpers/TimeUtil.h"

#include "framework/shell/Constants.h"
#include "model/clock/Ticks.h"
#include "ui/localization/Localizer.h"

namespace tarnwick::TimeUtil {

namespace {

std::string Countdown(std::string_view key, int larger, int smaller)
{
    return Localizer::GetLocalization(key).InsertArguments({{"0", larger}, {"1", smaller}});
}

} // namespace

TimeSpan SpanFromFloat(float seconds)
{
    return TimeSpan::FromTicks(TicksFromSeconds(seconds).count());
}

TimeSpan SpanFromMillis(std::int64_t milliseconds)
{
    return TimeSpan::FromTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

std::int64_t ToMilliseconds(TimeSpan span)
{
    return tarnwick::ToMilliseconds(Ticks(span.Ticks()));
}

std::int64_t FloatToMilliseconds(float seconds)
{
    // The cast cuts towards zero, so 1.9996 seconds give 1999.
    return static_cast<std::int64_t>(seconds * 1000.0f);
}

std::int64_t TotalMilliseconds(DateTime time)
{
    // The division also cuts towards zero: half a millisecond before 1970 gives 0, not -1.
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime UnixMsToDateTime(std::int64_t milliseconds)
{
    return DateTime::FromUnixMilliseconds(milliseconds);
}

DateTime UnixSecToDateTime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

std::string FormatTimeLeftVerbose(TimeSpan span, TimeFormatType format)
{
    using namespace Constants::TimeFormatStrings;
    if (format != TimeFormatType::Generic) {
        throw std::out_of_range("There are no countdown texts for that format");
    }
    if (span.Days() >= 1) {
        // Only the number of days picks the text: 1 day 5 hours takes the singular, while 2 days 3
        // hours 59 minutes takes the plural with 2 and 3.
        const auto key = span.Days() == 1 ? GenericSingularDaysHoursLeftLocalizationKey
                                          : GenericPluralDaysHoursLeftLocalizationKey;
        return Countdown(key, span.Days(), span.Hours());
    }
    if (span.Hours() >= 1) {
        return Countdown(GenericHoursMinutesLeftLocalizationKey, span.Hours(), span.Minutes());
    }
    if (span.Minutes() >= 1) {
        return Countdown(GenericMinutesSecondsLeftLocalizationKey, span.Minutes(), span.Seconds());
    }
    // A span that has run out reaches no unit above and ends here, where the lower bound shows 0
    // instead of a negative number.
    return Countdown(GenericSecondsLeftLocalizationKey, std::max(span.Seconds(), 0), 0);
}

} // namespace tarnwick::TimeUtil
