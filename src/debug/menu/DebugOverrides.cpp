/*
 * Lets a developer replace what the game takes from the server's time or its own state: the daily
 * challenge's date, the holiday calendar's date, the live event and its stage, the first episode
 * and the space-hog week. Each of these pairs its dropdowns with a toggle; the dropdowns hold the
 * choice and the toggle says whether it counts. The event's choice is kept in the key-value store,
 * and its answer and the two dates are also withheld when cheats are off. Controls are filled
 * without notifying, so that filling them does not count as a choice. The quest buttons at the end
 * act on the quest controller at once.
 */
#include "debug/menu/DebugOverrides.h"

#include "features/carnival/SpaceHogController.h"
#include "features/events/EventController.h"
#include "features/events/QuestController.h"
#include "features/shop/HolidayCalendarController.h"
#include "framework/shell/BuildConfig.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "server/ServerTimeManager.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugBirdTossDropdown);
REGISTER_COMPONENT(DebugHolidayCalendarDropDown);
REGISTER_COMPONENT(DebugEventDropdown);
REGISTER_COMPONENT(DebugFirstEpisodeDropdown);
REGISTER_COMPONENT(DebugSpaceHogDropdown);
REGISTER_COMPONENT(DebugCompleteQuests);
REGISTER_COMPONENT(DebugResetQuests);
REGISTER_COMPONENT(DebugStartNextQuest);

namespace {

bool IsValidDate(int year, int month, int day)
{
    // The month is tested before DaysInMonth is asked, so that it gets a real month. 29 February
    // 2023 fails, as that month has 28 days.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DateTime::DaysInMonth(year, month);
}

std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> numbers;
    // Both ends are included, and the list is empty when `to` is below `from`. Counted from 1, the
    // entry at index 4 reads "5", hence the steps of one between dates and dropdown indices.
    for (int number = from; number <= to; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

} // namespace

// The daily challenge's date

std::optional<std::string> DebugBirdTossDropdown::ActiveDate()
{
    // No value means that the real date applies, whatever is shown in the dropdowns.
    if (!IsCustomDate || !BuildConfig::AreCheatsEnabled()) {
        return std::nullopt;
    }
    return SelectedDate;
}

void DebugBirdTossDropdown::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_dayDropdown", m_dayDropdown);
    fields.Add("m_monthDropdown", m_monthDropdown);
    fields.Add("m_yearDropdown", m_yearDropdown);
    fields.Add("m_dayScrollRect", m_dayScrollRect);
    fields.Add("m_monthScrollRect", m_monthScrollRect);
    fields.Add("m_yearScrollRect", m_yearScrollRect);
    fields.Add("m_toggle", m_toggle);
}

void DebugBirdTossDropdown::OnStart()
{
    m_toggle->onValueChanged.Add(this, &DebugBirdTossDropdown::OnToggleChanged);
    m_dayDropdown->onValueChanged.Add(this, &DebugBirdTossDropdown::OnDayChanged);
    m_monthDropdown->onValueChanged.Add(this, &DebugBirdTossDropdown::OnMonthChanged);
    m_yearDropdown->onValueChanged.Add(this, &DebugBirdTossDropdown::OnYearChanged);
    // Without notifying, because OnToggleChanged would overwrite SelectedDate from
    // m_customDateTime before Populate has read the earlier choice back.
    m_toggle->SetIsOnWithoutNotify(IsCustomDate);
    Populate();
}

void DebugBirdTossDropdown::SetDropdowns(const DateTime& date)
{
    m_dayDropdown->SetValueWithoutNotify(date.Day() - 1);
    m_monthDropdown->SetValueWithoutNotify(date.Month() - 1);
    // A date outside the years on offer shows the nearest one.
    const int lastYear = static_cast<int>(m_yearDropdown->Options().size()) - 1;
    // With five years on offer the index is held within 0 to 4. The inner max keeps the upper
    // bound from falling below the lower one when the list is empty, which std::clamp does not
    // allow.
    m_yearDropdown->SetValueWithoutNotify(std::clamp(date.Year() - FirstYear, 0, std::max(lastYear, 0)));
}

