/*
 * Shows the booth with a level count and a running clock when the island has episode data, and an
 * error message otherwise. The play button hands over to the level spawner, or to OfflineFlow when
 * the check for an ended day says so. From there a fetch leads either to the daily challenge menu
 * or to a message whose button returns to the lobby. That path is static and needs no open popup.
 */
#include "menus/lobbies/BirdTossLevelsPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/BirdTossLevelButtonSpawner.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdTossLevelsPopup);
REGISTER_COMPONENT(PlayStreakButton);

namespace {

constexpr float FetchDelay = 1.0f;

} // namespace

// Exactly zero seconds left already counts as over.
bool BirdTossLevelsPopup::StreakEnded()
{
    return DailyChallengeController::RemainingTime().TotalSeconds() <= 0.0;
}

bool BirdTossLevelsPopup::OfflineButStreakEnded()
{
    return InternetChecker::CheckInternetConnectivity() && StreakEnded();
}

void BirdTossLevelsPopup::OfflineFlow()
{
    MessageDialogPopup::ShowOffline([] { FetchNewConfig(); }, [] { SceneChanger::LoadSceneByTag(SceneTag::Lobby); });
}

// RoutineRunner carries the wait and the callbacks capture nothing, so the fetch does not depend
// on a popup that may have closed meanwhile.
void BirdTossLevelsPopup::FetchNewConfig()
{
    SetLoadingState(true);
    RoutineRunner::DoAfterRealtimeDelay(FetchDelay, [] {
        DailyChallengeController::FetchNewChallengeTime([] {
            // Cleared before the result is looked at, so that both outcomes leave the waiting
            // popup behind.
            SetLoadingState(false);
            if (DailyChallengeController::Instance()->GetEpisodeItemData()) {
                BirdIslandController::OpenDailyChallengeMenu();
                return;
            }
            PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
                .TitleLocalizationKey = "PLAYER_PROFILE_ERROR",
                .MessageLocalizationKey = "NO_DAILY_CHALLENGE_FOUND",
                .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
                .LButtonCallback = [] { SceneChanger::LoadSceneByTag(SceneTag::Lobby); },
            });
        });
    });
}

void BirdTossLevelsPopup::SetLoadingState(bool state)
{
    FetchingConfigurationPopup::ShowWhileBusy(state);
}

void BirdTossLevelsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_descText", m_descText);
    fields.Add("m_streakTimeText", m_streakTimeText);
    fields.Add("m_playStreakButton", m_playStreakButton);
    fields.Add("m_line", m_line);
    fields.Add("m_errorMessage", m_errorMessage);
    fields.Add("m_playButtonCg", m_playButtonCg);
}

// The clock and the level count are set up only with a challenge; the error message takes the
// place of the line, the clock and the description without one.
void BirdTossLevelsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const bool hasChallenge = static_cast<bool>(BirdIslandController::Instance()->EpisodeData());
    if (hasChallenge) {
        m_descText->SetArgument("Levels", DailyChallengeController::Instance()->DailyChallengeLevelsCount());
        StartRoutine(CountDown());
    }
    m_line->SetActive(hasChallenge);
    m_errorMessage->SetActive(!hasChallenge);
    m_streakTimeText->GetGameObject()->SetActive(hasChallenge);
    m_descText->GetGameObject()->SetActive(hasChallenge);
    if (!hasChallenge) {
        m_playButtonCg->SetEnabled(true);
    }
    GameEvents::Lobby::InputModeChange.Add(this, &BirdTossLevelsPopup::InputModeChanged);
}

// Counts in real time, so a paused or slowed game does not hold the clock back. A change of
// language ends the wait early and the text is written anew at once.
Routine BirdTossLevelsPopup::CountDown()
{
    while (true) {
        m_streakTimeText->SetTextWithoutLocalizing(
            TimeUtil::FormatTimeLeftVerbose(DailyChallengeController::RemainingTime()));
        co_await RealSecondsOrNewLanguage(1.0f);
        if (StreakEnded()) {
            Log::Info("Streak over.. refresh the popup");
        }
    }
}

void BirdTossLevelsPopup::Close()
{
    Popup::Close();
    // Pairs with the Add in Init; without it the event would still call a popup that has closed.
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
}

void BirdTossLevelsPopup::InputModeChanged()
{
    if (EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(m_playStreakButton);
    }
}

// The order matters: no challenge means no action, and the day's end is checked before a level can
// start. If no spawner is found the click ends quietly.
void PlayStreakButton::OnClick()
{
    ButtonBase::OnClick();
    if (!BirdIslandController::Instance()->EpisodeData()) {
        return;
    }
    if (BirdTossLevelsPopup::OfflineButStreakEnded()) {
        BirdTossLevelsPopup::OfflineFlow();
        return;
    }
    if (const Ref<BirdTossLevelButtonSpawner> spawner = BirdTossLevelButtonSpawner::Find()) {
        spawner->PlayStreak();
    }
}

} // namespace tarnwick
