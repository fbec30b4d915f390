/*
 * Decides which main menu entry gets a badge, from the selected profile's stars, flags stored per
 * profile and the state of the golden egg, bonus level and carnival controllers. Init first sets
 * the lock state of the carnival and competition buttons. ShowButtonIndicators then makes sure
 * that the episodes' star totals are filled in, if need be from the server, because the choice of
 * badge reads them. SetButtonIndicators walks the candidates in a fixed order and stops at the
 * first one it can show, with the carnival last. The visited flags are static and keyed by
 * profile, so they can be read and set without an instance of the popup.
 */
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/main/WinterEventButtonVisualizer.h"

#include "features/shop/GoldenEggsController.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"

#include "cloud/VuzController.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/random/RandomLevelController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/EggHuntButtonVisualizer.h"
#include "menus/main/EntryButtons.h"
#include "menus/main/MainMenuPlayButton.h"
#include "menus/main/OpenCompetitionButton.h"
#include "menus/main/OpenDailyChallengeButton.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuButtonsPopup);

namespace {

// Each follows the profile's name in the key of a stored setting.
constexpr auto SecretAreaKey = "_SecretAreaPrefKey";
constexpr auto SpaceAreaKey = "_SpaceAnimationPrefKey";
constexpr auto EagleIslandKey = "_EagleIslandUnlockedPrefKey";
constexpr auto DadaruRavudeKey = "_DadaruRavudePrefKey";
/// Followed by the profile's name.
constexpr auto CarnivalIntroductionKey = "carnival_introduction_popup_";

// A profile has to be selected before this runs, since the pointer is dereferenced untested. The
// badge checks, the star counts and the visited flags all go through here, so they share that
// precondition.
const PlayerProfile& Profile()
{
    return *VuzController::Instance()->SelectedProfile();
}

// Only a stored 1 counts as visited. For a profile named "P1", the space area's key is
// "P1_SpaceAnimationPrefKey", so each profile keeps its own flag.
bool IsVisited(const char* areaKey)
{
    return KeyValueStore::GetInt(Profile().OriginalName + areaKey) == 1;
}

// Clearing a flag stores a 0 under the same key and does not remove the entry.
void SetVisited(const char* areaKey, bool visited)
{
    KeyValueStore::SetInt(Profile().OriginalName + areaKey, visited ? 1 : 0);
}

// An empty pointer counts as an episode without stars, so the result of a lookup can be passed in
// untested.
bool HasStars(const EpisodeItemDataPtr& episode)
{
    return episode && episode->Stars > 0;
}

// The threshold comes as a pointer to member, so one function serves four areas and reads the
// current number from the controller at each call. With a threshold of 50, a profile with 50 stars
// is invited and one with 49 is not. One star in any episode of the area ends the invitation, even
// if the visited flag was never set, which is why the totals must be loaded before this is asked.
bool InvitesTo(EpisodeWorld area, int EpisodeController::*threshold, const char* areaKey)
{
    const EpisodeController& episodes = *EpisodeController::Instance();
    return Profile().CurrentStars >= episodes.*threshold
        && std::ranges::none_of(episodes.GetEpisodesFor(area), HasStars) && !IsVisited(areaKey);
}

// Treats the answer as complete: a local episode that it does not list goes back to 0 stars and 0
// feathers, and a listed id that is unknown locally is ignored.
void TakeTotals(const ServerResponse::BirdIslandEpisodesState& states)
{
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        const auto state = std::ranges::find(states.Episodes, id, &ServerResponse::EpisodeCurrentState::Id);
        const bool isListed = state != states.Episodes.end();
        episode->Stars = isListed ? state->Stars : 0;
        episode->Feathers = isListed ? state->Feathers : 0;
    }
}

} // namespace

int MainMenuButtonsPopup::RemainingCarnivalStars()
{
    return EpisodeController::Instance()->CarnivalUnlockStars - Profile().CurrentStars;
}

int MainMenuButtonsPopup::RemainingCompetitionStars()
{
    return EpisodeController::Instance()->CompetitionUnlockStars - Profile().CurrentStars;
}

bool MainMenuButtonsPopup::IsSecretEpisodeVisited()
{
    return IsVisited(SecretAreaKey);
}

void MainMenuButtonsPopup::SetSecretEpisodeVisited(bool visited)
{
    SetVisited(SecretAreaKey, visited);
}