void DebugBirdTossDropdown::FillDays(int year, int month)
{
    m_dayDropdown->SetOptions(Numbers(1, DateTime::DaysInMonth(year, month)));
}

void DebugBirdTossDropdown::Populate()
{
    // Today by the server's time, not by the device's clock.
    const DateTime now = DateTime::FromUnixSeconds(ServerTimeManager::LastServerUtcInSeconds());
    m_monthDropdown->SetOptions(Numbers(1, 12));
    const DateTime& daysOf = IsCustomDate ? m_customDateTime : now;
    FillDays(daysOf.Year(), daysOf.Month());
    if (IsCustomDate) {
        // Brings an earlier choice back into the dropdowns. Text that does not parse leaves the
        // choice alone and does not fall back to today.
        if (const std::optional<DateTime> chosen = DateTime::ParseExact(SelectedDate, DateFormat)) {
            m_customDateTime = *chosen;
            SetDropdowns(*chosen);
        }
        return;
    }
    SetDropdowns(now);
    m_customDateTime = now.Date();
    // Filled in even though the toggle is off; ActiveDate holds it back until the toggle is on.
    SelectedDate = now.Format(DateFormat);
}

void DebugBirdTossDropdown::TakeDate(const DateTime& date)
{
    m_customDateTime = date;
    // With the toggle off the date is remembered only in m_customDateTime, and OnToggleChanged
    // copies it over when the toggle goes on.
    if (IsCustomDate) {
        SelectedDate = date.Format(DateFormat);
    }
}

void DebugBirdTossDropdown::OnToggleChanged(bool isOn)
{
    // Set before Populate, which chooses by this flag between the custom date and today.
    IsCustomDate = isOn;
    if (isOn) {
        SelectedDate = m_customDateTime.Format(DateFormat);
    } else {
        // Turning the toggle off drops the chosen date and shows the server's today again.
        Populate();
    }
}

void DebugBirdTossDropdown::OnDayChanged(int index)
{
    const int year = m_customDateTime.Year();
    const int month = m_customDateTime.Month();
    // Index 30 is the 31st, which April refuses; the dropdown then goes back to the day still
    // held.
    if (IsValidDate(year, month, index + 1)) {
        TakeDate(DateTime(year, month, index + 1));
        m_dayDropdown->SetValueWithoutNotify(index);
    } else {
        m_dayDropdown->SetValueWithoutNotify(m_customDateTime.Day() - 1);
    }
}

void DebugBirdTossDropdown::OnMonthChanged(int index)
{
    const int year = m_customDateTime.Year();
    const int month = index + 1;
    const int day = m_customDateTime.Day();
    // A day that the new month lacks becomes the 1st: from 31 January 2023, choosing February
    // gives 1 February.
    TakeDate(IsValidDate(year, month, day) ? DateTime(year, month, day) : DateTime(year, month, 1));
    // The new month's days have to be in the list before OnDayChanged selects one of them.
    FillDays(year, month);
    OnDayChanged(m_customDateTime.Day() - 1);
}

void DebugBirdTossDropdown::OnYearChanged(int index)
{
    const int year = index + FirstYear;
    const int month = m_customDateTime.Month();
    const int day = m_customDateTime.Day();
    if (IsValidDate(year, month, day)) {
        TakeDate(DateTime(year, month, day));
    } else {
        // Unlike a change of month, a year that lacks the day is refused: from 29 February 2024,
        // choosing 2023 puts the dropdowns back to the date held.
        SetDropdowns(m_customDateTime);
    }
}

// The holiday calendar's date

std::optional<DateTime> DebugHolidayCalendarDropDown::ActiveDate()
{
    if (!IsCustomDate || !BuildConfig::AreCheatsEnabled()) {
        return std::nullopt;
    }
    // Text that does not parse gives no value as well, so the caller sees no override.
    return DateTime::ParseExact(SelectedDate, DebugBirdTossDropdown::DateFormat);
}

void DebugHolidayCalendarDropDown::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_dropdown", m_dropdown);
    fields.Add("m_scrollRect", m_scrollRect);
    fields.Add("m_toggle", m_toggle);
}

