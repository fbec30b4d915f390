#pragma once

#include "menus/episodes/LevelToPlayEvaluator.h"

namespace tarnwick {

/// The selected profile's progress, as the running game knows it.
class PlayNowLevelQuery final : public ILevelProgressQuery {
public:
    /// The space stars at which the entry to the mirror worlds opens.
    static constexpr int SpaceStarsRequired = 200;

    PlayNowLevelQuery() = default;
    /// One that reads no level, and so selects no episode: its eagle score limits are all 0. For looking ahead at where
    /// the player will go, as long as the eagle's feathers do not matter.
    struct WithoutLevels {};
    explicit PlayNowLevelQuery(WithoutLevels)
        : m_readsLevels(false)
    {
    }

    /// True when the level of that number in the episode, a bonus level too, is the level of that name: only such a
    /// level is one that the play button can take up again.
    static bool IsLevelOfEpisode(int episodeId, int levelNumber, std::string_view levelName);

    LastPlayedLevel LastPlayed() const override;
    int CurrentStars() const override;
    std::pair<int, int> OldPlayerLastPlayed() const override;
    int FirstEpisodeId() const override;
    std::vector<int> EpisodeIds() const override;
    EpisodeWorld WorldOf(int episodeId) const override;
    int UnlockedBy(int episodeId) const override;
    std::vector<std::string> BaseLevelNames(int episodeId) const override;
    const std::vector<PlayerLevelScore>* TryGetEpisodeScores(int episodeId) const override;
    std::vector<std::string> BonusLevelNames(int episodeId) const override;
    bool IsLockedBonusLevel(int episodeId, int level) const override;
    bool IsWorldUnlocked(EpisodeWorld world) const override;
    /// Looks at the scores only, not at the episode's lock.
    bool IsEpisodeUnlocked(int episodeId) const override;
    bool IsLastLevelOfEpisode(int episodeId, int level) const override;
    /// Selects the episode, since it has to read the level.
    int EagleScoreLimit(int episodeId, int level) const override;

private:
    bool m_readsLevels = true;
};

} // namespace tarnwick
