/*
 * Ties the episode, golden egg, event and random level records to the keys of their data. Each
 * Describe lists its own fields, and nested records and lists are handed over whole, to be
 * described by their own types. Many keys are one or two letters and mean something only within
 * their record, so they have to be read together with the type. ParsedEggType is the one method
 * that interprets a value instead of naming it.
 */
#include "server/records/EpisodeRecords.h"

#include "platform/Engine.h"

namespace tarnwick::ServerResponse {

void LevelName::Describe(Fields& fields)
{
    fields.Add("n", name);
}

void EpisodeInfo::Describe(Fields& fields)
{
    fields.Add("id", Id);
    fields.Add("ul", Unlocks);
    fields.Add("n", Name);
    fields.Add("ts", TotalStars);
    fields.Add("sp", SpriteName);
    fields.Add("fn", FolderName);
    fields.Add("bn", BrandNames);
    fields.Add("wr", World);
    // Text here, whereas the same key in EpisodeCurrentState holds the lock flag.
    fields.Add("lk", LocalizationKey);
    fields.Add("levels", Levels);
    fields.Add("st", shortTrajectory);
    fields.Add("xtd", ExtendedEpisode);
    fields.Add("elk", ExtendedLocalizationKey);
}

void BirdIslandEpisodes::Describe(Fields& fields)
{
    fields.Add("eagleIslandUnlockStars", EagleIslandUnlockStars);
    fields.Add("specialAreaUnlockStars", SpecialAreaUnlockStars);
    fields.Add("spaceAreaUnlockStars", SpaceAreaUnlockStars);
    fields.Add("mirrorWorldAreaUnlockStars", MirrorWorldAreaUnlockStars);
    fields.Add("dadaruRavudeUnlockStars", DadaruRavudeUnlockStars);
    fields.Add("specialAreaEpisodeToPlayId", SpecialAreaEpisodeToPlayId);
    fields.Add("carnivalUnlockStars", CarnivalUnlockStars);
    fields.Add("competitionUnlockStars", CompetitionUnlockStars);
    fields.Add("eventUnlockStars", EventUnlockStars);
    fields.Add("playNowEpisodeId", PlayNowEpisodeId);
    fields.Add("episodes", Episodes);
}

void EpisodeCurrentState::Describe(Fields& fields)
{
    fields.Add("id", Id);
    fields.Add("s", Stars);
    fields.Add("f", Feathers);
    fields.Add("lk", Islocked);
}

void GoldenEggAcquisition::Describe(Fields& fields)
{
    fields.Add("n", Name);
    fields.Add("p", Played);
}

void RandomLevelBlockAcquisition::Describe(Fields& fields)
{
    fields.Add("id", Id);
    // Dates pass through as text; nothing here parses or checks them.
    fields.Add("d", Date);
}

void RandomLevelRewardClaimed::Describe(Fields& fields)
{
    fields.Add("id", Id);
    fields.Add("d", Date);
}

void RandomLevelOpened::Describe(Fields& fields)
{
    fields.Add("s", Seed);
    fields.Add("d", Date);
}

void RandomLevelState::Describe(Fields& fields)
{
    fields.Add("blockAcquisitions", BlockAcquisitions);
    fields.Add("rewardsClaimed", RewardsClaimed);
    fields.Add("levelsOpened", LevelsOpened);
}

void BirdIslandEpisodesState::Describe(Fields& fields)
{
    fields.Add("episodes", Episodes);
    fields.Add("acquisitions", Acquisitions);
    // One nested object that keeps the three random level logs together under a single key.
    fields.Add("randomLevelState", RandomLevelState);
}

void GetGoldenEggsEntry::Describe(Fields& fields)
{
    fields.Add("id", Id);
    fields.Add("eggNumber", EggNumber);
    fields.Add("eggType", EggType);
    fields.Add("sourceLevel", SourceLevel);
    fields.Add("targetObject", TargetObject);
    fields.Add("rewardLevel", RewardLevel);
    fields.Add("theme", Theme);
}

void GoldenEggsConfig::Describe(Fields& fields)
{
    // Starts with a capital, unlike the other keys here, and must stay so to match the data.
    fields.Add("GoldenEggLevels", GoldenEggLevels);
}

void EventWeekLevels::Describe(Fields& fields)
{
    // The key is plain "id", though the member says that it is a week's.
    fields.Add("id", WeekId);
    fields.Add("theme", Theme);
    fields.Add("levels", Levels);
}

void EventLevelConfig::Describe(Fields& fields)
{
    fields.Add("episodeId", EpisodeId);
    fields.Add("folder", Folder);
    fields.Add("weeks", Weeks);
}

void RandomLevels::Describe(Fields& fields)
{
    fields.Add("level", Level);
    fields.Add("theme", Theme);
    fields.Add("tutorial", Tutorial);
}

void RandomLevelConfig::Describe(Fields& fields)
{
    fields.Add("episodeId", EpisodeId);
    fields.Add("world", World);
    fields.Add("folder", Folder);
    // The key speaks of an interval and the member of a day; both mean the same number.
    fields.Add("levelsPerInterval", LevelsPerDay);
    fields.Add("levels", Levels);
}

// Accepts the type as a number or as an enumerator's name: "2" and "Mooncake" both give Mooncake.
// Text that is neither gives Unknown.
GetGoldenEggsEggType GetGoldenEggsEntry::ParsedEggType() const
{
    // The number is cast directly, which ties the data to the order of the enumerators.
    if (const auto number = Strings::ParseInteger(EggType)) {
        return static_cast<GetGoldenEggsEggType>(*number);
    }
    return ParseEnum<GetGoldenEggsEggType>(EggType).value_or(GetGoldenEggsEggType::Unknown);
}

} // namespace tarnwick::ServerResponse
