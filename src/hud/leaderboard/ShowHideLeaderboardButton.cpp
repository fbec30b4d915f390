/*
 * A click on this button toggles the leaderboard it belongs to, while the other methods set which
 * arrow shows and where controller focus can go from it.
 */
#include "hud/leaderboard/ShowHideLeaderboardButton.h"

#include "framework/helpers/UIExtensions.h"
#include "hud/leaderboard/LeaderboardPopup.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace tarnwick {

REGISTER_COMPONENT(ShowHideLeaderboardButton);

void ShowHideLeaderboardButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_arrowOpen", m_arrowOpen);
    fields.Add("m_arrowClose", m_arrowClose);
}

void ShowHideLeaderboardButton::OnClick()
{
    ButtonBase::OnClick();
    // The popup is looked up at each click, so the button has to sit within a `LeaderboardPopup`.
    GetComponentInParent<LeaderboardPopup>()->Toggle();
}

void ShowHideLeaderboardButton::SetButtonVisuals(bool isOpen)
{
    m_arrowOpen->SetActive(!isOpen);
    m_arrowClose->SetActive(isOpen);
}

void ShowHideLeaderboardButton::SetButtonNavigationType(NavigationMode mode)
{
    UIExtensions::SetButtonNavigationType(ArrowButton(), mode);
}

void ShowHideLeaderboardButton::SetDownNavigation(Ref<Button> below)
{
    // Explicit mode replaces the automatic choice of neighbours, so the empty directions lead
    // nowhere.
    ArrowButton()->SetNavigation({NavigationMode::Explicit, {}, below, {}, {}});
}

} // namespace tarnwick
