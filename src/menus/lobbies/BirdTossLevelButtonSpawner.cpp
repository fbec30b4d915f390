/*
 * Turns the day's levels into a row of buttons once the player's scores are in. Awake clears the
 * old score query and asks for new scores; Start then waits for the first answer, builds the
 * buttons and raises LevelButtonsSpawned. Without episode data neither step runs, so the list of
 * buttons stays empty.
 */
#include "menus/lobbies/BirdTossLevelButtonSpawner.h"

#include "features/carnival/DailyChallengeController.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/BirdTossLevelButtonView.h"
#include "platform/Engine.h"
#include "server/TournamentNetworkHandler.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdTossLevelButtonSpawner);

void BirdTossLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_buttonsContainer", m_buttonsContainer);
    fields.Add("m_levelButton", m_levelButton);
    fields.Add("m_FlatColor", m_FlatColor);
    fields.Add("m_GradientColor", m_GradientColor);
}

// The reset comes before the request, so that the task awaited later belongs to the new query and
// not to an earlier one.
void BirdTossLevelButtonSpawner::Awake()
{
    SetSingletonName();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    if (island->EpisodeData()) {
        island->ScoreQueryReset();
        TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
    }
}

void BirdTossLevelButtonSpawner::Start()
{
    if (BirdIslandController::Instance()->EpisodeData()) {
        StartRoutine(BuildOnceScoresArrive());
    }
}

Routine BirdTossLevelButtonSpawner::BuildOnceScoresArrive()
{
    const Task<> scores = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await scores;
    InitializeLevelView();
    GameEvents::Levels::LevelButtonsSpawned.Raise();
}

void BirdTossLevelButtonSpawner::InitializeLevelView()
{
    // The points list counts from 0 and the buttons from 1: level 1 pays points[0], level 2 pays
    // points[1].
    const std::vector<int>& points = DailyChallengeController::Instance()->PointsPerLevel();
    int i = 0;
    for (const auto& [key, resource] : BirdIslandController::Instance()->CurrentLevels()) {
        const Ref<BirdTossLevelButtonView> button = Instantiate(m_levelButton, m_buttonsContainer->GetTransform());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName("Level" + std::to_string(i + 1));
        // The level's name is what follows the last slash: "a/b/c" gives "c", and a key with no
        // slash is used whole.
        const std::size_t slash = key.find_last_of('/');
        const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
        // A day of more levels than the list of points pays nothing for the rest.
        const int tickets = i < std::ssize(points) ? points[static_cast<std::size_t>(i)] : 0;
        button->SetLocked(false, false);
        button->SetLevelButtonInfo(i + 1, name, resource, m_FlatColor, m_GradientColor, tickets);
        button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
        m_buttons.push_back(button);
        ++i;
    }
}

// Does nothing until the scores have arrived, as the list is empty before then.
void BirdTossLevelButtonSpawner::PlayStreak()
{
    if (!m_buttons.empty()) {
        m_buttons.front()->PlayLevel();
    }
}

} // namespace tarnwick
