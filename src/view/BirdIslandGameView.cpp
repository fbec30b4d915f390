/*
 * Takes over when GameView::GameFinished reports won goals, a quit or an eagle run, and carries
 * the level on to its score submission or its next stage. A finished run first passes the optional
 * ending cutscene, then the base class's result handling, then the submission. The result buttons
 * are unlocked and LevelEnded is raised last, because GameFinished does both itself just for the
 * Core mode. A level with a next stage leaves this path early: nothing is submitted, and
 * LoadNextStage hands the running score on.
 */
#include "view/BirdIslandGameView.h"

#include "bosses/classic/BossPortalClamityMechanic.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/events/EventController.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/PostGamePopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/ScoreLevel.h"
#include "platform/Engine.h"
#include "server/TournamentNetworkHandler.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandGameView);

void BirdIslandGameView::OnGoalsCompleted(const OutputGameFinished& output)
{
    if (GameController::IsDailyChallenge() || GameController::IsWeeklyEvent()) {
        SubmitScoreAfterCompletion(output);
    } else {
        // The lambda keeps its own copy of the output, since the cutscene can end after this call
        // has returned and the reference is gone.
        PlayCutsceneIfExists(output, [this, output] { SubmitScoreAfterCompletion(output); });
    }
}

void BirdIslandGameView::OnPlayerQuit()
{
    SceneChanger::LoadSceneByTag(SceneTag::BirdIsland);
}

void BirdIslandGameView::OnGameEndedZephrokHighscore(const OutputGameFinished& output)
{
    PlayCutsceneIfExists(output, [this, output] {
        // The base call shows the eagle's result with its buttons locked, and SubmitZephrokScore
        // unlocks them, so this order must stay.
        GameView::OnGameEndedZephrokHighscore(output);
        SubmitZephrokScore(output);
    });
}

void BirdIslandGameView::PlayCutsceneIfExists(const OutputGameFinished&, std::function<void()> onDone)
{
    const std::shared_ptr<GameOptions> options = GameController::Instance()->Options();
    const GameMode mode = GameController::Instance()->GameMode();
    const bool hasStory = mode != GameMode::GoldenEggs && mode != GameMode::DailyChallenge
        && !GameController::IsRandomLevel() && !GameController::IsWeeklyEvent();
    // An ending needs a story level, the last place in the episode and no skip flag. In all other
    // cases the callback runs at once, within this call.
    if (hasStory && options->IsLastLevelInEpisode() && !options->SkipLevelEndScene) {
        LevelCutScenePopup::PlayThen(Constants::CutScene::EndingScene, Guarded(this, std::move(onDone)));
    } else {
        onDone();
    }
}

void BirdIslandGameView::SubmitScoreAfterCompletion(const OutputGameFinished& output)
{
    // The base refreshes the high score and opens the result popup, or opens none if a stage
    // follows. PrepareMenuButtons below needs that popup to be there.
    GameView::OnGoalsCompleted(output);
    Log::Info("The goals are completed: the score is submitted");
    if (GameController::Instance()->GameMode() == GameMode::DailyChallenge) {
        DailyChallengeController::Instance()->CacheTicketsGained(output);
    }
    // Between stages no score is submitted and LevelEnded is not raised. The eagle flag is read
    // before LoadNextStage quits the running game.
    if (m_options->HasNextStage()) {
        const bool eagleMode = output.model->IsEagleModeActivated();
        GameController::Instance()->HideSlingAndVudidOnMultiPhaseLevelTransition();
        LoadNextStage(eagleMode);
        return;
    }
    // A random level has no submission to wait for, so it is marked as complete directly.
    if (GameController::IsRandomLevel()) {
        TournamentNetworkHandler::SetSubmissionComplete(true);
    } else {
        SubmitScore(output);
    }
    PrepareMenuButtons();
    GameEvents::GamePlay::LevelEnded.Raise();
}

