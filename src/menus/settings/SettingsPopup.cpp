/*
 * Decides which buttons of the settings are shown, joins the bottom row for the gamepad and
 * reports opening and closing through events. OnStart works in that order, since the links depend
 * on what is visible. The focus starts on the language button and returns there when the input
 * mode changes to the controller with this popup on top.
 */
#include "menus/settings/SettingsPopup.h"

#include "framework/helpers/UIExtensions.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "menus/settings/LinkPopups.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/ui/Button.h"
#include "server/analytics/AnalyticsController.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(SettingsPopup);

// Hands out a reference, so the same call serves to read and to set the flag.
bool& SettingsPopup::TemporaryClosed()
{
    static EngineLocal<bool> closed;
    return *closed;
}

void SettingsPopup::Describe(Fields& fields)
{
    MenuDialog::Describe(fields);
    fields.Add("m_closeButton", m_closeButton);
    fields.Add("m_languageButton", m_languageButton);
    fields.Add("m_notificationButton", m_notificationButton);
    fields.Add("m_powerUpButton", m_powerUpButton);
    fields.Add("m_whatsNewButton", m_whatsNewButton);
    fields.Add("m_analyticsButton", m_analyticsButton);
    fields.Add("m_discordButton", m_discordButton);
    fields.Add("m_supportButton", m_supportButton);
    fields.Add("m_fullScreenButton", m_fullScreenButton);
}

void SettingsPopup::OnStart()
{
    MenuDialog::OnStart();
    SetShown(m_analyticsButton, AnalyticsController::CanToggleAnalyticsCollection());
    SetShown(m_notificationButton, false);
    SetShown(m_discordButton, !DiscordPopup::DiscordURL().empty());
    SetShown(m_supportButton, !SupportPopup::SupportURL().empty());
    LinkBottomRow();
    BeginModal();
    OnSettingsOpened.Raise();
    GameEvents::Lobby::InputModeChange.Add(this, &SettingsPopup::InputModeChanged);
    EventSystemManager::SetButtonActiveForGamePad(m_languageButton);
}

void SettingsPopup::LinkBottomRow()
{
    Ref<Button> previous;
    for (const Ref<Button>& button :
        {m_powerUpButton, m_analyticsButton, m_discordButton, m_whatsNewButton, m_fullScreenButton}) {
        // Skipped buttons leave previous as it is, so the row closes over the gap: without the
        // analytics and community buttons, power-up and what's new are linked directly.
        if (!button || !button->GetGameObject()->ActiveSelf()) {
            continue;
        }
        // The first visible button has nothing before it; the outer sides of the row keep the
        // navigation they had.
        if (previous) {
            UIExtensions::SetRightNavigation(previous, button);
            UIExtensions::SetLeftNavigation(button, previous);
        }
        previous = button;
    }
}

void SettingsPopup::Close()
{
    // A repeated call while the popup disappears must not raise the closed event again.
    if (IsDisappearing()) {
        return;
    }
    MenuDialog::Close();
    OnSettingsClosed.Raise();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
}

void SettingsPopup::InputModeChanged()
{
    // Without the test for the topmost popup, a dialog lying above would lose the focus.
    if (PopupHost::TopmostPopup().As<SettingsPopup>() && EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(m_languageButton);
    }
}

} // namespace tarnwick
