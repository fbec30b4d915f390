#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

class MenuState;

/// Decides which screen is in charge during a level: the HUD, the pause menu or one of the results.
class MenuStateController final : public Singleton<MenuStateController> {
public:
    enum class MenuStateName {
        Undefined = 0,
        GameMenuMainHUD = 1,
        GameMenuPause = 2,
        GameMenuCompleted = 3,
        GameMenuFailed = 4,
        GameMenuLevelEditor = 6,
        GameMenuZephrokHighscore = 7,
        GameMenuDailyChallengeCompleted = 8,
        GameMenuSpaceHogCompleted = 9,
        GameMenuEventLevelCompleted = 11,
        GameMenuRandomLevelCompleted = 12,
    };

    /// Runs after every resume.
    std::function<void()> OnUnPause;

    /// Whether the pause menu is in charge; false outside a level.
    static bool IsGameMenuVisible();

    void Describe(Fields& fields) override;

    void Initialize();
    /// A name that no state carries is recorded, and leaves the screen as it is.
    void ChangeState(MenuStateName nextState);
    MenuStateName ActiveState() const { return m_activeStateName; }
    Ref<MenuState> GetState(MenuStateName name);
    Ref<MenuState> GetActiveState();
    const std::vector<Ref<MenuState>>& MenuStates();

    /// Pauses or resumes, unless the level refuses; no pause while a blocking popup is up.
    void PauseButtonClicked(bool doPause);
    void PauseGameWithBackButton();

private:
    void Awake() override;

    Ref<GameObject> m_inputBlocker;
    std::vector<Ref<MenuState>> m_menuStates;
    MenuStateName m_activeStateName = MenuStateName::Undefined;
};

} // namespace tarnwick