void BirdIslandGameView::SubmitScore(const OutputGameFinished& output)
{
    const Ref<GameController> controller = GameController::Instance();
    // Daily challenges and space hogs are submitted with 0 stars, both old and new. Elsewhere the
    // old rating comes from the high score in the output and the new one from the controller.
    const bool givesStars = !GameController::IsDailyChallenge() && !GameController::IsSpaceHog();
    const int oldStars = givesStars ? controller->GetScoreLevel(output.highScore) : 0;
    const int stars = givesStars ? controller->GetScoreLevel() : 0;
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    // A score at the level's gold score earns the egg hunt's stamp.
    const bool stamp
        = EventController::IsEggHuntEventEpisode(episodeId) && controller->IsStampCollected(output.finalScore);

    TournamentNetworkHandler::Instance()->SubmitScoreForTournament(episodeId, stars, oldStars, output.finalScore, stamp,
        output.blocks, output.levelName, output.levelIndex, ScoreType::Normal);
    // Raised on every submission, even if both ratings are equal, so a listener has to compare the
    // two values itself.
    GameEvents::ScoreEvents::StarGained.Raise(static_cast<ScoreLevel>(oldStars), static_cast<ScoreLevel>(stars));
    if (stamp) {
        GameEvents::ScoreEvents::StampGained.Raise();
    }
    GameEvents::GamePlay::LevelCompleted.Raise(output.levelName, episodeId);
    GameEvents::GamePlay::EpisodeLevelScore.Raise(episodeId, output.levelIndex, output.finalScore, output.levelName);
}

void BirdIslandGameView::SubmitZephrokScore(const OutputGameFinished& output)
{
    Log::Info("The eagle's score is submitted");
    // An eagle run stays an eagle run in the next stage, hence the fixed true.
    if (m_options->HasNextStage()) {
        LoadNextStage(true);
        return;
    }
    if (!GameController::IsRandomLevel()) {
        const int episodeId = BirdIslandController::Instance()->EpisodeID();
        const int eagleScore = m_options->LevelData->ScoreEagle();
        // Reaching the limit exactly is enough: with an eagle score of 50000, a run of 50000 is
        // submitted as TotalDestruction and one of 49999 as Zephrok.
        const bool destroyedAll = output.finalScore >= eagleScore;
        TournamentNetworkHandler::Instance()->SubmitScoreForTournament(episodeId, 0, 0, output.finalScore, false,
            output.blocks, output.levelName, output.levelIndex,
            destroyedAll ? ScoreType::TotalDestruction : ScoreType::Zephrok);
        if (destroyedAll) {
            // The flag tells a first feather from a repeated one. With a limit of 50000 and no
            // earlier total destruction, an old eagle high score of 42000 gives true and one of
            // 51000 gives false.
            GameEvents::ScoreEvents::FeatherGained.Raise(
                !output.totalDestruction && output.eagleHighScore < eagleScore);
        }
        GameEvents::GamePlay::LevelCompleted.Raise(output.levelName, episodeId);
    }
    PrepareMenuButtons();
    GameEvents::GamePlay::LevelEnded.Raise();
}

void BirdIslandGameView::LoadNextStage(bool eagleMode)
{
    const Ref<GameController> controller = GameController::Instance();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // Read before QuitGame below, because the score has to travel to the next stage as an
    // argument.
    const int score = controller->GameModel()->CurrentScore();
    // The portal boss goes on with the phase chosen through a portal, the other fights with the next level.
    const auto& portalStages = Constants::Multistage::PortalClamityBoss;
    const bool isPortalStage = std::ranges::find(portalStages, m_options->LevelName) != portalStages.end();
    // Without a portal, a LevelIndex of 4 asks for level number 6.
    const int nextLevelNumber
        = isPortalStage ? BossPortalClamityMechanic::GetNextLevelIndex() : m_options->LevelIndex + 2;
    const int nextStage = m_options->StageNumber + 1;
    controller->QuitGame(false, false);
    island->LoadNextMultiPartLevel(island->EpisodeID(), nextLevelNumber, score, nextStage, eagleMode, false);
}

void BirdIslandGameView::PrepareMenuButtons()
{
    // Without a result popup there is nothing to unlock, and the callers still raise LevelEnded.
    if (const Ref<PostGamePopup> result = PostGamePopup::Current()) {
        result->SetButtonsState(true);
    }
}

} // namespace tarnwick
