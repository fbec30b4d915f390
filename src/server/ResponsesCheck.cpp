#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "server/NetworkProvider.h"
#include "server/ServerSettings.h"
#include "server/local/GameDocuments.h"

#include <algorithm>
#include <set>

namespace tarnwick {
namespace {

using namespace ServerResponse;

void CheckEpisodes(const BirdIslandEpisodes& list)
{
    const auto defaults = GameDocuments::GetFromJsonFile<BirdIslandEpisodesState>(DocumentNames::EpisodesState);
    std::set<std::string> scoreNames;
    for (const EpisodeInfo& episode : list.Episodes) {
        if (std::ranges::count(defaults.Episodes, episode.Id, &EpisodeCurrentState::Id) != 1) {
            Log::Error("Episode {} needs one entry in Responses/getEpisodesState", episode.Id);
        }
        if (!episode.FolderName.ends_with('/') || episode.BrandNames.empty()) {
            Log::Error("Episode {} needs a theme and a folder that ends in \"/\"", episode.Id);
        }
        for (const LevelName& level : episode.Levels) {
            if (!scoreNames.insert(Strings::Replace(level.name, "Level", "")).second) {
                Log::Error("The scores of {} would be saved under another level's name", level.name);
            }
        }
    }
}

/// Reading a resource checks its keys.
/// The points of a day's levels stop at the third.
void CheckDailyChallenges(const DailyChallengeConfig& config)
{
    constexpr std::size_t MaximumLevels = 3;
    for (const DailyChallenge& day : config.DailyChallenges) {
        if (day.Levels.size() > MaximumLevels) {
            Log::Error("The daily challenge of {} has {} levels, but a day has at most {}", day.Date, day.Levels.size(),
                MaximumLevels);
        }
    }
}

void CheckResponses()
{
    IConnectionMethods& server = NetworkProvider::ConnectionMethods();
    const auto ignore = [](const auto&) {};
    server.GetBirdIslandEpisodes(CheckEpisodes, {});
    server.GetShopListing(ignore, {});
    server.GetUserConfig(ignore, {});
    server.GetGoldenEggs(ignore, {});
    server.GetDailyChallengesConfig(CheckDailyChallenges, {});
    server.GetAllEventLevels();
    server.GetAllRandomLevels();
    server.GetWeeklyChallengesConfig();
    server.GetFortuneWheelConfiguration();
    server.GetHolidayCalendarRewardsConfig();
    server.GetVudiriRidozConfig();
    server.GetSpaceHogConfig();
    server.GetLeaderboardRewardConfig();
    GameDocuments::GetFromJsonFile<Inventory>(DocumentNames::Inventory);
    ServerSettings::Get();
}

const ContentCheck checkResponses("responses", CheckResponses);

} // namespace
} // namespace tarnwick
