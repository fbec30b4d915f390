/*
 * Builds the level buttons of one challenge week out of the episode's flat list of levels. Awake
 * creates them at once with whatever scores are cached, so they are usable before the server
 * answers. Start then waits for the episode's first score query and hands the newer scores to the
 * same buttons, which it finds in m_buttons.
 */
#include "menus/lobbies/WeeklyChallengeLevelButtonSpawner.h"

#include "features/events/WeeklyChallengeLevelsView.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/EventLevelButtonView.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"

namespace tarnwick {

REGISTER_COMPONENT(WeeklyChallengeLevelButtonSpawner);

void WeeklyChallengeLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_levelsView", m_levelsView);
    fields.Add("m_buttonsContainer", m_buttonsContainer);
    fields.Add("m_levelButton", m_levelButton);
}

void WeeklyChallengeLevelButtonSpawner::Awake()
{
    InitializeLevelView();
}

void WeeklyChallengeLevelButtonSpawner::InitializeLevelView()
{
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // Without a levels view the first week is shown.
    const int week = m_levelsView ? m_levelsView->Week : 1;
    const TournamentScores* cached = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(island->EpisodeID());
    // An episode with nothing cached gets an empty score set, so the buttons still receive a
    // value.
    const std::optional<TournamentScores> scores = cached != nullptr ? *cached : TournamentScores{};
    const OrderedMap<std::string, LevelResource>& levels = island->CurrentLevels();
    for (int label = 1; label <= ButtonsPerWeek; ++label) {
        // Zero-based place in the whole episode: week 2, label 3 gives 5 * 1 + 3 - 1 = 7, which
        // the button gets as level number 8. A week below 1 gives a negative index and makes no
        // buttons.
        const int index = ButtonsPerWeek * (week - 1) + label - 1;
        if (index < 0 || index >= std::ssize(levels)) {
            // A week with fewer levels keeps the buttons made so far.
            break;
        }
        const auto& [path, resource] = *std::next(levels.begin(), index);
        const Ref<EventLevelButtonView> button = Instantiate(m_levelButton, m_buttonsContainer.As<Transform>());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName(fmt::format("Level{}", label));
        button->SetLocked(false, false);
        // The level name is the part of the path after the last slash; a path without one is used
        // whole, because npos + 1 wraps to 0.
        button->SetLevelButtonInfo(
            index + 1, label, path.substr(path.find_last_of('/') + 1), island->EpisodeWorld(), resource);
        button->OnScoreChanged(scores);
        m_buttons.push_back(button);
    }
}

void WeeklyChallengeLevelButtonSpawner::Start()
{
    // Without episode data no query is awaited, and the buttons keep their cached scores.
    if (BirdIslandController::Instance()->EpisodeData()) {
        StartRoutine(RefreshAfterScoreQuery());
    }
}

Routine WeeklyChallengeLevelButtonSpawner::RefreshAfterScoreQuery()
{
    const Task<> query = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await query;
    for (const Ref<EventLevelButtonView>& button : m_buttons) {
        button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
    }
}

} // namespace tarnwick
