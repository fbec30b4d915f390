#pragma once

#include "menus/episodes/EpisodeWorld.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

struct EpisodeItemData;

/// What the carnival's day and week challenges share: a list of level files with their themes, played as an episode
/// of their own.
namespace ChallengeEpisodes {

/// The key of a level in its challenge: the file's name with its extension, or "unknown" without a path.
std::string FileNameOf(const std::string& path);

/// The levels by their keys, in play order.
template <class Level>
OrderedMap<std::string, Level> LevelsByFileName(const std::vector<Level>& levels)
{
    OrderedMap<std::string, Level> byName;
    for (const Level& level : levels) {
        byName[FileNameOf(level.LevelPath)] = level;
    }
    return byName;
}

/// An episode of those levels, each path with its theme; the episode list takes it in unless it has that id already.
std::shared_ptr<EpisodeItemData> MakeEpisode(
    const std::vector<std::pair<std::string, std::string>>& levels, EpisodeWorld world, int episodeId);

template <class Level>
std::shared_ptr<EpisodeItemData> EpisodeOf(const std::vector<Level>& levels, EpisodeWorld world, int episodeId)
{
    std::vector<std::pair<std::string, std::string>> themed;
    for (const Level& level : levels) {
        themed.emplace_back(level.LevelPath, level.Theme);
    }
    return MakeEpisode(themed, world, episodeId);
}

} // namespace ChallengeEpisodes
} // namespace tarnwick
