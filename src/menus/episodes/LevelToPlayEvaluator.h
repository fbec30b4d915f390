#pragma once

#include "cloud/profiles/PlayerProfile.h"
#include "menus/episodes/EpisodeWorld.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

/// What the play button needs to know of the player's progress. Level numbers count from 1, and those past an
/// episode's base levels are its bonus levels.
class ILevelProgressQuery {
public:
    virtual ~ILevelProgressQuery() = default;

    virtual LastPlayedLevel LastPlayed() const = 0;
    virtual int CurrentStars() const = 0;
    virtual std::pair<int, int> OldPlayerLastPlayed() const = 0;
    virtual int FirstEpisodeId() const = 0;
    virtual std::vector<int> EpisodeIds() const = 0;
    virtual EpisodeWorld WorldOf(int episodeId) const = 0;
    virtual int UnlockedBy(int episodeId) const = 0;
    virtual std::vector<std::string> BaseLevelNames(int episodeId) const = 0;
    /// Null when the episode has no scores.
    virtual const std::vector<PlayerLevelScore>* TryGetEpisodeScores(int episodeId) const = 0;
    virtual std::vector<std::string> BonusLevelNames(int episodeId) const = 0;
    virtual bool IsLockedBonusLevel(int episodeId, int level) const = 0;
    virtual bool IsWorldUnlocked(EpisodeWorld world) const = 0;
    virtual bool IsEpisodeUnlocked(int episodeId) const = 0;
    virtual bool IsLastLevelOfEpisode(int episodeId, int level) const = 0;
    virtual int EagleScoreLimit(int episodeId, int level) const = 0;

    bool HasBonusLevels(int episodeId) const { return !BonusLevelNames(episodeId).empty(); }
    /// Base and bonus levels together.
    int ExtendedLevelsCount(int episodeId) const;
    bool IsBonusLevel(int episodeId, int level) const { return level > std::ssize(BaseLevelNames(episodeId)); }
};

enum class EvaluateStatus { NewPlayer, Continue, Complete };

struct EvaluateResult {
    int Episode = 0;
    int Level = 0;
    EvaluateStatus Status = EvaluateStatus::Continue;
    /// The level's stars, when it was chosen for lacking some.
    std::optional<int> StarsToShow;
    /// The level's best eagle score and the one that earns its feather, when it was chosen for lacking that.
    std::optional<std::pair<int, int>> FeatherToShow;

    bool operator==(const EvaluateResult&) const = default;
};

/// Chooses the level behind the play button: one that was left unfinished, else the next without a score, else the
/// first below three stars, else the first without a feather.
class LevelToPlayEvaluator {
public:
    /// The query must outlive the evaluator.
    explicit LevelToPlayEvaluator(const ILevelProgressQuery& query)
        : m_query(query)
    {
    }

    EvaluateResult Evaluate() const;

private:
    struct Position {
        int episode;
        int level;
    };

    /// The level numbers of a multi-stage level's first and last stage; twice the same for any other level.
    struct Stages {
        int first;
        int last;
    };

    bool Exists(Position position) const;
    Stages StagesAt(Position position) const;
    const PlayerLevelScore* ScoreAt(Position position) const;
    EvaluateResult ResultAt(Position position) const;
    std::vector<int> EpisodesOfArea(EpisodeWorld area) const;
    std::optional<Position> NextLevel(const std::vector<int>& episodes, Position position) const;

    std::optional<Position> FindNextUncompleted(Position from) const;
    std::optional<Position> FindNextUncompletedInArea(std::vector<int> episodes, Position from) const;
    /// Every level of the game, in play order.
    std::vector<Position> AllLevels() const;

    const ILevelProgressQuery& m_query;
};

} // namespace tarnwick
