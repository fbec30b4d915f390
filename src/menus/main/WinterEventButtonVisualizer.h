#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class TextLabel;
class WemboAnimationController;

/// The look of the main menu's winter-event button: the host's bubble says what the quests offer now, a tracker
/// shows the quest in hand, and a tag counts down the event's last week. Its caller chooses the status.
class WinterEventButtonVisualizer final : public Component {
public:
    enum class ButtonStatus {
        NotInitialised,
        ComingSoon,
        StartsInTime,
        Introduction,
        NewQuestAvailable,
        CollectReward,
        QuestTracker,
        ChallengeLevels,
    };

    static constexpr auto EventId = "winter_event";
    static constexpr int QuestsPerWeek = 4;
    /// The ending countdown shows once no more than this many whole days are left.
    static constexpr int EndingTimerDays = 7;

    /// The first that holds: the introduction is still to come, no quest has started, a reward waits, a quest is
    /// under way, and otherwise the challenge levels.
    static ButtonStatus CurrentStatus();

    void Describe(Fields& fields) override;
    void SetVisualState(const std::string& eventId, ButtonStatus status);
    ButtonStatus Status() const { return _buttonStatus; }

private:
    void Start() override;
    void LateUpdate() override;
    void ShowQuestTracker();
    Routine UpdateLockTimer(std::string eventId, DateTime startsAt);
    Routine ShowEventEndingTimer(std::string eventId);

    Ref<WemboAnimationController> m_character;
    Ref<LocalizedRichTextText> m_eventNameText;
    Ref<GameObject> m_glow;
    Ref<GameObject> m_reward;
    Ref<GameObject> m_valueProgressContainer;
    Ref<LocalizedRichTextText> m_questText;
    Ref<TextLabel> m_valueProgressText;
    Ref<Image> m_valueProgressFill;
    Ref<GameObject> m_levelProgressContainer;
    Ref<TextLabel> m_levelProgressText;
    Ref<Image> m_levelProgressFill;
    Ref<GameObject> m_challengeLevelContainer;
    Ref<GameObject> eventEndingTimer;
    Ref<TextLabel> eventEndingTimerText;
    Ref<GameObject> playButton;
    ButtonStatus _buttonStatus = ButtonStatus::NotInitialised;
};

} // namespace tarnwick
