#include "menus/roots/FeatureLobbyRoots.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/LobbyInputManager.h"
#include "menus/calendar/HolidayCalendarPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/goldeneggs/GoldenEggsLevelSelectPopup.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggsLobbyMenuRoot);
REGISTER_COMPONENT(HolidayCalendarLobbyMenuRoot);
REGISTER_COMPONENT(EventLobbyMenuRoot);
REGISTER_COMPONENT(LeaderboardMenuRoot);

void GoldenEggsLobbyMenuRoot::OnStart()
{
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    GameController::Instance()->SetGameMode(GameMode::GoldenEggs);
    PopupHost::Show<GoldenEggsLevelSelectPopup>();
}

void HolidayCalendarLobbyMenuRoot::OnStart()
{
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    GameController::Instance()->SetGameMode(GameMode::GoldenEggs);
    PopupHost::Show<HolidayCalendarPopup>();
    AudioWrapper::Instance()->PostEvent("SFX/UI/ChristmasCalendar/Enter");
}

void HolidayCalendarLobbyMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    if (!Application::IsQuitting()) {
        AudioWrapper::Instance()->PostEvent("SFX/UI/ChristmasCalendar/Exit");
    }
}

void EventLobbyMenuRoot::OnStart()
{
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    GameController::Instance()->SetGameMode(GameMode::Event);
    // TODO(features): with an active event, select its episode, fetch its scores and show its menu instead
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
}

void EventLobbyMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    if (!Application::IsQuitting()) {
        AudioWrapper::Instance()->PostEvent("Music/Meta/EgghuntMenu/Exit");
    }
}

void LeaderboardMenuRoot::OnStart()
{
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    // TODO(features): show the leaderboard
    if (LeaderboardTutorialPopup::CanShow()) {
        PopupHost::Show<LeaderboardTutorialPopup>();
    }
}

} // namespace tarnwick
