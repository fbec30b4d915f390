#pragma once

#include "hud/input/FocusHighlight.h"
#include "platform/input/Controls.h"

namespace tarnwick {

/// Decides where the controller's focus goes during a level, and what back means. The action map follows the focus:
/// the menus' while a button has it, the slingshot's otherwise.
class GameViewInputManager final : public Component {
public:
    enum class EndLevelScreen { Complete, Failed, None };
    static constexpr Key ZoomKey = Key::E;

    /// Switches to the menus' action map and focuses the button; an empty one clears the focus.
    static void SelectEventSystemButton(Ref<SceneObject> button);
    /// Whether a popup that is an `ITutorialPopup` is shown.
    static bool IsTutorialShown();

    bool TutorialPopupVisible() const { return m_tutorialPopUpShown; }
    void SetTutorialPopupShown(bool shown) { m_tutorialPopUpShown = shown; }
    /// Focuses the button of the topmost tutorial.
    void TutorialPopUpShown();
    bool SuppressHudButtonFocus() const;
    /// Focuses the first power-up that can be used.
    void PowerUpFocus();

private:
    void Awake() override;
    void Update() override;
    void ListenToButtons();
    void ListenToLevel();
    void ListenToPopups();

    void PressZoomButtonByKey() const;
    void DPadDownFocus();
    void PauseMenuFocus();
    void OpenPauseMenu();
    void PauseMenuActivated();
    void LevelEndButtonShown(Ref<GameObject> button);
    void PowerUpUsed();
    void GoBackToPlayModeJoystickEvent();
    void GoBackToPlayMode();
    void ReturnToAiming();
    /// After a menu: back to the button that ends the level while that waits, else to aiming.
    void Resume();
    void UnHighlightButton();

    void TutorialPopUpClosed();
    void ZephrokPopUpOpened();
    void LevelFinished();
    void LevelFailed();
    void InputModeChanged();

    FocusHighlight m_highlight{1.2f};
    Ref<GameObject> m_levelEndButton;
    bool m_tutorialPopUpShown = false;
    /// An ability or the hammer is being aimed.
    bool m_suppressHudFocus = false;
    EndLevelScreen m_currentEndScreen = EndLevelScreen::None;
};

} // namespace tarnwick
