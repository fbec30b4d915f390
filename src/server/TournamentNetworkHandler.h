#pragma once

#include "framework/runtime/Singleton.h"
#include "server/ManagedError.h"
#include "server/records/InventoryRecords.h"
#include "server/records/LevelSubmission.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

/// Carries a finished level's result into the saved progress, and fetches an episode's results for the menus.
/// Either is tried again once in silence before the player is told of a failure.
class TournamentNetworkHandler final : public Singleton<TournamentNetworkHandler> {
public:
    static constexpr float ResubmitScoreDelay = 1.0f;
    /// The number of failures from which a dialog takes the place of the silent retry.
    static constexpr int SilentRetries = 2;

    /// `oldScore` is the stars of the previous best result; `level` is the level's name.
    void SubmitScoreForTournament(int episodeId, int stars, int oldScore, int finalScore, bool awardStamp,
        std::vector<int> collectedBlocks, std::string_view level, int actualLevel, ScoreType type);
    void SubmitScore();
    void ResubmitScoreForTournament() { SubmitScore(); }
    /// Gives up on the submission that is under way.
    void StopResubmitScoreRoutine();

    /// False while a result is on its way. Scene changes that wait for the cloud wait for this.
    static bool IsSubmissionComplete();
    static void SetSubmissionComplete(bool complete);

    /// Raises `GameEvents::TournamentLevels::ScoreChanged` with the episode's results.
    static void UpdateOwnEpisodeScores(int episodeId);
    /// Fetches the results of the episode that the selected profile played last.
    static void FetchScoreForPlayNow();
    /// The results that were fetched last.
    static std::optional<TournamentScores>& CurrentTournamentScores();
    static void ClearCache() { CurrentTournamentScores().reset(); }

private:
    void Start() override;
    void OnSceneChange();
    void OnSubmitted(const ServerResponse::Inventory& inventory, int totalStars, int totalFeathers);
    void OnSubmissionFailed(const ManagedError::ErrorData& error);
    void ResubmitLater();

    LevelSubmission m_submission;
    bool m_isSubmitScoreInProgress = false;
    int m_submissionFailure = 0;
    RoutineHandle m_resubmitScoreRoutine;
};

} // namespace tarnwick