bool MainMenuButtonsPopup::IsSpaceAreaVisited()
{
    return IsVisited(SpaceAreaKey);
}

void MainMenuButtonsPopup::SetSpaceAreaVisited(bool visited)
{
    SetVisited(SpaceAreaKey, visited);
}

bool MainMenuButtonsPopup::IsEagleIslandVisited()
{
    return IsVisited(EagleIslandKey);
}

void MainMenuButtonsPopup::SetEagleIslandVisited(bool visited)
{
    SetVisited(EagleIslandKey, visited);
}

bool MainMenuButtonsPopup::IsDadaruRavudeVisited()
{
    return IsVisited(DadaruRavudeKey);
}

void MainMenuButtonsPopup::SetDadaruRavudeVisited(bool visited)
{
    SetVisited(DadaruRavudeKey, visited);
}

bool MainMenuButtonsPopup::ShouldShowSpaceIndicator()
{
    return InvitesTo(EpisodeWorld::SpaceArea, &EpisodeController::SpaceAreaUnlockStars, SpaceAreaKey);
}

bool MainMenuButtonsPopup::ShouldShowSecretAreaIndicator()
{
    return InvitesTo(EpisodeWorld::Special, &EpisodeController::SpecialAreaUnlockStars, SecretAreaKey);
}

bool MainMenuButtonsPopup::ShouldShowEagleIslandIndicator()
{
    return InvitesTo(EpisodeWorld::Eagle, &EpisodeController::RequiredEagleIslandStars, EagleIslandKey);
}

bool MainMenuButtonsPopup::ShouldShowDadaruRavudeIndicator()
{
    return InvitesTo(EpisodeWorld::DadaruRavudeArea, &EpisodeController::DadaruRavudeUnlockStars, DadaruRavudeKey);
}

bool MainMenuButtonsPopup::ShouldShowDadaruRavudeBonusLevelIndicator()
{
    const Ref<RandomLevelController> levels = RandomLevelController::Find();
    return levels && levels->HasPlayableDadaruRavudeLevels();
}

// A carnival controller that is not there counts as a player without tickets. Whether the carnival
// is unlocked is not tested here; SetCarnivalIndicators does that before it asks.
bool MainMenuButtonsPopup::ShouldShowCarnivalIndicator()
{
    const bool isIntroductionSeen = KeyValueStore::GetInt(CarnivalIntroductionKey + Profile().OriginalName) == 1;
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    return !isIntroductionSeen && (!dailyChallenge || dailyChallenge->GetTicketsAmount() == 0);
}

// The event buttons are registered without the "m_" that their members carry, so these strings
// cannot be derived from the member names.
void MainMenuButtonsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_episodesButton", m_episodesButton);
    fields.Add("m_goldenEggsButton", m_goldenEggsButton);
    fields.Add("m_carnivalButton", m_carnivalButton);
    fields.Add("m_playButton", m_playButton);
    fields.Add("m_entryButton", m_entryButton);
    fields.Add("eventButton", m_eventButton);
    fields.Add("winterEventButton", m_winterEventButton);
    fields.Add("m_competitionButton", m_competitionButton);
}

void MainMenuButtonsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    if (m_carnivalButton) {
        // The button gets no negative count: with 30 stars needed and 42 earned, the remainder of
        // -12 is passed as 0. At exactly 30 the remainder is 0, which already counts as unlocked.
        m_carnivalButton->SetButtonState(IsCarnivalUnlocked(), std::max(RemainingCarnivalStars(), 0));
    }
    if (m_competitionButton) {
        m_competitionButton->SetButtonState(IsCompetitionUnlocked(), std::max(RemainingCompetitionStars(), 0));
    }
    ShowButtonIndicators();
}

void MainMenuButtonsPopup::OnStart()
{
    GameEvents::Lobby::InputModeChange.Add(this, &MainMenuButtonsPopup::InputModeChanged);
}

Ref<Button> MainMenuButtonsPopup::EpisodesButton() const
{
    return m_episodesButton->GetButton();
}

