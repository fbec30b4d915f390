/*
 * Sends a level's result to the cloud and loads episode results, each with its own retry path. A
 * submission is kept in a member, so a retry sends the same data again, until a success or
 * StopResubmitScoreRoutine ends it. Failures are counted, and from the second one on a dialog
 * offers the retry instead. State that the static methods need is in `shared`, while the
 * submission and its retry timer belong to the instance.
 */
#include "server/TournamentNetworkHandler.h"

#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"

namespace tarnwick {
namespace {

constexpr float ErrorDialogDelay = 1.5f;

struct SharedState {
    std::optional<TournamentScores> currentScores;
    int loadingFailure = 0;
    // True from the start, since nothing is pending before the first submission.
    bool isSubmissionComplete = true;
};

EngineLocal<SharedState> shared;

} // namespace

REGISTER_COMPONENT(TournamentNetworkHandler);

bool TournamentNetworkHandler::IsSubmissionComplete()
{
    return shared->isSubmissionComplete;
}

void TournamentNetworkHandler::SetSubmissionComplete(bool complete)
{
    shared->isSubmissionComplete = complete;
}

std::optional<TournamentScores>& TournamentNetworkHandler::CurrentTournamentScores()
{
    return shared->currentScores;
}

void TournamentNetworkHandler::Start()
{
    SceneManager::SceneLoaded.Add(this, &TournamentNetworkHandler::OnSceneChange);
}

void TournamentNetworkHandler::OnSceneChange()
{
    // Outside core play, loading a scene ends a pending retry and releases whoever waits on
    // IsSubmissionComplete.
    if (GameController::Instance()->GameMode() != GameMode::Core) {
        StopResubmitScoreRoutine();
    }
}

void TournamentNetworkHandler::SubmitScoreForTournament(int episodeId, int stars, int oldScore, int finalScore,
    bool awardStamp, std::vector<int> collectedBlocks, std::string_view level, int actualLevel, ScoreType type)
{
    // There is one slot, so a new result replaces an earlier one that is still waiting to be
    // resent.
    m_submission = {
        .blocks = std::move(collectedBlocks),
        .usedConsumables = GameController::Instance()->GetUsedConsumables(),
        .level = LevelNameFormattingUtil::GetMinimalLevelName(level),
        .actualLevel = actualLevel,
        .points = finalScore,
        .stars = stars,
        .tournamentId = episodeId,
        .oldScore = oldScore,
        .scoreType = type,
        .stamp = awardStamp,
    };
    SubmitScore();
    Log::Info("### Submit score");
}

void TournamentNetworkHandler::SubmitScore()
{
    // Both flags are set before the request. Set after it, they would overwrite the outcome of an
    // answer that arrives during the call.
    SetSubmissionComplete(false);
    m_isSubmitScoreInProgress = true;
    NetworkProvider::ConnectionMethods().SubmitScore(std::bind_front(&TournamentNetworkHandler::OnSubmitted, Ref(this)),
        std::bind_front(&TournamentNetworkHandler::OnSubmissionFailed, Ref(this)), m_submission);
}

void TournamentNetworkHandler::OnSubmitted(
    const ServerResponse::Inventory& inventory, int totalStars, int totalFeathers)
{
    Log::Info("Successfully submitted scores");
    m_submissionFailure = 0;
    Inventory::Instance()->UpdateInventory(inventory);
    // Also serves as the clean-up after a success: it stops the timer and clears the pending
    // state.
    StopResubmitScoreRoutine();
    VuzController::Instance()->UpdateCurrentPlayerTotals(totalStars, totalFeathers);
    VuzController::Instance()->SyncCurrentPlayerProfile();
}

void TournamentNetworkHandler::OnSubmissionFailed(const ManagedError::ErrorData& error)
{
    // A failure that arrives after the submission was given up or completed must not start a new
    // retry.
    if (!m_isSubmitScoreInProgress) {
        return;
    }
    Log::Info("Score submission failed. Retrying...");
    // The first failure gives 1, below the limit of 2, and is retried silently. The second gives 2
    // and leads to the dialog. Only a success resets the count, so a failure after the dialog's
    // own retry shows the dialog again at once.
    if (++m_submissionFailure < SilentRetries) {
        ResubmitLater();
        return;
    }
    // The profile's save is not held up while the player decides.
    SetSubmissionComplete(true);
    const CloudErrorDialog dialog{"PLAYER_PROFILE_SAVE_SCORE_ERROR", error.errorCode, [this] { ResubmitLater(); }};
    Invoke(ErrorDialogDelay, [dialog] { dialog.Show(); });
}

void TournamentNetworkHandler::ResubmitLater()
{
    // Stopping the earlier timer first keeps at most one resubmission scheduled.
    m_resubmitScoreRoutine.Stop();
    m_resubmitScoreRoutine = Invoke(ResubmitScoreDelay, [this] { SubmitScore(); });
}

void TournamentNetworkHandler::StopResubmitScoreRoutine()
{
    m_resubmitScoreRoutine.Stop();
    m_isSubmitScoreInProgress = false;
    SetSubmissionComplete(true);
}

void TournamentNetworkHandler::UpdateOwnEpisodeScores(int episodeId)
{
    const auto publish = [](const TournamentScores& scores) {
        // Stored before the event is raised, so that listeners can already read the new results
        // through CurrentTournamentScores.
        shared->currentScores = scores;
        shared->loadingFailure = 0;
        GameEvents::TournamentLevels::ScoreChanged.Raise(scores);
    };
    const auto failed = [episodeId](const ManagedError::ErrorData& error) {
        Log::Warning("Failed to get scores for levels!");
        const auto tryAgain = [episodeId] { UpdateOwnEpisodeScores(episodeId); };
        // The count is shared by all episodes and goes back to 0 when any fetch succeeds. Unlike a
        // submission, the silent retry starts without a delay.
        if (++shared->loadingFailure < SilentRetries) {
            tryAgain();
        } else {
            // Once offline, the same fetch would only bring the same dialog back for ever.
            const Callback<> recover = VuzController::Instance()->OfflineMode() ? Callback<>() : tryAgain;
            CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode, recover}.Show();
        }
    };
    NetworkProvider::ConnectionMethods().GetOwnEpisodeScores(episodeId, publish, failed);
}

void TournamentNetworkHandler::FetchScoreForPlayNow()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    const LastPlayedLevel last = profile->LastPlayedData();
    // An episode of -1 means that no last level is recorded. A profile that has stars all the same
    // falls back to HOT_PURSUIT, and one with neither fetches nothing.
    if (last.episode != -1 || profile->CurrentStars > 0) {
        BirdIslandController::Instance()->ScoreQueryReset();
        UpdateOwnEpisodeScores(last.episode != -1 ? last.episode : Constants::EpisodeIds::HOT_PURSUIT);
    }
    Log::Info("@@Last Played:{}_{}", last.episode, last.level);
}

} // namespace tarnwick
