/*
 * Runs debug widgets that shift the shown server time, replace the random levels' seed date, and
 * choose a competition week and a reward rank. The choices live in static members, so they outlast
 * a single widget. In the two time widgets the dropdown handlers parse the chosen option, store it
 * and log it, while changes made in code store the values first and then write them to the
 * controls without notification, so the handlers don't fire again. Callers read the result through
 * the static TryGet methods, whose bool tells whether the override is on.
 */
#include "debug/overrides/TimeOverrides.h"

#include "features/carnival/random/RandomLevelController.h"
#include "features/events/CompetitionDataSO.h"
#include "platform/Engine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "server/ServerTimeManager.h"

#include <charconv>

namespace tarnwick {

REGISTER_COMPONENT(DebugServerTimeOffset);
REGISTER_COMPONENT(DebugRandomSeedOverride);
REGISTER_COMPONENT(DebugWeeklyCompetitionWeek);
REGISTER_COMPONENT(DebugSetLeaderboardRank);
REGISTER_COMPONENT(DebugEndWeeklyCompetition);
REGISTER_COMPONENT(DebugScheduleDadaruRavudeNotificationButton);

namespace {

// Accepts a whole decimal number with optional white space around it: " 42 " gives 42 and "-7"
// gives -7, while "", "4x", "+5" and a number too big for int give nullopt.
std::optional<int> ParseInteger(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars stops at the first character it can't use without reporting an error, so the
    // end pointer is compared as well; "12ab" would otherwise pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Selects the option that reads as the number, without telling anyone.
void SelectNumber(const Ref<Dropdown>& dropdown, int value)
{
    if (!dropdown) {
        return;
    }
    const std::vector<std::string>& options = dropdown->Options();
    const auto found = std::ranges::find(options, std::to_string(value));
    if (found != options.end()) {
        dropdown->SetValueWithoutNotify(static_cast<int>(found - options.begin()));
    }
}

// Turns a dropdown index into the number its option shows. An index outside the list or an option
// that is no number gives nullopt, and the change handlers then keep the old value.
std::optional<int> ChosenNumber(const Ref<Dropdown>& dropdown, int index)
{
    const std::vector<std::string>& options = dropdown->Options();
    if (index < 0 || index >= static_cast<int>(options.size())) {
        return std::nullopt;
    }
    return ParseInteger(options[static_cast<std::size_t>(index)]);
}

std::string ShowTime(const DateTime& time)
{
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", time.Day(), time.Month(), time.Year(), time.Hour(),
        time.Minute(), time.Second());
}

} // namespace

// The server-time offset

TimeSpan DebugServerTimeOffset::GetUnsignedOffset()
{
    // The length alone, without m_sign and whether or not the offset is on: 1 day, 2 hours and 30
    // minutes give 26.5 hours.
    return TimeSpan::FromDays(m_days) + TimeSpan::FromHours(m_hours) + TimeSpan::FromMinutes(m_minutes);
}

// Gives plain server time while the offset is off. The sign is applied here, as the stored parts
// hold just the length.
DateTime DebugServerTimeOffset::GetCurrentDateTimeWithOffset()
{
    const TimeSpan offset = m_active ? GetUnsignedOffset() : TimeSpan::Zero();
    return ServerTimeManager::ApproximateRealUtcNow() + (m_sign < 0 ? -offset : offset);
}

// Overwrites time in both cases, with a default DateTime when the offset is off, so the result has
// to be checked before time is used.
bool DebugServerTimeOffset::TryGet(DateTime& time)
{
    if (!m_active) {
        time = DateTime();
        return false;
    }
    time = GetCurrentDateTimeWithOffset();
    return true;
}

void DebugServerTimeOffset::ResetStatics()
{
    m_active = false;
    m_minutes = m_hours = m_days = 0;
    m_sign = 1;
}

void DebugServerTimeOffset::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_minuteDropdown", m_minuteDropdown);
    fields.Add("m_hourDropdown", m_hourDropdown);
    fields.Add("m_signDropdown", m_signDropdown);
    fields.Add("m_daysInput", m_daysInput);
    fields.Add("m_realTimeText", m_realTimeText);
    fields.Add("m_usedTimeText", m_usedTimeText);
    fields.Add("m_toggle", m_toggle);
    fields.Method("AddMinutes", this, &DebugServerTimeOffset::AddMinutes);
    fields.Method("AddDays", this, &DebugServerTimeOffset::AddDays);
    fields.Method("ResetValues", this, &DebugServerTimeOffset::ResetValues);
    fields.Method("GoToNextReset", this, &DebugServerTimeOffset::GoToNextReset);
}

