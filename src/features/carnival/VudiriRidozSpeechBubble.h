#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class LocalizedRichTextText;

/// The VudiriRidoz magician's speech bubble: a first visit's lessons, and what each goal of a set asks.
class VudiriRidozSpeechBubble final : public Component {
public:
    static std::string TutorialKey();

    void Describe(Fields& fields) override;

    bool IsVisible() const;
    void CheckTutorial();
    void ShowTutorial();
    void ShowBubble(const std::string& key);
    /// What goal `goal` of a set asks, once the goals before it are claimed.
    void ShowRewardUnlockDescription(int goal, Ref<GameObject> button);
    /// The introduction of a goal just reached.
    void ShowGoalIntro(int goal, Ref<GameObject> button);
    void OnHideButtonClicked();
    void HideTutorialOverlay();
    void RestoreLobbyNavigation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HideBubble(std::function<void()> onHidden);
    void NextTutorialStep();
    void SetTutorialDownArrow();

    Ref<GameObject> m_bubble;
    Ref<LocalizedRichTextText> m_descText;
    Ref<GameObject> m_nextDialogButton;
    Ref<GameObject> m_downArrow;
    Ref<GameObject> m_tutorialOverlay;
    std::vector<std::string> m_tutorialDialogLocaKeys;
    std::vector<std::string> m_goalIntroLocaKeys;
    bool m_tutorial = false;
    int m_tutorialCounter = 0;
    bool m_isHiding = false;
    Ref<GameObject> m_highlightButtonAfterClose;
    bool m_isLobbyNavigationExplicit = false;
};

} // namespace tarnwick
