#pragma once

#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class TextLabel;

/// Leads to the live event, and counts down to its end.
class MainMenuEggHuntButton final : public ButtonBase {
public:
    struct CountdownStep {
        std::string text;
        /// Seconds until the text is due again.
        float wait;
    };

    static CountdownStep CountdownFor(TimeSpan remaining);

    void Describe(Fields& fields) override;
    void OnClick() override;
    void ShowActiveEvent(std::string eventId, DateTime end);

private:
    void OnEnable() override;
    Routine CountDown();
    void ShowOfflineDialog();
    /// False when there is no active event.
    bool EnterEventLobby() const;

    Ref<TextLabel> m_eventDurationTimerText;
    DateTime m_eventEndTime;
    /// Empty while no event is active.
    std::string m_eventId;
    RoutineHandle m_timer;
};

} // namespace tarnwick
