/*
 * Opens the popups that form the main menu and shifts the backdrop as the lobby scrolls. Init
 * shows the popups and hands the gamepad focus to the main button of the buttons popup. SetShade
 * provides the background, SetDeltaAndImage records its width and starting point, and
 * ScrollBackGround computes each position from those two numbers.
 */
#include "menus/main/MainMenuLobbyPopup.h"

#include "features/events/LeaderboardWidgets.h"
#include "framework/components/VisualizationConfig.h"
#include "framework/reminders/ReminderNotificationController.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/ExitGamePromptPopup.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/main/MainMenuPlayButton.h"
#include "menus/main/XpromoPopups.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/avatars/PlayerAvatarPopup.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuLobbyPopup);

void MainMenuLobbyPopup::OnAwake()
{
    LobbyMenuPopup::OnAwake();
    // Scrolling is heard from here on, possibly before SetShade has supplied a background;
    // ScrollBackGround ignores the event until then.
    GameEvents::Lobby::ScrollChange.Add(this, &MainMenuLobbyPopup::ScrollBackGround);
}

void MainMenuLobbyPopup::OnStart()
{
    GameEvents::Lobby::MainManuOpened.Raise();
}

void MainMenuLobbyPopup::OnDestroy()
{
    LobbyMenuPopup::OnDestroy();
    GameEvents::Lobby::MainMenuClosed.Raise();
}

// The same popups as `Init` opens.
void MainMenuLobbyPopup::PrepareArt()
{
    PopupHost::PrepareArt<MainMenuLobbyPopup>();
    PopupHost::PrepareArt<CoinsPopup>();
    PopupHost::PrepareArt<MainMenuButtonsPopup>();
    // The buttons' play button shows the card of an episode that it picks as it wakes.
    MainMenuPlayButton::PrepareArt();
    ShowGlobalLeaderboard::PrepareArt();
    PopupHost::PrepareArt<SmallRoundButtonsPopup>();
    // The same condition guards the popup in Init, so its art is prepared only when there is a
    // store link to show it for.
    if (!XpromoPopup::StoreLink().empty()) {
        PopupHost::PrepareArt<XpromoButtonPopup>();
    }
    PopupHost::PrepareArt<PlayerAvatarPopup>();
}

void MainMenuLobbyPopup::Describe(Fields& fields)
{
    LobbyMenuPopup::Describe(fields);
    fields.Add("m_showGlobalLeaderboard", m_showGlobalLeaderboard);
}

// `PrepareArt` lists the popups opened here.
void MainMenuLobbyPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    PopupHost::Show<CoinsPopup>();
    // The popup is kept because the focus call below and GetLobbyButton both need its main button.
    m_buttonsPopup = PopupHost::Show<MainMenuButtonsPopup>();
    if (m_showGlobalLeaderboard) {
        m_showGlobalLeaderboard->Show();
    }
    const Ref<SmallRoundButtonsPopup> roundButtons = ShowRoundButtons();
    roundButtons->SetSettingsButtonVisible(true);
    roundButtons->SetShopButtonVisible(true);
    EventSystemManager::SetButtonActiveForGamePad(m_buttonsPopup->MainButton());
    if (!XpromoPopup::StoreLink().empty()) {
        PopupHost::Show<XpromoButtonPopup>();
    }
    PopupHost::Show<PlayerAvatarPopup>();
    ReminderNotificationController::RefreshNotifications();
}

bool MainMenuLobbyPopup::OnBackButtonPressed()
{
    ExitGamePromptPopup::Open();
    return true;
}

void MainMenuLobbyPopup::SetShade(Ref<RectTransform> shade)
{
    LobbyMenuPopup::SetShade(shade);
    DressShade(shade, EpisodeController::VisualizationSetup().mainLobbyScreenBg, Vec2(0.0f, 1.0f));
    // The first Image found under the shade becomes the background that scrolls.
    SetDeltaAndImage(RectTransform::Of(shade->GetComponentInChildren<Image>()));
    GameController::SetLastPlayedLevelNumber(-1);
}

// Despite its name, m_scrollPos is a distance: the width delta that a full scroll covers. The
// starting x must be read before any scrolling, since a call on a background already moved would
// take the shifted place as its origin.
void MainMenuLobbyPopup::SetDeltaAndImage(Ref<RectTransform> background)
{
    m_background = background;
    m_scrollPos = background->SizeDelta().x;
    m_initialXPos = background->LocalPosition().x;
}

void MainMenuLobbyPopup::ScrollBackGround(float value)
{
    // Both ends are excluded, so at exactly 0 or 1 the background stays where the last event put
    // it. The offset is taken from the starting x and not from the current one, so steps do not
    // add up: a start of 200, a width of 400 and a value of 0.25 give 100.
    if (m_background && value > 0.0f && value < 1.0f) {
        m_background->SetLocalPosition(
            Vec3(m_initialXPos - m_scrollPos * value, m_background->LocalPosition().y, 0.0f));
    }
}

Ref<GameObject> MainMenuLobbyPopup::GetLobbyButton()
{
    // Null until Init has opened the buttons popup.
    return m_buttonsPopup ? m_buttonsPopup->MainButton()->GetGameObject() : nullptr;
}

} // namespace tarnwick
