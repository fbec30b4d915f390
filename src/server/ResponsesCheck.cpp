/*
 * Registers a content check that requests the server's configuration responses and logs an error
 * for each rule they break. Some responses are only read, while episodes, daily challenges and
 * random levels go through checks of their own. These look for entries that must match between
 * resources and for level names that would collide once they are shortened for saving. A broken
 * rule is logged and the loop goes on, so one run can report several problems.
 */
#include "server/ResponsesCheck.h"

#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Resources.h"
#include "server/NetworkProvider.h"
#include "server/ServerSettings.h"
#include "server/local/GameDocuments.h"

#include <algorithm>
#include <set>

namespace tarnwick {

using namespace ServerResponse;

namespace {

void CheckEpisodes(const BirdIslandEpisodes& list)
{
    const auto defaults = GameDocuments::GetFromJsonFile<BirdIslandEpisodesState>(DocumentNames::EpisodesState);
    // Shared by the whole list, so a clash between levels of different episodes is found as well.
    std::set<std::string> scoreNames;
    for (const EpisodeInfo& episode : list.Episodes) {
        // A count other than one covers both a missing default state and a duplicate one.
        if (std::ranges::count(defaults.Episodes, episode.Id, &EpisodeCurrentState::Id) != 1) {
            Log::Error("Episode {} needs one entry in Responses/getEpisodesState", episode.Id);
        }
        if (!episode.FolderName.ends_with('/') || episode.BrandNames.empty()) {
            Log::Error("Episode {} needs a theme and a folder that ends in \"/\"", episode.Id);
        }
        for (const LevelName& level : episode.Levels) {
            // Compares names as they look without "Level": "Level12" and "12" both become "12", so
            // the second insertion fails and is reported.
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
    // A day with three levels passes, and a day with four is logged.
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
    // The content of these responses is not examined; the request is made for the reading itself.
    const auto ignore = [](const auto&) {};
    server.GetBirdIslandEpisodes(CheckEpisodes, {});
    server.GetShopListing(ignore, {});
    server.GetUserConfig(ignore, {});
    server.GetGoldenEggs(ignore, {});
    server.GetDailyChallengesConfig(CheckDailyChallenges, {});
    server.GetAllEventLevels();
    CheckRandomLevels(server.GetAllRandomLevels());
    server.GetWeeklyChallengesConfig();
    server.GetFortuneWheelConfiguration();
    server.GetHolidayCalendarRewardsConfig();
    server.GetVudiriRidozConfig();
    server.GetSpaceHogConfig();
    server.GetLeaderboardRewardConfig();
    GameDocuments::GetFromJsonFile<Inventory>(DocumentNames::Inventory);
    ServerSettings::Get();
}

// Constructing this object hands `CheckResponses` over under the name "responses". Nothing else
// here refers to that function, so without the object the check would not be registered.
const ContentCheck checkResponses("responses", CheckResponses);

} // namespace

/// A daily level's name ends up in its seed text, which the scores keep with "Level" taken out and compare raw.
void CheckRandomLevels(const OrderedMap<std::string, RandomLevelConfig>& configs)
{
    // Spans all configurations, so a name used under two different keys also counts as listed
    // twice.
    std::set<std::string> names;
    for (const auto& [key, config] : configs) {
        const bool hasRegular = std::ranges::any_of(config.Levels, [](const RandomLevels& e) { return !e.Tutorial; });
        const bool hasTutorial = std::ranges::any_of(config.Levels, [](const RandomLevels& e) { return e.Tutorial; });
        // The regular pool is needed only when `LevelsPerDay` is above zero, but a tutorial entry
        // is needed in each case. An empty `Levels` list therefore always fails, even with zero
        // levels per day.
        if ((config.LevelsPerDay > 0 && !hasRegular) || !hasTutorial) {
            Log::Error("The daily levels of {} need a regular and a tutorial pool", key);
        }
        for (const RandomLevels& entry : config.Levels) {
            const std::string& name = entry.Level;
            const auto has = [&name](std::string_view part) { return name.find(part) != std::string::npos; };
            // "Level7" would be kept as "7" and no longer match its own name. The file lookup is
            // in the else branch, so a name rejected here is not also reported as lacking a file.
            if (name.empty() || has("Level") || has(".json") || has(".lua") || has("#")) {
                Log::Error(
                    "The daily level \"{}\" of {} may not contain \"Level\", \".json\", \".lua\" or \"#\"", name, key);
            } else if (!Resources::Exists(config.Folder + name)) {
                Log::Error("The daily level {} of {} has no file in {}", name, key, config.Folder);
            }
            // Separate from the tests above, so one entry can be logged both for its form and as a
            // duplicate.
            if (!names.insert(name).second) {
                Log::Error("The daily level {} of {} is listed twice", name, key);
            }
        }
    }
}

} // namespace tarnwick
