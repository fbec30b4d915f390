#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Dropdown;
class ScrollRect;
class Toggle;

/// The date that the carnival's daily challenge takes for today. The choice lasts for the run and is never saved.
class DebugBirdTossDropdown final : public Behaviour {
public:
    static constexpr int FirstYear = 2024;
    static constexpr auto DateFormat = "dd.MM.yyyy";

    static inline bool IsCustomDate = false;
    static inline std::string SelectedDate;

    /// The chosen date while the override is on in a build with cheats; nothing otherwise.
    static std::optional<std::string> ActiveDate();

    void Describe(Fields& fields) override;
    void Populate();
    void OnToggleChanged(bool isOn);
    void OnDayChanged(int index);
    void OnMonthChanged(int index);
    void OnYearChanged(int index);
    const DateTime& WorkingDate() const { return m_customDateTime; }

private:
    void OnStart() override;
    void SetDropdowns(const DateTime& date);
    void FillDays(int year, int month);
    void TakeDate(const DateTime& date);

    DateTime m_customDateTime;
    Ref<Dropdown> m_dayDropdown;
    Ref<Dropdown> m_monthDropdown;
    Ref<Dropdown> m_yearDropdown;
    Ref<ScrollRect> m_dayScrollRect;
    Ref<ScrollRect> m_monthScrollRect;
    Ref<ScrollRect> m_yearScrollRect;
    Ref<Toggle> m_toggle;
};

/// The day that the holiday calendar takes for today: one of its rewards' dates.
class DebugHolidayCalendarDropDown final : public Behaviour {
public:
    static inline bool IsCustomDate = false;
    static inline std::string SelectedDate;

    /// Midnight of the chosen date while the override is on in a build with cheats; nothing otherwise.
    static std::optional<DateTime> ActiveDate();

    void Describe(Fields& fields) override;
    void OnOptionChanged(int index);
    void OnToggleChanged(bool isOn);

private:
    void OnStart() override;

    Ref<Dropdown> m_dropdown;
    Ref<ScrollRect> m_scrollRect;
    Ref<Toggle> m_toggle;
};

/// The live event and the stage of it that the event clock is made to show. Unlike the other overrides it is
/// stored, and so outlives the run; a build without cheats reads it as off.
class DebugEventDropdown final : public Behaviour {
public:
    static constexpr auto IsCustomSetKey = "dbg_event_active";
    static constexpr auto SelectedEventKey = "dbg_event_index";
    static constexpr auto SelectedStateKey = "dbg_event_state";

    static bool IsCustomSet();
    static void SetIsCustomSet(bool on);
    static int SavedEventIndex();
    static void SetSavedEventIndex(int index);
    static int SavedStateIndex();
    static void SetSavedStateIndex(int index);
    /// The stage list of an event of that many weeks.
    static std::vector<std::string> StateOptions(int weeks);

    void Describe(Fields& fields) override;
    void OnEventChanged(int option);
    void OnStateChanged(int option);
    void OnToggleChanged(bool isOn);

private:
    void OnStart() override;
    void OnDestroy() override;
    void BuildEventList();
    void BuildStateList(int eventIndex);
    std::vector<std::string> ActiveEventIds() const;

    Ref<Dropdown> eventDropdown;
    Ref<Dropdown> stateDropdown;
    Ref<Toggle> toggle;
    int _lastAppliedEventIndex = -2;
    int _lastAppliedStateIndex = -2;
};

/// Which first episode a new profile would start in. Nothing reads it.
class DebugFirstEpisodeDropdown final : public Behaviour {
public:
    static inline bool IsCustomSet = false;
    static inline bool NewFirstEpisodeEnabled = false;

    void Describe(Fields& fields) override;
    void OnOptionChanged(int index);
    void OnToggleChanged(bool isOn);

private:
    void OnStart() override;

    Ref<Dropdown> _dropdown;
    Ref<Toggle> _toggle;
};

/// Which space-hog week to show. Nothing reads it.
class DebugSpaceHogDropdown final : public Behaviour {
public:
    static inline bool IsCustomSet = false;
    static inline int SelectedSet = 0;

    void Describe(Fields& fields) override;
    void OnOptionChanged(int index);
    void OnToggleChanged(bool isOn);

private:
    void OnStart() override;

    Ref<Dropdown> _dropdown;
    Ref<Toggle> _toggle;
};

/// The quest buttons of the debug screen hand their click to the quest controller.
class DebugCompleteQuests final : public ButtonBase {
public:
    void OnClick() override;
};

class DebugResetQuests final : public ButtonBase {
public:
    void OnClick() override;
};

class DebugStartNextQuest final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