void DebugHolidayCalendarDropDown::OnStart()
{
    m_toggle->onValueChanged.Add(this, &DebugHolidayCalendarDropDown::OnToggleChanged);
    m_dropdown->onValueChanged.Add(this, &DebugHolidayCalendarDropDown::OnOptionChanged);
    m_toggle->SetIsOnWithoutNotify(IsCustomDate);
    // The calendar may be absent, which counts as having no rewards.
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Find();
    const std::vector<ServerResponse::CalendarReward> rewards
        = calendar ? calendar->Rewards() : std::vector<ServerResponse::CalendarReward>();
    // Without rewards there is no date to choose, and the list stays empty.
    const std::string wanted = IsCustomDate ? SelectedDate : rewards.empty() ? std::string() : rewards.front().date;
    std::vector<std::string> dates;
    int chosen = 0;
    for (const ServerResponse::CalendarReward& reward : rewards) {
        if (reward.date == wanted) {
            SelectedDate = reward.date;
            // Taken before the date is added, so it is the index the date is about to get: 2 for
            // the third reward.
            chosen = static_cast<int>(dates.size());
        }
        dates.push_back(reward.date);
    }
    m_dropdown->SetOptions(std::move(dates));
    m_dropdown->SetValueWithoutNotify(chosen);
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        // Gives the dropdown the focus, so that a keyboard or a controller can start from it.
        events->SetSelected(m_dropdown->GetGameObject());
    }
}

void DebugHolidayCalendarDropDown::OnOptionChanged(int index)
{
    const std::vector<std::string>& options = m_dropdown->Options();
    // An index outside the list leaves the earlier choice in place.
    if (index >= 0 && index < static_cast<int>(options.size())) {
        SelectedDate = options[static_cast<std::size_t>(index)];
    }
}

void DebugHolidayCalendarDropDown::OnToggleChanged(bool isOn)
{
    // The chosen date stays as it is; this flag alone decides, together with the cheats, whether
    // ActiveDate gives it out.
    IsCustomDate = isOn;
}

// The live event and its stage

bool DebugEventDropdown::IsCustomSet()
{
    // Both are needed, so a switch left on in the store has no effect in a build without cheats.
    return BuildConfig::AreCheatsEnabled() && KeyValueStore::GetInt(IsCustomSetKey, 0) == 1;
}

void DebugEventDropdown::SetIsCustomSet(bool on)
{
    KeyValueStore::SetInt(IsCustomSetKey, on ? 1 : 0);
}

int DebugEventDropdown::SavedEventIndex()
{
    // Counts from 0 in the list of active events; -1 stands for no event.
    return KeyValueStore::GetInt(SelectedEventKey, -1);
}

void DebugEventDropdown::SetSavedEventIndex(int index)
{
    KeyValueStore::SetInt(SelectedEventKey, index);
}

int DebugEventDropdown::SavedStateIndex()
{
    // A position in the list that StateOptions builds for the saved event.
    return KeyValueStore::GetInt(SelectedStateKey, 0);
}

void DebugEventDropdown::SetSavedStateIndex(int index)
{
    KeyValueStore::SetInt(SelectedStateKey, index);
}

std::vector<std::string> DebugEventDropdown::StateOptions(int weeks)
{
    // The position is what gets saved, so the order is part of the stored data. Two weeks give
    // seven entries: 0 not started, 1 and 2 active, 3 ending, 4 ended, 5 and 6 about to start.
    // Without weeks the three general ones are left.
    std::vector<std::string> options{"Not started"};
    for (int week = 1; week <= weeks; ++week) {
        options.push_back(fmt::format("WK{} active", week));
    }
    options.emplace_back("Ends in 2 min");
    options.emplace_back("Ended");
    for (int week = 1; week <= weeks; ++week) {
        options.push_back(fmt::format("WK{} starts in 2 min", week));
    }
    return options;
}

void DebugEventDropdown::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("eventDropdown", eventDropdown);
    fields.Add("stateDropdown", stateDropdown);
    fields.Add("toggle", toggle);
}

