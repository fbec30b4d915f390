/*
 * Brings an episode to a wanted progress by submitting a win for each star count given, one at a
 * time, through the tournament handler. If the episode controller isn't initialised yet, it first
 * creates the persistent managers and logs a throw-away profile in.
 */
#include "drive/Driver.h"
#include "drive/SaveCommands.h"
#include "framework/shell/CreatePersistentObject.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "server/TournamentNetworkHandler.h"

namespace tarnwick {

namespace {

constexpr int PointsPerStar = 10000;

void RecordWins(Driver& driver, const Arguments& arguments)
{
    if (!EpisodeController::IsInitialized()) {
        CreatePersistentManagers();
        LogInWithThrowAwayProfile(driver);
    }
    const EpisodeItemDataPtr episode
        = EpisodeController::Instance()->FindEpisode(static_cast<int>(arguments.Number(0)));
    // The count includes the episode's own word: with 2 levels, three words pass, but a fourth
    // gives 2 + 1 < 4 and throws.
    if (!episode || std::ssize(episode->Levels) + 1 < static_cast<std::ptrdiff_t>(arguments.Count())) {
        throw ScriptError("there is no such episode, or it has fewer levels");
    }
    BirdIslandController::Instance()->SetEpisodeInfo(episode);
    for (std::size_t word = 1; word < arguments.Count(); ++word) {
        // Word 0 is the episode, so a word's index is also its level's number, counted from 1.
        const int number = static_cast<int>(word);
        const int stars = static_cast<int>(arguments.Number(word));
        TournamentNetworkHandler::Instance()->SubmitScoreForTournament(episode->EpisodeId, stars, 0,
            stars * PointsPerStar, false, {}, episode->Level(number).Name, number, ScoreType::Normal);
        driver.WaitUntil("the score to be saved", TournamentNetworkHandler::IsSubmissionComplete);
    }
}

const DriverCommand won("won", "EPISODE [STARS...]",
    "select the episode and record wins of its first levels; logs a throw-away profile in if need be", RecordWins);

} // namespace

} // namespace tarnwick
