/*
 * Turns the time left in an event into a localized text with a delay, and runs the loop that keeps
 * a label current. Each round asks for the time and the ended text, picks a step by the largest
 * unit left, shows its text if there is one, and stops or waits as the step says.
 */
#include "features/events/EventCountdown.h"

#include "platform/Engine.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

namespace {

// Seconds between two refreshes, by the largest unit shown.
constexpr float DaysRefresh = 60.0f;
constexpr float HoursRefresh = 10.0f;
constexpr float SecondsRefresh = 1.0f;

std::string Localized(std::string_view key, int first, std::optional<int> second = std::nullopt)
{
    TextArguments arguments{{"0", first}};
    if (second) {
        arguments["1"] = *second;
    }
    return Localizer::GetLocalizationByIdentifier(key).InsertArguments(arguments);
}

} // namespace

EventCountdownStep EventCountdownFor(TimeSpan remaining, const std::string& ended)
{
    // Zero itself has not ended: it reaches the last return, and the loop looks again each frame
    // until the time turns negative.
    if (remaining.TotalSeconds() < 0) {
        return {ended, 0.0f, true};
    }
    if (remaining.Days() > 1) {
        return {Localized("GENERIC_COUNTDOWN_DAYS_HOURS", remaining.Days(), remaining.Hours()), DaysRefresh};
    }
    if (remaining.Days() == 1) {
        return {Localized("GENERIC_COUNTDOWN_DAY_HOURS", remaining.Days(), remaining.Hours()), DaysRefresh};
    }
    // Under a day is left here. With 1 h 5 min to go, the minute shown can be about ten seconds
    // late.
    if (remaining.Hours() >= 1) {
        return {Localized("GENERIC_COUNTDOWN_HOURS_MINUTES", remaining.Hours(), remaining.Minutes()), HoursRefresh};
    }
    if (remaining.Minutes() >= 1) {
        return {
            Localized("GENERIC_COUNTDOWN_MINUTES_SECONDS", remaining.Minutes(), remaining.Seconds()), SecondsRefresh};
    }
    if (remaining.Seconds() >= 1) {
        return {Localized("GENERIC_COUNTDOWN_SECONDS", remaining.Seconds()), SecondsRefresh};
    }
    return {std::nullopt, 0.0f};
}

Routine ShowEventCountdown(std::function<TimeSpan()> remaining, std::function<std::string()> ended,
    std::function<void(const std::string&)> show)
{
    while (true) {
        const TimeSpan left = remaining();
        const EventCountdownStep step = EventCountdownFor(left, ended());
        if (step.text) {
            show(*step.text);
        }
        if (step.ended) {
            co_return;
        }
        if (step.wait > 0.0f) {
            co_await SecondsOrNewLanguage(step.wait);
        } else {
            co_await NextFrame();
        }
    }
}

} // namespace tarnwick