// An offset that is on survives a reopened widget; one that is off starts again from plus zero.
void DebugServerTimeOffset::OnStart()
{
    RegisterUpdate();
    m_toggle->SetIsOnWithoutNotify(m_active);
    if (!m_active) {
        m_minutes = m_hours = m_days = 0;
        m_sign = 1;
    }
    m_minuteDropdown->onValueChanged.Add(this, &DebugServerTimeOffset::OnMinuteChanged);
    m_hourDropdown->onValueChanged.Add(this, &DebugServerTimeOffset::OnHourChanged);
    m_signDropdown->onValueChanged.Add(this, &DebugServerTimeOffset::OnSignChanged);
    m_daysInput->onValueChanged.Add(this, &DebugServerTimeOffset::OnDaysChanged);
    m_toggle->onValueChanged.Add(this, &DebugServerTimeOffset::OnToggleChanged);
    RefreshControls();
    LogValues();
}

void DebugServerTimeOffset::OnUpdate()
{
    m_realTimeText->SetText(ShowTime(ServerTimeManager::ApproximateRealUtcNow()));
    m_usedTimeText->SetText(ShowTime(GetCurrentDateTimeWithOffset()));
}

void DebugServerTimeOffset::RefreshControls()
{
    SelectNumber(m_minuteDropdown, m_minutes);
    SelectNumber(m_hourDropdown, m_hours);
    const std::vector<std::string>& signs = m_signDropdown->Options();
    const auto sign = std::ranges::find(signs, m_sign > 0 ? "+" : "-");
    if (sign != signs.end()) {
        m_signDropdown->SetValueWithoutNotify(static_cast<int>(sign - signs.begin()));
    }
    m_daysInput->SetTextWithoutNotify(std::to_string(m_days));
}

void DebugServerTimeOffset::LogValues() const
{
    Log::Info("DebugServerTimeOffset: ({}){}-{}-{}", m_sign < 0 ? "-" : "+", m_days, m_hours, m_minutes);
}

// An option that can't be read leaves the minutes unchanged. OnUpdate shows the new time by
// itself, so nothing is redrawn here.
void DebugServerTimeOffset::OnMinuteChanged(int index)
{
    m_minutes = ChosenNumber(m_minuteDropdown, index).value_or(m_minutes);
    LogValues();
}

void DebugServerTimeOffset::OnHourChanged(int index)
{
    m_hours = ChosenNumber(m_hourDropdown, index).value_or(m_hours);
    LogValues();
}

void DebugServerTimeOffset::OnSignChanged(int index)
{
    const std::vector<std::string>& options = m_signDropdown->Options();
    const bool minus
        = index >= 0 && index < static_cast<int>(options.size()) && options[static_cast<std::size_t>(index)] == "-";
    m_sign = minus ? -1 : 1;
    LogValues();
}

// The sign has its own dropdown, so a typed one is dropped: "-3" becomes 3, and text that is no
// number becomes 0.
void DebugServerTimeOffset::OnDaysChanged(std::string text)
{
    const std::optional<int> days = ParseInteger(text);
    m_days = days ? std::abs(*days) : 0;
    // Written back without notification, since a notifying set would call this handler again.
    m_daysInput->SetTextWithoutNotify(std::to_string(m_days));
    LogValues();
}

void DebugServerTimeOffset::OnToggleChanged(bool isOn)
{
    m_active = isOn;
    LogValues();
}

// Takes a length and leaves m_sign alone. Parts below zero become 0, so going 10 minutes back from
// an offset of 5 minutes ends at 0 and doesn't flip the sign.
void DebugServerTimeOffset::SetOffset(TimeSpan span)
{
    m_minutes = std::max(span.Minutes(), 0);
    m_hours = std::max(span.Hours(), 0);
    m_days = std::max(span.Days(), 0);
    RefreshControls();
    LogValues();
}