std::vector<std::string> DebugEventDropdown::ActiveEventIds() const
{
    return EventController::ActiveEvents();
}

void DebugEventDropdown::OnStart()
{
    if (!eventDropdown || !stateDropdown || !toggle) {
        // If one control is missing the component turns itself off before any handler is added.
        SetEnabled(false);
        return;
    }
    eventDropdown->onValueChanged.Add(this, &DebugEventDropdown::OnEventChanged);
    stateDropdown->onValueChanged.Add(this, &DebugEventDropdown::OnStateChanged);
    toggle->onValueChanged.Add(this, &DebugEventDropdown::OnToggleChanged);
    // Shows the stored switch itself; IsCustomSet would also ask for the cheats.
    toggle->SetIsOnWithoutNotify(KeyValueStore::GetInt(IsCustomSetKey, 0) == 1);
    // Comes first, because it resets a saved event that is past the end of the list, and the
    // stages are then built for the index as it stands after that.
    BuildEventList();
    BuildStateList(SavedEventIndex());
}

void DebugEventDropdown::OnDestroy()
{
    Behaviour::OnDestroy();
    for (const Ref<Dropdown>& dropdown : {eventDropdown, stateDropdown}) {
        // OnStart puts up with missing controls, so they may be null here too. Removing the
        // handlers keeps a control that outlives this component from calling into it.
        if (dropdown) {
            dropdown->onValueChanged.RemoveAll(this);
        }
    }
    if (toggle) {
        toggle->onValueChanged.RemoveAll(this);
    }
}

void DebugEventDropdown::BuildEventList()
{
    const std::vector<std::string> ids = ActiveEventIds();
    // "None" takes option 0, so each event sits one place after its index: saved event 2 is option
    // 3, and -1 is option 0.
    std::vector<std::string> options{"None"};
    options.insert(options.end(), ids.begin(), ids.end());
    eventDropdown->SetOptions(std::move(options));
    const int saved = SavedEventIndex();
    if (saved >= static_cast<int>(ids.size())) {
        SetSavedEventIndex(-1);
    }
    // `saved` still holds the old value after the reset above, so its range is tested again here.
    eventDropdown->SetValueWithoutNotify(saved >= 0 && saved < static_cast<int>(ids.size()) ? saved + 1 : 0);
}

void DebugEventDropdown::BuildStateList(int eventIndex)
{
    if (eventIndex < 0) {
        stateDropdown->SetOptions({"NO EVENT SELECTED"});
        stateDropdown->SetValueWithoutNotify(0);
        // The placeholder must not be picked, as a choice would be saved as a stage and switch the
        // override on.
        stateDropdown->SetInteractable(false);
        return;
    }
    // Undoes the lock that an earlier "None" may have left.
    stateDropdown->SetInteractable(true);
    const Ref<EventController> events = EventController::Find();
    const std::vector<std::string>& ids = EventController::ActiveEvents();
    const auto index = static_cast<std::size_t>(eventIndex);
    // Without a controller, or with an index past the active events, there are no weeks and just
    // the general stages are offered.
    const int weeks = events && index < ids.size() ? events->GetNumberOfWeeks(ids[index]) : 0;
    const std::vector<std::string> options = StateOptions(weeks);
    stateDropdown->SetOptions(options);
    // The saved stage may come from a longer event: 8 becomes 6 in a list of seven. The list has
    // at least three entries, so the upper bound is not negative.
    stateDropdown->SetValueWithoutNotify(std::clamp(SavedStateIndex(), 0, static_cast<int>(options.size()) - 1));
}

void DebugEventDropdown::OnEventChanged(int option)
{
    // Options are one ahead of event indices. Choosing the same event again stops here, so that
    // its saved stage is not reset.
    if (option == _lastAppliedEventIndex + 1) {
        return;
    }
    _lastAppliedEventIndex = option - 1;
    // Matches no option, so the next choice of stage is applied even if it has the same position
    // as before.
    _lastAppliedStateIndex = -2;
    SetSavedEventIndex(option - 1);
    // Reset before the stage list is built, which selects the saved stage. Choosing an event does
    // not switch the override on; choosing a stage does.
    SetSavedStateIndex(0);
    BuildStateList(option - 1);
}