void MainMenuButtonsPopup::ShowButtonIndicators()
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    // A star in either of these two episodes is taken as a sign that the totals are present, and
    // the badge is chosen at once. A player without one causes a request at each call.
    if (HasStars(episodes->FindEpisode(Constants::EpisodeIds::HOT_PURSUIT))
        || HasStars(episodes->FindEpisode(Constants::EpisodeIds::THE_HEIST))) {
        SetButtonIndicators();
        return;
    }
    // The totals must be stored before the badge is chosen. The other way round, an area that the
    // player has already earned stars in could still look untouched.
    const auto onAnswer = [this](const ServerResponse::BirdIslandEpisodesState& states, const LevelScores&) {
        TakeTotals(states);
        SetButtonIndicators();
    };
    // A failed request still leads to a badge, chosen from whatever totals are held locally.
    const auto onFailure = [this](const ManagedError::ErrorData&) {
        Log::Warning("Failed to get Episode Current State");
        SetButtonIndicators();
    };
    // The lambdas hold a bare `this`, so they are passed on through Guarded together with the
    // popup, not directly.
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(
        Guarded(this, onAnswer), Guarded(this, onFailure));
}

void MainMenuButtonsPopup::SetButtonIndicators()
{
    // A profile without stars gets no badge at all, not even for golden eggs or the carnival.
    if (Profile().CurrentStars == 0) {
        return;
    }
    // The order of the rows is the priority. If the space area and Eagle Island are both due, only
    // SpaceUnlocked is switched on. All four checks run while the array is built, even when the
    // first is true.
    const std::pair<bool, EpisodeButtonIndicator> invitations[] = {
        {ShouldShowSpaceIndicator(), EpisodeButtonIndicator::SpaceUnlocked},
        {ShouldShowSecretAreaIndicator(), EpisodeButtonIndicator::SecretArea},
        {ShouldShowEagleIslandIndicator(), EpisodeButtonIndicator::EagleIsland},
        {ShouldShowDadaruRavudeIndicator(), EpisodeButtonIndicator::DadaruRavude},
    };
    for (const auto& [isDue, indicator] : invitations) {
        if (isDue) {
            m_episodesButton->SetIndicatorActive(indicator, true);
            return;
        }
    }
    // PlayLastPageAnimation is asked only if no egg is unplayed and the last page is unlocked.
    // When eggs wait but the button is not set, the search goes on to the next candidates.
    const bool goldenEggsWait = GoldenEggsController::AnyGoldenEggUnplayed()
        || (GoldenEggsButtonSpawner::LastPageUnlocked() && GoldenEggsButtonSpawner::PlayLastPageAnimation());
    if (m_goldenEggsButton && goldenEggsWait) {
        m_goldenEggsButton->SetIndicatorActive(true);
        return;
    }
    if (ShouldShowDadaruRavudeBonusLevelIndicator()) {
        m_episodesButton->SetIndicatorActive(EpisodeButtonIndicator::DadaruRavudeBonusLevels, true);
        return;
    }
    SetCarnivalIndicators();
}

void MainMenuButtonsPopup::SetCarnivalIndicators()
{
    using Indicator = OpenDailyChallengeButton::CarnivalIndicators;
    if (!m_carnivalButton || !IsCarnivalUnlocked()) {
        return;
    }
    if (ShouldShowCarnivalIndicator()) {
        m_carnivalButton->SetIndicatorActive(Indicator::CarnivalUnlocked, true);
        return;
    }
    // Each controller may be absent. It is then passed over, and the next reason for a badge gets
    // its turn.
    const Ref<FortuneWheelController> wheel = FortuneWheelController::Find();
    if (wheel && wheel->Available()) {
        m_carnivalButton->SetIndicatorActive(Indicator::SlingVevizevurAvailable, true);
        return;
    }
    const Ref<SpaceHogController> spaceHog = SpaceHogController::Find();
    if (spaceHog && spaceHog->ReadyToActivate()) {
        m_carnivalButton->SetIndicatorActive(Indicator::SpaceHogRefresh, true);
    }
}

void MainMenuButtonsPopup::InputModeChanged()
{
    const GameController& game = *GameController::Instance();
    // With the shop, the profile selection or a modal popup open, the focus is left alone; moving
    // it to the play button would take it away from what lies on top.
    const bool isCovered = game.IsShopOpen || game.IsProfileSelectionOpen || game.ModalPopupsOpen > 0;
    if (EventSystemManager::IsControllerMode() && !isCovered) {
        EventSystemManager::SetButtonActiveForGamePad(m_playButton);
    }
}

} // namespace tarnwick
