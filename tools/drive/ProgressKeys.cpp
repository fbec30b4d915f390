// The report's keys that sum up a profile's progress through the game.

#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "features/shop/GoldenEggsController.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "platform/core/Enum.h"
#include "server/NetworkProvider.h"

namespace tarnwick {
namespace {

bool VuzControllerReady()
{
    return VuzController::IsInitialized() && VuzController::Instance()->SelectedProfile() != nullptr;
}

const LevelScores* CachedScores()
{
    return VuzControllerReady() ? &NetworkProvider::ConnectionMethods().CachedLevelScores() : nullptr;
}

/// The levels of every kind that the selected profile has won.
Json LevelsWon()
{
    int won = 0;
    if (const LevelScores* scores = CachedScores()) {
        for (const auto& [episode, results] : *scores) {
            won += static_cast<int>(std::ranges::count_if(results.playerScores, &PlayerLevelScore::Played));
        }
    }
    return won;
}

/// The levels that the selected profile's eagle has destroyed totally, each of which has earned a feather.
Json Feathers()
{
    int feathers = 0;
    if (const LevelScores* scores = CachedScores()) {
        for (const auto& [episode, results] : *scores) {
            feathers
                += static_cast<int>(std::ranges::count_if(results.playerScores, &PlayerLevelScore::totalDestruction));
        }
    }
    return feathers;
}

/// The episodes of the menus, by id, whose stars fall short of all that their levels give, bonus levels included.
Json ShortEpisodes()
{
    Json ids = Json::Array();
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    const LevelScores* scores = CachedScores();
    if (!episodes || scores == nullptr) {
        return ids;
    }
    for (const auto& [id, episode] : episodes->EpisodeInfoList) {
        const TournamentScores* results = scores->Find(id);
        if ((results != nullptr ? results->Stars() : 0) < episode->TotalStars) {
            ids.Push(id);
        }
    }
    return ids;
}

/// The areas that have an episode in the menus and are shut, such as "SpaceArea".
Json LockedAreas()
{
    Json names = Json::Array();
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    if (!episodes || !VuzControllerReady()) {
        return names;
    }
    std::vector<EpisodeWorld> locked;
    for (const auto& [id, episode] : episodes->EpisodeInfoList) {
        if (!episodes->IsAreaAccessible(episode->World) && std::ranges::find(locked, episode->World) == locked.end()) {
            locked.push_back(episode->World);
            names.Push(EnumName(episode->World));
        }
    }
    return names;
}

Json GoldenEggs()
{
    return GoldenEggsController::IsInitialized() ? static_cast<int>(GoldenEggsController::AcquiredGoldenEggs().size())
                                                 : 0;
}

const ReportKey levelsWon("levelsWon", LevelsWon);
const ReportKey feathers("feathers", Feathers);
const ReportKey shortEpisodes("shortEpisodes", ShortEpisodes);
const ReportKey lockedAreas("lockedAreas", LockedAreas);
const ReportKey eggs("eggs", GoldenEggs);

} // namespace
} // namespace tarnwick
