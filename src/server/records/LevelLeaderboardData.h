#pragma once

#include "platform/core/OrderedMap.h"

#include <string>

namespace tarnwick {

class Fields;

/// Scores by level name, or by player id.
using ScoreTable = OrderedMap<std::string, int>;

/// Raises each of `scores` to its value in `other`, and appends those that it lacks.
void TakeBestScores(ScoreTable& scores, const ScoreTable& other);

struct PlayerLevelHighScoreData {
    ScoreTable m_scores;

    void Describe(Fields& fields);
};

/// The document "level_leaderboard": every profile's best score on every level. Its order decides ties.
struct LevelLeaderboardData {
    /// By the profile's `OriginalName`.
    OrderedMap<std::string, PlayerLevelHighScoreData> m_players;

    /// True when the score beats the stored one.
    bool AddScore(const std::string& playerId, const std::string& levelName, int score);
    ScoreTable GetLevelHighscores(const std::string& levelName) const;
    ScoreTable GetPlayersTotalScore() const;
    bool RemovePlayer(const std::string& playerId) { return m_players.erase(playerId); }
    void Clear() { m_players.clear(); }
    void PrintLevelLeaderboard() const;
    void Describe(Fields& fields);
};

struct LevelHighScoresData {
    ScoreTable Scores;

    void Describe(Fields& fields);
};

/// The document "competition_leaderboard": the player's best scores within each weekly competition.
struct CompetitionLeaderboardData {
    OrderedMap<std::string, LevelHighScoresData> Competitions;

    void Describe(Fields& fields);
};

} // namespace tarnwick
