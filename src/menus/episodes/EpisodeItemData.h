#pragma once

#include "menus/episodes/EpisodeWorld.h"
#include "platform/content/Resources.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class Fields;
class Sprite;

struct ThemedLevel {
    /// The level's resource name inside its episode's folder.
    std::string Name;
    std::string Theme;
};

struct RectTopBottomLeftRight {
    float bottom = 0.0f;
    float top = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    void Describe(Fields& fields);
};

/// One episode, with the selected profile's progress in it.
struct EpisodeItemData {
    std::string TitleLocalizationKey;
    std::string ExtendedTitleLocalizationKey;
    Asset<Sprite> TileBg;
    Asset<Sprite> Plate;
    RectTopBottomLeftRight RectData;
    int EpisodeId = 0;
    /// The episode that finishing this one opens.
    int UnlocksId = 0;
    /// 0 when no episode opens this one.
    int UnlockedBy = 0;
    bool IsLocked = true;
    int Stars = 0;
    int TotalStars = 0;
    int Feathers = 0;
    int TotalFeathers = 0;
    /// The start of each level's path; it ends in "/".
    std::string FolderName;
    std::vector<std::string> BrandNames;
    EpisodeWorld World = EpisodeWorld::Bird;
    /// In play order; each stage of a multi-stage level has an entry.
    std::vector<ThemedLevel> Levels;
    int ShortTrajectory = 0;
    bool ExtendedEpisode = false;

    /// The long title where there is one.
    const std::string& FullTitleKey() const
    {
        return ExtendedTitleLocalizationKey.empty() ? TitleLocalizationKey : ExtendedTitleLocalizationKey;
    }

    // Level numbers count from 1.
    int LevelCount() const { return static_cast<int>(Levels.size()); }
    bool HasLevel(int number) const { return number >= 1 && number <= LevelCount(); }
    const ThemedLevel& Level(int number) const { return Levels.at(static_cast<std::size_t>(number - 1)); }
    std::optional<int> NumberOf(std::string_view levelName) const;
    /// The episode is finished when each of its levels has a score: a level fought in stages counts once, under its
    /// last stage, and the scores of bonus levels or of levels no longer listed do not count.
    bool IsFinishedBy(const std::vector<PlayerLevelScore>& scores) const;
};

using EpisodeItemDataPtr = std::shared_ptr<EpisodeItemData>;

} // namespace tarnwick
