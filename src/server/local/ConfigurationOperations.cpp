/*
 * Serves the game's configurations from named JSON resources, which GameDocuments reads and turns
 * into records. Some requests hand the record to a success callback, and the others return it by
 * value. Event levels and random levels come as whole maps, from which single entries are picked
 * by key. Nothing is kept here between calls, so each one asks GameDocuments again.
 */
#include "platform/Engine.h"
#include "server/local/DummyConnectionMethods.h"

namespace tarnwick {
namespace {

using namespace ServerResponse;

/// Reads nothing when nobody wants the answer.
template <class Record>
void AnswerFromResource(const Answer<Record>& success, const char* name)
{
    if (success) {
        // The callback runs before the request returns, so the caller must be ready for its answer
        // at that point.
        success(GameDocuments::GetFromJsonFile<Record>(name));
    }
}

// Copies the entry, because the callers pass a temporary map and a pointer into it would dangle. A
// key that is not in the map gives nullopt.
template <class Config>
std::optional<Config> EntryOf(const OrderedMap<std::string, Config>& configs, const std::string& key)
{
    const Config* config = configs.Find(key);
    return config != nullptr ? std::optional(*config) : std::nullopt;
}

} // namespace

void DummyConnectionMethods::GetShopListing(Answer<ShopList> success, FailCallback)
{
    AnswerFromResource(success, "shoplisting");
}

// Within the parameter list the method's own name hides the record's, so the type needs its
// namespace.
void DummyConnectionMethods::GetUserConfig(Answer<ServerResponse::GetUserConfig> success, FailCallback)
{
    AnswerFromResource(success, "getUserConfig");
}

void DummyConnectionMethods::GetBirdIslandEpisodes(Answer<BirdIslandEpisodes> success, FailCallback)
{
    AnswerFromResource(success, "getEpisodes");
}

void DummyConnectionMethods::GetGoldenEggs(Answer<GoldenEggsConfig> success, FailCallback)
{
    AnswerFromResource(success, "getGoldenEggs");
}

void DummyConnectionMethods::GetDailyChallengesConfig(Answer<DailyChallengeConfig> success, FailCallback)
{
    AnswerFromResource(success, "dailyChallenges");
}

OrderedMap<std::string, EventLevelConfig> DummyConnectionMethods::GetAllEventLevels() const
{
    return GameDocuments::GetFromJsonFile<OrderedMap<std::string, EventLevelConfig>>("eventLevels");
}

// Goes through the whole resource for one entry; for several keys, call GetAllEventLevels once and
// search its result.
std::optional<EventLevelConfig> DummyConnectionMethods::GetEventLevels(const std::string& eventKey) const
{
    return EntryOf(GetAllEventLevels(), eventKey);
}

OrderedMap<std::string, RandomLevelConfig> DummyConnectionMethods::GetAllRandomLevels() const
{
    return GameDocuments::GetFromJsonFile<OrderedMap<std::string, RandomLevelConfig>>("randomLevels");
}

std::optional<RandomLevelConfig> DummyConnectionMethods::GetRandomLevels(const std::string& eventKey) const
{
    return EntryOf(GetAllRandomLevels(), eventKey);
}

// This and the following configurations are returned directly, as copies that belong to the
// caller.
WeeklyChallengeConfig DummyConnectionMethods::GetWeeklyChallengesConfig() const
{
    return GameDocuments::GetFromJsonFile<WeeklyChallengeConfig>("weeklyChallenges");
}

FortuneWheelConfiguration DummyConnectionMethods::GetFortuneWheelConfiguration() const
{
    return GameDocuments::GetFromJsonFile<FortuneWheelConfiguration>("fortuneRewards");
}

HolidayCalendarConfig DummyConnectionMethods::GetHolidayCalendarRewardsConfig() const
{
    return GameDocuments::GetFromJsonFile<HolidayCalendarConfig>("holidayCalendarRewards");
}

VudiriRidozConfig DummyConnectionMethods::GetVudiriRidozConfig() const
{
    return GameDocuments::GetFromJsonFile<VudiriRidozConfig>("vudiriRidozRewards");
}

SpaceHogConfig DummyConnectionMethods::GetSpaceHogConfig() const
{
    return GameDocuments::GetFromJsonFile<SpaceHogConfig>("spaceHogChallenges");
}

LeaderboardRewardConfig DummyConnectionMethods::GetLeaderboardRewardConfig() const
{
    return GameDocuments::GetFromJsonFile<LeaderboardRewardConfig>("leaderboardRewards");
}

} // namespace tarnwick