void DebugEventDropdown::OnStateChanged(int option)
{
    // A repeat counts as one only for the same event, since a position can mean another stage in
    // another event.
    if (option == _lastAppliedStateIndex && SavedEventIndex() == _lastAppliedEventIndex) {
        return;
    }
    _lastAppliedStateIndex = option;
    _lastAppliedEventIndex = SavedEventIndex();
    SetSavedStateIndex(option);
    SetIsCustomSet(true);
    // The switch is already stored, so the toggle only has to show it, without calling
    // OnToggleChanged.
    toggle->SetIsOnWithoutNotify(true);
}

void DebugEventDropdown::OnToggleChanged(bool isOn)
{
    SetIsCustomSet(isOn);
}

// The first episode and the space-hog week

void DebugFirstEpisodeDropdown::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("_dropdown", _dropdown);
    fields.Add("_toggle", _toggle);
}

void DebugFirstEpisodeDropdown::OnStart()
{
    _toggle->onValueChanged.Add(this, &DebugFirstEpisodeDropdown::OnToggleChanged);
    _dropdown->onValueChanged.Add(this, &DebugFirstEpisodeDropdown::OnOptionChanged);
    _toggle->SetIsOnWithoutNotify(IsCustomSet);
    _dropdown->SetOptions({"Div Uvavi", "Rur Izazeva"});
    // Option 0 stands for the new first episode and option 1 for the other, the reverse of the
    // flag read as a number.
    _dropdown->SetValueWithoutNotify(NewFirstEpisodeEnabled ? 0 : 1);
}

void DebugFirstEpisodeDropdown::OnOptionChanged(int index)
{
    // Other indices are ignored, so that they do not count as the second option.
    if (index == 0 || index == 1) {
        NewFirstEpisodeEnabled = index == 0;
    }
}

void DebugFirstEpisodeDropdown::OnToggleChanged(bool isOn)
{
    IsCustomSet = isOn;
}

void DebugSpaceHogDropdown::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("_dropdown", _dropdown);
    fields.Add("_toggle", _toggle);
}

void DebugSpaceHogDropdown::OnStart()
{
    _toggle->onValueChanged.Add(this, &DebugSpaceHogDropdown::OnToggleChanged);
    _dropdown->onValueChanged.Add(this, &DebugSpaceHogDropdown::OnOptionChanged);
    _toggle->SetIsOnWithoutNotify(IsCustomSet);
    std::vector<std::string> weeks;
    if (const Ref<SpaceHogController> hogs = SpaceHogController::Find()) {
        // One entry for each set of challenge data. The labels count from 1 and SelectedSet from
        // 0, so "WK 1" is set 0; without the controller the list stays empty.
        for (std::size_t week = 1; week <= hogs->SpaceHogChallengeData().size(); ++week) {
            weeks.push_back(fmt::format("WK {}", week));
        }
    }
    _dropdown->SetOptions(std::move(weeks));
    _dropdown->SetValueWithoutNotify(SelectedSet);
}

void DebugSpaceHogDropdown::OnOptionChanged(int index)
{
    // Kept whether or not the toggle is on; IsCustomSet is held apart from it.
    SelectedSet = index;
}

void DebugSpaceHogDropdown::OnToggleChanged(bool isOn)
{
    IsCustomSet = isOn;
}

// The quest buttons

void DebugCompleteQuests::OnClick()
{
    ButtonBase::OnClick();
    // Without a quest controller the click does nothing more than an ordinary button's; the two
    // buttons below do the same.
    if (const Ref<QuestController> quests = QuestController::Find()) {
        quests->CompleteCurrent();
    }
}

void DebugResetQuests::OnClick()
{
    ButtonBase::OnClick();
    if (const Ref<QuestController> quests = QuestController::Find()) {
        quests->ResetActiveQuests();
    }
}

void DebugStartNextQuest::OnClick()
{
    ButtonBase::OnClick();
    if (const Ref<QuestController> quests = QuestController::Find()) {
        quests->StartNextQuest();
    }
}

} // namespace tarnwick
