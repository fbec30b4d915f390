#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Dropdown;
class InputField;
class TextLabel;
class Toggle;
struct CompetitionDataSO;

/// A shift of the server's clock, as the debug screen shows it. Nothing but the widget reads it.
class DebugServerTimeOffset final : public Behaviour {
public:
    /// The shifted time while the offset is on.
    static bool TryGet(DateTime& time);
    static DateTime GetCurrentDateTimeWithOffset();
    static TimeSpan GetUnsignedOffset();
    static void ResetStatics();

    void Describe(Fields& fields) override;
    void AddMinutes(int count);
    void AddDays(int count);
    void ResetValues();
    void GoToNextReset();
    void SetOffset(TimeSpan span);
    void SetSignedOffset(TimeSpan span);

private:
    void OnStart() override;
    void OnUpdate() override;
    void RefreshControls();
    void LogValues() const;
    void OnMinuteChanged(int index);
    void OnHourChanged(int index);
    void OnSignChanged(int index);
    void OnDaysChanged(std::string text);
    void OnToggleChanged(bool isOn);

    static inline bool m_active = false;
    static inline int m_minutes = 0;
    static inline int m_hours = 0;
    static inline int m_days = 0;
    static inline int m_sign = 1;

    Ref<Dropdown> m_minuteDropdown;
    Ref<Dropdown> m_hourDropdown;
    Ref<Dropdown> m_signDropdown;
    Ref<InputField> m_daysInput;
    Ref<TextLabel> m_realTimeText;
    Ref<TextLabel> m_usedTimeText;
    Ref<Toggle> m_toggle;
};

/// A date that stands in for the random levels' clock in the widget. Nothing but the widget reads it.
class DebugRandomSeedOverride final : public Behaviour {
public:
    static bool TryGet(DateTime& seed);
    static DateTime GetCurrentDate();

    void Describe(Fields& fields) override;
    void GoToNextDay();
    void GoToPreviousDay();

private:
    void OnStart() override;
    void FillDays();
    void SelectDropdowns();
    void LogValues() const;
    void MoveBy(int days);

    static inline bool m_active = false;
    static inline int m_day = 1;
    static inline int m_month = 1;
    static inline int m_year = 2026;

    Ref<Dropdown> m_dayDropdown;
    Ref<Dropdown> m_monthDropdown;
    Ref<Dropdown> m_yearDropdown;
    Ref<Toggle> m_toggle;
};

/// A week of the weekly competition to show. Nothing reads it.
class DebugWeeklyCompetitionWeek final : public ButtonBase {
public:
    static inline int WEEK = -1;

    void Describe(Fields& fields) override;
    void OnInputChanged(std::string text);

private:
    void Awake() override;
    int Entries() const;

    Asset<CompetitionDataSO> m_competitionData;
    Ref<TextLabel> m_label;
    Ref<InputField> m_input;
};

/// The rank whose reward the weekly competition would hand out. Nothing reads it.
class DebugSetLeaderboardRank final : public ButtonBase {
public:
    static inline int RANK = -1;
    static inline int counter = 0;

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    void ShowRank();

    std::vector<int> m_ranks{-1, 1, 20, 50, 150};
    Ref<TextLabel> m_label;
};

class DebugEndWeeklyCompetition final : public ButtonBase {};
class DebugScheduleDadaruRavudeNotificationButton final : public ButtonBase {};

} // namespace tarnwick
