/*
 * Ties the screens of a level to popups. Most states open and close one type of popup through
 * `MenuStatePopup`; the pause state also switches the audio mixer, and the HUD state shows or
 * hides a group of popups at once. The `MenuStateController` picks a state by its described name,
 * hides the previous one and shows the next.
 */
#include "hud/menu/MenuState.h"

#include "audio/AudioMixerWrapper.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "hud/HudPopups.h"
#include "hud/HudTools.h"
#include "hud/eagle/PostGameZephrokHighscorePopup.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/menu/PauseMenu.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/results/PostGameCompleteDailyChallengePopup.h"
#include "hud/results/PostGameCompleteEventPopup.h"
#include "hud/results/PostGameCompletePopup.h"
#include "hud/results/PostGameCompleteSpaceHogPopup.h"
#include "hud/results/PostGameFailedPopup.h"
#include "hud/score/ScoreFields.h"
#include "platform/Engine.h"
#include "ui/popups/CurrencyPopups.h"

namespace tarnwick {

class PauseMenuState final : public MenuStatePopup<PauseMenu> {
public:
    void Show() override
    {
        MenuStatePopup::Show();
        AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", 1.0f);
    }

    void Hide() override
    {
        // `MenuStateController::Initialize` hides every state but the HUD's, so this also runs
        // when no pause menu is open. The check keeps such a call from moving the mixer to "Game".
        if (PopupHost::IsOpen<PauseMenu>()) {
            MenuStatePopup::Hide();
            AudioMixerWrapper::Instance()->TransitionToSnapshot("Game", 0.5f);
        }
    }
};

// These add nothing to `MenuStatePopup`; they give each registration below a component type of its
// own.
class PostGameCompleteMenuState final : public MenuStatePopup<PostGameCompletePopup> {};
class PostGameFailedMenuState final : public MenuStatePopup<PostGameFailedPopup> {};
class PostGameZephrokHighscoreMenuState final : public MenuStatePopup<PostGameZephrokHighscorePopup> {};
class PostGameDailyChallengeCompletedMenuState final : public MenuStatePopup<PostGameCompleteDailyChallengePopup> {};
class PostGameSpaceHogCompletedMenuState final : public MenuStatePopup<PostGameCompleteSpaceHogPopup> {};
class PostGameEventLevelCompletedMenuState final : public MenuStatePopup<PostGameCompleteEventPopup> {};
class PostGameRandomLevelCompletedMenuState final : public MenuStatePopup<PostGameCompleteRandomLevelPopup> {};

REGISTER_COMPONENT(MenuStateMainHud);
REGISTER_COMPONENT(PauseMenuState);
REGISTER_COMPONENT(PostGameCompleteMenuState);
REGISTER_COMPONENT(PostGameFailedMenuState);
REGISTER_COMPONENT(PostGameZephrokHighscoreMenuState);
REGISTER_COMPONENT(PostGameDailyChallengeCompletedMenuState);
REGISTER_COMPONENT(PostGameSpaceHogCompletedMenuState);
REGISTER_COMPONENT(PostGameEventLevelCompletedMenuState);
REGISTER_COMPONENT(PostGameRandomLevelCompletedMenuState);

void MenuState::Describe(Fields& fields)
{
    // The name comes from the described data and not from the class, so a state that keeps
    // `Undefined` is not found under any screen's name.
    fields.Add("m_stateName", m_stateName);
}

// Being static, it can hide or show the HUD without a state object, and it leaves the controller's
// active state as it was.
void MenuStateMainHud::ToggleSubPopups(bool enabled)
{
    SetShown(PopupHost::Get<PowerupButtons>(), enabled);
    SetShown(PopupHost::Get<PauseButtonPopup>(), enabled);
    SetShown(PopupHost::Get<NoGravityPopup>(), enabled);
    SetShown(PopupHost::Get<ZephrokButtonPopup>(), enabled);
    SetShown(PopupHost::Get<ZoomButtonPopup>(), enabled);
    SetShown(PopupHost::Get<BirdDraftPopup>(), enabled);
    SetShown(PopupHost::Get<InGameCurrencyPopup>(), enabled);
    // The score is not fetched from the `PopupHost` and has its own show and hide; without a
    // current one this step is skipped.
    if (const Ref<ScoreFields> score = ScoreFields::Current()) {
        enabled ? score->Show() : score->Hide();
    }
}

} // namespace tarnwick
