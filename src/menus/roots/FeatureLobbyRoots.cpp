/*
 * Opens the scenes of the golden eggs, the holiday calendar, the events and the leaderboard, each
 * behind the same prerequisites check. The events' root has the most to decide: a requested event
 * id selects the winter quests, and otherwise the active event supplies the episode. Either way
 * the episode is handed to `BirdIslandController` before the menu is shown, and without an episode
 * the scene gives way to the main menu.
 */
#include "menus/roots/FeatureLobbyRoots.h"

#include "audio/AudioWrapper.h"
#include "features/events/EggHuntMenuPopup.h"
#include "features/events/EventController.h"
#include "features/events/LeaderboardViewPopup.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyChallengeController.h"
#include "features/events/WeeklyQuestMenuPopup.h"
#include "framework/reminders/ReminderNotificationController.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/LobbyInputManager.h"
#include "menus/calendar/HolidayCalendarPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "menus/goldeneggs/GoldenEggsLevelSelectPopup.h"
#include "menus/roots/MenuPrerequisites.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggsLobbyMenuRoot);
REGISTER_COMPONENT(HolidayCalendarLobbyMenuRoot);
REGISTER_COMPONENT(EventLobbyMenuRoot);
REGISTER_COMPONENT(LeaderboardMenuRoot);

void GoldenEggsLobbyMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The golden eggs")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    GameController::Instance()->SetGameMode(GameMode::GoldenEggs);
    PopupHost::Show<GoldenEggsLevelSelectPopup>();
}

void HolidayCalendarLobbyMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The holiday calendar")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    // The calendar shares the golden eggs' mode, so code that goes by the mode alone cannot tell
    // the two apart.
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

namespace {

// Reading the id does not clear it. After a request for the winter event, later lobbies show it
// too until `RequestEvent` stores another id.
EngineLocal<std::string> s_requestedEvent;

} // namespace

void EventLobbyMenuRoot::RequestEvent(std::string eventId)
{
    *s_requestedEvent = std::move(eventId);
}

const std::string& EventLobbyMenuRoot::RequestedEvent()
{
    // This is a reference to the shared string, so a later `RequestEvent` changes what a caller
    // sees through it. Copy it to keep the old id.
    return *s_requestedEvent;
}

void EventLobbyMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The events' lobby")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    GameController::Instance()->SetGameMode(GameMode::Event);
    if (RequestedEvent() == QuestController::m_EventId) {
        ShowWinterEvent();
        return;
    }
    const std::string eventId = EventController::GetActiveEvent();
    const Ref<EventController> events = EventController::Find();
    // A missing controller, no active event and an event without data all end as a null episode,
    // so the one test below covers them.
    const EpisodeItemDataPtr episode = events && !eventId.empty() ? events->GetEpisodeData(eventId) : nullptr;
    if (!episode) {
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
        return;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // The island gets the episode first, because the id for the score update is then asked of the
    // island.
    island->SetCustomEpisodeData(episode);
    island->ScoreQueryReset();
    TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
    PopupHost::Show<EggHuntMenuPopup>(eventId);
    ReminderNotificationController::RefreshNotifications();
}

// Takes the same steps as the egg hunt, but with the episode of the weekly challenge. A missing
// controller is treated like a missing episode.
void EventLobbyMenuRoot::ShowWinterEvent()
{
    const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Find();
    const EpisodeItemDataPtr episode = challenge ? challenge->GetEpisodeItemData() : nullptr;
    if (!episode) {
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
        return;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    island->SetCustomEpisodeData(episode);
    island->ScoreQueryReset();
    TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
    PopupHost::Show<WeeklyQuestMenuPopup>();
    // The introduction is shown after the menu that it introduces, and only if it reports that it
    // may be.
    if (WinterEventIntroductionPopup::CanShow()) {
        PopupHost::Show<WinterEventIntroductionPopup>();
    }
    ReminderNotificationController::RefreshNotifications();
}

void EventLobbyMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    if (!Application::IsQuitting()) {
        AudioWrapper::Instance()->PostEvent("Music/Meta/EgghuntMenu/Exit");
    }
}

// Sets no game mode, unlike the other roots here, so the mode of the scene before stays in force.
void LeaderboardMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The leaderboard")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    PopupHost::Show<LeaderboardViewPopup>();
    if (LeaderboardTutorialPopup::CanShow()) {
        PopupHost::Show<LeaderboardTutorialPopup>();
    }
}

} // namespace tarnwick
