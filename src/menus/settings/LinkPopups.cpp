/*
 * Runs two dialogs that each show a configured address. The support dialog only displays it and
 * gives the gamepad's focus to its close button; the community invitation can also open it. The
 * invitation is offered through MayShowPopup, and closing it is what updates the profile's state
 * and tells the lobby.
 */
#include "menus/settings/LinkPopups.h"

#include "cloud/VuzController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/Links.h"
#include "hud/HudTools.h"
#include "platform/Engine.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(SupportPopup);
REGISTER_COMPONENT(DiscordPopup);

std::string SupportPopup::SupportURL()
{
    return ConfiguredLink("support");
}

void SupportPopup::Describe(Fields& fields)
{
    MenuDialog::Describe(fields);
    fields.Add("m_urlText", m_urlText);
    fields.Add("m_close", m_close);
    fields.Method("Close_PopUp", this, &SupportPopup::Close_PopUp);
}

void SupportPopup::Init(Ref<PopupHost> host, std::any content)
{
    MenuDialog::Init(host, std::move(content));
    m_urlText->SetTextWithoutLocalizing(SupportURL());
}

void SupportPopup::OnStart()
{
    MenuDialog::OnStart();
    BeginModal();
    // Added here and removed in Close, so a closed dialog no longer takes the focus when the input
    // mode changes.
    GameEvents::Lobby::InputModeChange.Add(this, &SupportPopup::InputModeChanged);
    EventSystemManager::SetButtonActiveForGamePad(m_close);
}

void SupportPopup::Close()
{
    MenuDialog::Close();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
}

void SupportPopup::InputModeChanged()
{
    if (EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(m_close);
    }
}

std::string DiscordPopup::DiscordURL()
{
    return ConfiguredLink("community");
}

void DiscordPopup::MayShowPopup()
{
    // The address is tested first, so without one the profile is not looked up at all.
    if (!DiscordURL().empty() && !VuzController::Instance()->SelectedProfile()->DiscordInvitationShown) {
        PopupHost::GetOrShow<DiscordPopup>();
    }
}

void DiscordPopup::Describe(Fields& fields)
{
    MenuDialog::Describe(fields);
    fields.Add("_urlText", m_urlText);
    fields.Add("_closeButton", m_closeButton);
    fields.Add("_discordButton", m_discordButton);
    fields.Add("_tvOsView", m_tvOsView);
    fields.Add("_genericView", m_genericView);
    fields.Method("OnDiscordButtonClick", this, &DiscordPopup::OnDiscordButtonClick);
}

void DiscordPopup::OnStart()
{
    MenuDialog::OnStart();
    GameEvents::Lobby::DiscordPopupOpened.Raise();
    m_urlText->SetTextWithoutLocalizing(DiscordURL());
    SetShown(m_tvOsView, false);
    SetShown(m_genericView, true);
    BeginModal(m_discordButton);
}

void DiscordPopup::OnDiscordButtonClick()
{
    // Opening the link does not close the dialog, so the profile's state is not updated here.
    Services::Links().Open(DiscordURL());
}

void DiscordPopup::Close()
{
    // A second call while the dialog disappears would update the profile and raise the closed
    // event again.
    if (IsDisappearing()) {
        return;
    }
    MenuDialog::Close();
    VuzController::Instance()->UpdateCurrentPlayerDiscordState();
    GameEvents::Lobby::DiscordPopupClosed.Raise();
}

} // namespace tarnwick
