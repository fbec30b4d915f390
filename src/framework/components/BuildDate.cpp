/*
 * Turns the build's version number into a date and writes it once, at start, on the TextLabel of
 * the same object.
 */
#include "framework/components/BuildDate.h"

#include "framework/shell/BuildConfig.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(BuildDate);

namespace {

std::string FormatRfc1123(DateTime date)
{
    // Three letters a month: month 3 starts at offset 6 and gives "Mar".
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    return fmt::format("{:.3}, {:02} {} {} {:02}:{:02}:{:02} GMT", EnumName(date.DayOfWeek()), date.Day(),
        Months.substr(static_cast<std::size_t>(date.Month() - 1) * 3, 3), date.Year(), date.Hour(), date.Minute(),
        date.Second());
}

} // namespace

void BuildDate::Describe(Fields& fields)
{
    fields.Add("format", m_format);
}

DateTime BuildDate::DateOf(std::string_view version)
{
    std::vector<std::string> parts = Strings::Split(version, '.');
    // A version with fewer parts is padded with empty ones, so that indexes 2 and 3 stay in range.
    parts.resize(4);
    const double days = Strings::ParseNumber(parts[2]).value_or(0.0);
    const double revision = Strings::ParseNumber(parts[3]).value_or(0.0);
    // Version "1.0.31.1800" gives 1 February 2000 at 01:00:00, as 1800 stands for 3600 seconds.
    return DateTime(2000, 1, 1).AddDays(days).AddSeconds(2.0 * revision);
}

void BuildDate::Start()
{
    const DateTime date = DateOf(BuildConfig::BuildVersion());
    GetComponent<TextLabel>()->SetText(m_format == "r" ? FormatRfc1123(date) : date.Format(m_format));
}

} // namespace tarnwick
