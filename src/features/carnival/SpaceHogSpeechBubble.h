#pragma once

#include "features/carnival/SpaceHogBirdieAnimationController.h"
#include "menus/lobbies/InputBlock.h"

namespace tarnwick {

class LocalizedRichTextText;
class SpaceHogLevelButtonSpawner;

/// The birdie's speech bubble over the space hogs' map: a first visit's lessons, which walk the player through a zap,
/// and what the birdie says during every later zap.
class SpaceHogSpeechBubble final : public Component {
public:
    /// Where the lessons wait for the birdie: hiding this line brings out the zap button.
    static constexpr int ZapButtonLine = 2;
    /// The line that the bubble is on once a level has been chosen for the zap.
    static constexpr int ZapLevelLine = 5;

    void Describe(Fields& fields) override;

    void ZapLevelSelectedDialog(Ref<GameObject> levelButton);
    void ShowBlocker();
    void HideTutorialOverlay();
    bool IsOverlayActive() const;
    bool IsVisible() const;
    bool InTutorial() const { return m_tutorial; }
    void OnHideButtonClicked();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUiReady();
    void StartTutorial();
    void ShowKey(const std::string& key);
    void ShowBubble();
    void AfterHidden();
    void SetDownArrow();
    void CloseBlocker();
    void SetBackButtonVisible(bool visible);
    void ExplicitNavigationTo(Ref<GameObject> button, bool withSpaceHogTab);
    void RestoreNavigation();
    void OnZapModeStateChanged(SpaceHogController::ZapModeState state);
    void OnZapCooldownInProgress(const std::string& remaining, Ref<GameObject> zapButton);
    void OnAnimationComplete(SpaceHogBirdieAnimationController::Animations animation);
    void OnInputModeChange();

    Ref<SpaceHogLevelButtonSpawner> m_buttonSpawner;
    Ref<GameObject> _bubble;
    Ref<LocalizedRichTextText> _descText;
    Ref<GameObject> _downArrow;
    Ref<GameObject> _tutorialOverlay;
    Ref<GameObject> _zapLevelsOverlay;
    Ref<GameObject> _nextDialogButton;
    Ref<GameObject> _zapButton;
    Ref<SpaceHogBirdieAnimationController> m_birdie;
    std::vector<std::string> _tutorialDialogLocalKeys;

    bool m_tutorial = false;
    int m_tutorialCounter = 0;
    bool m_isHiding = false;
    Ref<GameObject> m_highlightButtonAfterClose;
    InputBlock m_blocker;
    bool m_blockerShown = false;
    bool m_navigationExplicit = false;
    std::optional<SpaceHogBirdieAnimationController::Animations> m_lastAnimation;
};

} // namespace tarnwick
