/*
 * Holds the plain records for the episodes, golden eggs, event weeks and random levels. Two sorts
 * stand side by side: definitions such as BirdIslandEpisodes, which say what exists, and the
 * player's progress in BirdIslandEpisodesState. Both carry episode ids, so the two can be matched
 * without relying on list order. Every record has a Describe that lists its fields for a Fields
 * object, and a new member is left out of the data until it is added there.
 */
#pragma once

#include "menus/episodes/EpisodeWorld.h"

#include <string>
#include <vector>

namespace tarnwick {
// Declared only, since the records take it by reference; the sources include the full definition.
class Fields;
}

namespace tarnwick::ServerResponse {

struct LevelName {
    std::string name;

    void Describe(Fields& fields);
};

struct EpisodeInfo {
    int Id = 0;
    /// The episode that finishing this one opens.
    int Unlocks = 0;
    std::string Name;
    int TotalStars = 0;
    std::string SpriteName;
    std::string FolderName;
    /// A theme for every 15 levels; the last one serves all later levels.
    std::vector<std::string> BrandNames;
    EpisodeWorld World = EpisodeWorld::Bird;
    std::string LocalizationKey;
    std::vector<LevelName> Levels;
    /// 1 turns the short aiming aid on.
    int shortTrajectory = 0;
    int ExtendedEpisode = 0;
    std::string ExtendedLocalizationKey;

    void Describe(Fields& fields);
};

/// The resource "Responses/getEpisodes".
struct BirdIslandEpisodes {
    int EagleIslandUnlockStars = 0;
    int SpecialAreaUnlockStars = 0;
    int SpaceAreaUnlockStars = 0;
    int MirrorWorldAreaUnlockStars = 0;
    int DadaruRavudeUnlockStars = 0;
    int SpecialAreaEpisodeToPlayId = 0;
    int CarnivalUnlockStars = 0;
    int CompetitionUnlockStars = 0;
    int EventUnlockStars = 0;
    int PlayNowEpisodeId = 0;
    std::vector<EpisodeInfo> Episodes;

    void Describe(Fields& fields);
};

// The player's side of an episode. It repeats none of the definition's data except the id.
struct EpisodeCurrentState {
    int Id = 0;
    int Stars = 0;
    int Feathers = 0;
    bool Islocked = false;

    void Describe(Fields& fields);
};

struct GoldenEggAcquisition {
    /// The level in which the egg was found.
    std::string Name;
    bool Played = true;

    void Describe(Fields& fields);
};

// The three logs of the random levels. Their dates are "dd.MM.yyyy".

struct RandomLevelBlockAcquisition {
    std::string Id;
    std::string Date;

    void Describe(Fields& fields);
};

struct RandomLevelRewardClaimed {
    std::string Id;
    std::string Date;

    void Describe(Fields& fields);
};

struct RandomLevelOpened {
    // An opened level is logged by its seed, while the other two logs use an id.
    std::string Seed;
    std::string Date;

    void Describe(Fields& fields);
};

struct RandomLevelState {
    std::vector<RandomLevelBlockAcquisition> BlockAcquisitions;
    std::vector<RandomLevelRewardClaimed> RewardsClaimed;
    std::vector<RandomLevelOpened> LevelsOpened;

    void Describe(Fields& fields);
};

/// The document "getEpisodesState".
struct BirdIslandEpisodesState {
    std::vector<EpisodeCurrentState> Episodes;
    std::vector<GoldenEggAcquisition> Acquisitions;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning within the struct.
    ServerResponse::RandomLevelState RandomLevelState;

    void Describe(Fields& fields);
};

// The order matters: ParsedEggType casts numbers from the data, with Normal as 0 and
// HolidayCalendar as 5. New kinds belong at the end, or existing numbers would shift.
enum class GetGoldenEggsEggType { Unknown = -1, Normal, Eggsteroid, Mooncake, Rover, BeakImpact, HolidayCalendar };

struct GetGoldenEggsEntry {
    int Id = 0;
    int EggNumber = 0;
    // Kept as text because the data may give a number or a name; read it through ParsedEggType.
    std::string EggType;
    std::string SourceLevel;
    std::string TargetObject;
    std::string RewardLevel;
    std::string Theme;

    GetGoldenEggsEggType ParsedEggType() const;
    void Describe(Fields& fields);
};

struct GoldenEggsConfig {
    std::vector<GetGoldenEggsEntry> GoldenEggLevels;

    void Describe(Fields& fields);
};

struct EventWeekLevels {
    int WeekId = 0;
    std::string Theme;
    // Plain strings, where EpisodeInfo wraps each level in a LevelName.
    std::vector<std::string> Levels;

    void Describe(Fields& fields);
};

struct EventLevelConfig {
    int EpisodeId = 0;
    std::string Folder;
    std::vector<EventWeekLevels> Weeks;

    void Describe(Fields& fields);
};

struct RandomLevels {
    std::string Level;
    std::string Theme;
    // Marks a level for the tutorial slot, which LevelsPerDay leaves out of its count.
    bool Tutorial = false;

    void Describe(Fields& fields);
};

struct RandomLevelConfig {
    int EpisodeId = 0;
    EpisodeWorld World = EpisodeWorld::Bird;
    std::string Folder;
    /// Without the tutorial slot.
    int LevelsPerDay = 0;
    std::vector<RandomLevels> Levels;

    void Describe(Fields& fields);
};

} // namespace tarnwick::ServerResponse