// Splits a span into sign and length: minus 1 day, 10 hours and 21 minutes gives m_sign -1 and the
// parts 1, 10 and 21. Seconds are dropped, and a zero span keeps the sign already chosen.
void DebugServerTimeOffset::SetSignedOffset(TimeSpan span)
{
    if (span.Ticks() != 0) {
        m_sign = span.Ticks() < 0 ? -1 : 1;
    }
    const TimeSpan length = span.Ticks() < 0 ? -span : span;
    m_days = length.Days();
    m_hours = length.Hours();
    m_minutes = length.Minutes();
    RefreshControls();
    LogValues();
}

// Goes through a TimeSpan so that minutes carry over: 1 hour 50 plus 15 becomes 2 hours 5. The
// length grows, so under a minus sign the shown time moves back.
void DebugServerTimeOffset::AddMinutes(int count)
{
    SetOffset(GetUnsignedOffset() + TimeSpan::FromMinutes(count));
}

void DebugServerTimeOffset::AddDays(int count)
{
    SetOffset(GetUnsignedOffset() + TimeSpan::FromDays(count));
}

void DebugServerTimeOffset::ResetValues()
{
    SetOffset(TimeSpan::Zero());
}

// Aims the shifted clock at 23:59 of its own day, or of the next day when it is already in that
// minute. With the offset off and the server at 10:20:30, the target is 23:59:30 and the stored
// offset becomes plus 13 hours 39 minutes.
void DebugServerTimeOffset::GoToNextReset()
{
    const DateTime now = ServerTimeManager::ApproximateRealUtcNow();
    const TimeSpan offset = m_active ? GetUnsignedOffset() : TimeSpan::Zero();
    const DateTime current = now + (m_sign < 0 ? -offset : offset);
    const bool atLastMinute = current.Hour() == 23 && current.Minute() == 59;
    const DateTime day = atLastMinute ? current.Date().AddDays(1) : current.Date();
    // Keeping the seconds of the current minute makes target - now a whole number of minutes;
    // SetSignedOffset would drop the rest.
    const DateTime target = day + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59)
        + TimeSpan::FromTicks(current.Ticks() % TimeSpan::TicksPerMinute);
    SetSignedOffset(target - now);
}

// The random levels' seed date

bool DebugRandomSeedOverride::TryGet(DateTime& seed)
{
    if (m_active) {
        seed = GetCurrentDate();
        return true;
    }
    seed = RandomLevelController::Clock();
    return false;
}

// The day is cut to the month's length, as day 31 with February 2026 would be no valid date; it
// gives the 28th.
DateTime DebugRandomSeedOverride::GetCurrentDate()
{
    return DateTime(
        m_year, m_month, std::min(m_day, DateTime::DaysInMonth(m_year, m_month)), 0, 0, 0, DateTimeKind::Utc);
}

void DebugRandomSeedOverride::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_dayDropdown", m_dayDropdown);
    fields.Add("m_monthDropdown", m_monthDropdown);
    fields.Add("m_yearDropdown", m_yearDropdown);
    fields.Add("m_toggle", m_toggle);
    fields.Method("GoToNextDay", this, &DebugRandomSeedOverride::GoToNextDay);
    fields.Method("GoToPreviousDay", this, &DebugRandomSeedOverride::GoToPreviousDay);
}

void DebugRandomSeedOverride::OnStart()
{
    m_toggle->SetIsOnWithoutNotify(m_active);
    if (!m_active) {
        const DateTime clock = RandomLevelController::Clock();
        Log::Info("RandomLevelController.Clock = {}", clock.Format("yyyy-MM-ddTHH:mm:ss"));
        m_year = clock.Year();
        m_month = clock.Month();
        m_day = clock.Day();
    }
    m_dayDropdown->onValueChanged.Add(this, [this](int index) {
        m_day = ChosenNumber(m_dayDropdown, index).value_or(m_day);
        LogValues();
    });
    m_monthDropdown->onValueChanged.Add(this, [this](int index) {
        m_month = std::clamp(ChosenNumber(m_monthDropdown, index).value_or(m_month), 1, 12);
        FillDays();
        LogValues();
    });
    m_yearDropdown->onValueChanged.Add(this, [this](int index) {
        m_year = std::clamp(ChosenNumber(m_yearDropdown, index).value_or(m_year), 1, 9999);
        FillDays();
        LogValues();
    });
    m_toggle->onValueChanged.Add(this, [this](bool isOn) { m_active = isOn; });
    FillDays();
    SelectDropdowns();
    LogValues();
}

