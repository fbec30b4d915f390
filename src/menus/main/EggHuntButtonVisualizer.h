#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

class TextLabel;
class WemboAnimationController;

/// The look of the main menu's egg-hunt button: the host's bubble says what the event offers now, and a glow turns
/// behind the button while a reward waits. Its caller chooses the status.
class EggHuntButtonVisualizer final : public Component {
public:
    enum class ButtonStatus {
        NotInitialised,
        NotUnlocked,
        ComingSoon,
        StartsInTime,
        EggsLeft,
        AllFirstWeekRewardsClaimed,
        CollectReward,
        NewWeekAvailable,
        Introduction,
        EggHuntFinished,
    };

    /// Degrees a second; negative turns clockwise.
    static constexpr float GlowRotationSpeed = -70.0f;

    void Describe(Fields& fields) override;
    void SetVisualState(const std::string& eventId, ButtonStatus status);
    ButtonStatus Status() const { return m_status; }

private:
    void Start() override;
    void LateUpdate() override;
    Routine UpdateLockTimer(DateTime startsAt);
    Routine UpdateNextPlanTimer(std::string eventId, DateTime startsAt);
    void ShowCountdown(std::string_view key, TimeSpan left);

    Ref<WemboAnimationController> m_character;
    Ref<GameObject> m_lockBubble;
    Ref<TextLabel> m_remainingStars;
    Ref<GameObject> m_glow;
    ButtonStatus m_status = ButtonStatus::NotInitialised;
    RoutineHandle m_timer;
};

} // namespace tarnwick
