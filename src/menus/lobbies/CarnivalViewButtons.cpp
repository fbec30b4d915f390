/*
 * Runs the click shared by the carnival's tabs: it locks input briefly, finds the lobby's root and
 * asks it to move to the tab's view. Each tab supplies the view, and some add a check or a step of
 * their own.
 */
#include "menus/lobbies/CarnivalViewButtons.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/CarnivalWheelPopup.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/SpaceHogPopup.h"
#include "menus/roots/DailyChallengeLobbyMenuRoot.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenBirdTossButton);
REGISTER_COMPONENT(OpenCarnivalShopButton);
REGISTER_COMPONENT(OpenFortuneWheelButton);
REGISTER_COMPONENT(OpenVudiriRidozButton);
REGISTER_COMPONENT(OpenSpaceHogButton);

namespace {

constexpr float ClickLockSeconds = 0.2f;

} // namespace

// The lock comes first, so a second tap within 0.2 seconds does not even reach ButtonBase. It is
// also taken when the booth is already open.
void CarnivalViewButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(ClickLockSeconds)) {
        return;
    }
    ButtonBase::OnClick();
    const Ref<DailyChallengeLobbyMenuRoot> root = GameObject::FindObjectOfType<DailyChallengeLobbyMenuRoot>();
    if (IsOpen() || !root) {
        return;
    }
    BeforeTransition();
    root->TransitionTo(View());
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenChange");
}

bool OpenFortuneWheelButton::IsOpen() const
{
    return static_cast<bool>(PopupHost::Get<CarnivalWheelPopup>());
}

bool OpenSpaceHogButton::IsOpen() const
{
    return static_cast<bool>(PopupHost::Get<SpaceHogPopup>());
}

// Reached only when a root exists and the popup is not open, so a repeated tap on an open booth
// does not report another opening.
void OpenSpaceHogButton::BeforeTransition()
{
    SpaceHogController::Instance()->OnPopupOpen();
}

} // namespace tarnwick