// Rebuilds the day list for the current year and month. A day past the end is lowered for good:
// going from 31 January to February 2026 gives 28, and going on to March keeps 28.
void DebugRandomSeedOverride::FillDays()
{
    const int days = DateTime::DaysInMonth(m_year, m_month);
    std::vector<std::string> options;
    for (int day = 1; day <= days; ++day) {
        options.push_back(std::to_string(day));
    }
    m_dayDropdown->SetOptions(std::move(options));
    m_day = std::min(m_day, days);
    SelectNumber(m_dayDropdown, m_day);
}

void DebugRandomSeedOverride::SelectDropdowns()
{
    SelectNumber(m_dayDropdown, m_day);
    SelectNumber(m_monthDropdown, m_month);
    SelectNumber(m_yearDropdown, m_year);
}

void DebugRandomSeedOverride::LogValues() const
{
    Log::Info("DebugRandomSeedOverride: {}-{}-{}", m_year, m_month, m_day);
}

// Lets AddDays carry over month and year ends: 31 December 2026 plus 1 gives 1 January 2027.
// FillDays runs before SelectDropdowns so that the new month's days exist when one is selected.
void DebugRandomSeedOverride::MoveBy(int days)
{
    const DateTime moved = GetCurrentDate().AddDays(days);
    m_year = moved.Year();
    m_month = moved.Month();
    m_day = moved.Day();
    FillDays();
    SelectDropdowns();
    LogValues();
}

void DebugRandomSeedOverride::GoToNextDay()
{
    MoveBy(1);
}

void DebugRandomSeedOverride::GoToPreviousDay()
{
    MoveBy(-1);
}

// The competition's week and reward rank

void DebugWeeklyCompetitionWeek::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_competitionData", m_competitionData);
    fields.Add("m_label", m_label);
    fields.Add("m_input", m_input);
}

int DebugWeeklyCompetitionWeek::Entries() const
{
    return m_competitionData ? m_competitionData->TotalEntries() : 0;
}

void DebugWeeklyCompetitionWeek::Awake()
{
    ButtonBase::Awake();
    if (m_input) {
        m_input->SetTextWithoutNotify(std::to_string(WEEK));
        m_input->onValueChanged.Add(this, &DebugWeeklyCompetitionWeek::OnInputChanged);
    }
    if (m_label) {
        m_label->SetText(fmt::format("W.Comp:{}", Entries()));
    }
}

void DebugWeeklyCompetitionWeek::OnInputChanged(std::string text)
{
    const std::optional<int> value = ParseInteger(text);
    // Leaves half-typed text alone; writing the week back here would wipe the "-" before "-1" is
    // complete.
    if (!value) {
        return;
    }
    const int entries = Entries();
    // Keeps the week between -1 and the last index: with 10 entries, 99 becomes 9 and -5 becomes
    // -1.
    WEEK = *value < -1 ? -1 : std::min(*value, entries - 1);
    if (entries == 0) {
        WEEK = -1;
    }
    m_input->SetTextWithoutNotify(std::to_string(WEEK));
}

void DebugSetLeaderboardRank::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_label", m_label);
}

void DebugSetLeaderboardRank::Start()
{
    ButtonBase::Start();
    ShowRank();
}

void DebugSetLeaderboardRank::OnClick()
{
    ++counter;
    ShowRank();
}

// The remainder makes the ranks repeat as counter grows: with the header's five ranks, counter 7
// gives index 2, so rank 20. The counter is static, so a new button goes on from the last click.
void DebugSetLeaderboardRank::ShowRank()
{
    RANK = m_ranks[static_cast<std::size_t>(counter) % m_ranks.size()];
    if (m_label) {
        m_label->SetText(RANK == -1 ? std::string("Reward Rank: Original") : fmt::format("Reward Rank: {}", RANK));
    }
}

} // namespace tarnwick
