/*
 * Takes a click on the event button to the event's lobby, or into a reconnect loop when the start
 * date is unknown. The loop runs from the dialog to AttemptReconnect and back to the dialog for as
 * long as there is no connection. Once the network is back, EventController sets up the menu
 * button anew; the player has to click again to enter.
 */
#include "menus/main/OpenEventButton.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/events/EventController.h"
#include "framework/shell/SceneChanger.h"
#include "menus/main/EntryButtons.h"
#include "menus/roots/FeatureLobbyRoots.h"
#include "platform/Engine.h"
#include "server/analytics/Analytics.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenEventButton);

void OpenEventButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_eventId", m_eventId);
}

void OpenEventButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        return;
    }
    ButtonBase::OnClick();
    if (!EventController::IsEventStartingDateKnown(m_eventId)) {
        Analytics::LogRecoverableError("Attempt to enter Winter Event but starting date is unknown");
        ShowOfflinePopup();
        return;
    }
    // A known date that still lies ahead ends here without any message.
    if (EventController::HasEventStarted(m_eventId)) {
        AudioWrapper::Instance()->PostEvent("SFX/UI/WinterEvent/IceBirdExpression");
        // The request comes before the scene change, so the event is already named when the lobby
        // loads.
        EventLobbyMenuRoot::RequestEvent(m_eventId);
        SceneChanger::LoadSceneByTag(SceneTag::EventAreaLobby);
    }
}

void OpenEventButton::ShowOfflinePopup()
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "ERROR_ICLOUD_DRIVE",
        .MessageLocalizationKey = "ERROR_ICLOUD_DRIVE_DESC",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
        .LButtonCallback = Guarded(this, [this] { AttemptReconnect(); }),
    });
}

void OpenEventButton::AttemptReconnect()
{
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowOfflinePopup();
        return;
    }
    const Ref<VuzController> cloud = VuzController::Instance();
    // A cloud that is not in offline mode needs no reconnect; only the menu button has to catch
    // up.
    if (!cloud->OfflineMode()) {
        EventController::Instance()->ConfigureMainMenuButton();
        return;
    }
    SetLoadingState(true);
    // Registered under this button as owner, which is what RemoveAll(this) below matches. The
    // lambda itself captures nothing, as SetLoadingState is static.
    cloud->OnLoadingState.Add(this, [](bool state) { SetLoadingState(state); });
    cloud->ReconnectNetwork(Guarded(this,
                                [this] {
                                    // Removed first, so that no later loading state can bring the
                                    // waiting popup back after it is closed.
                                    VuzController::Instance()->OnLoadingState.RemoveAll(this);
                                    SetLoadingState(false);
                                    EventController::Instance()->ConfigureMainMenuButton();
                                }),
        false);
}

// Repeated calls do no harm: true reuses an open popup, and false with none open just turns input
// on.
void OpenEventButton::SetLoadingState(bool state)
{
    if (state) {
        PopupHost::GetOrShow<FetchingConfigurationPopup>();
    } else if (const Ref<FetchingConfigurationPopup> popup = PopupHost::Get<FetchingConfigurationPopup>()) {
        popup->Close();
    }
    // Input stays off while loading, so each call with true needs a later one with false.
    EventSystemManager::SetStateOfInputModule(!state);
}

} // namespace tarnwick
