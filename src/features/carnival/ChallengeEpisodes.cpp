/*
 * Derives a level's key from its path, and builds and registers an episode from pairs of path and
 * theme.
 */
#include "features/carnival/ChallengeEpisodes.h"

#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/Engine.h"

namespace tarnwick::ChallengeEpisodes {

std::string FileNameOf(const std::string& path)
{
    if (path.empty()) {
        return "unknown";
    }
    const std::size_t slash = path.find_last_of('/');
    // "a/b/level1.txt" gives "level1.txt". Levels in different folders with the same file name
    // share a key, and in LevelsByFileName the later one replaces the earlier.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<EpisodeItemData> MakeEpisode(
    const std::vector<std::pair<std::string, std::string>>& levels, EpisodeWorld world, int episodeId)
{
    auto episode = std::make_shared<EpisodeItemData>();
    episode->World = world;
    for (const auto& [path, theme] : levels) {
        episode->Levels.push_back({path, theme});
    }
    episode->ShortTrajectory = 1;
    episode->FolderName = "";
    episode->EpisodeId = episodeId;
    if (const Ref<EpisodeController> episodes = EpisodeController::Find()) {
        // An id already listed keeps its entry, and the caller then gets a new episode that is not
        // the listed one.
        if (episodes->EpisodeInfoList.Find(episodeId) == nullptr) {
            episodes->EpisodeInfoList[episodeId] = episode;
        }
    }
    return episode;
}

} // namespace tarnwick::ChallengeEpisodes
