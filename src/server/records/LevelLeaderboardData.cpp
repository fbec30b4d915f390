/*
 * Keeps best scores per player and level, merges score tables and derives per-level and total
 * rankings from them. AddScore fills m_players, and the two getters build fresh tables from it
 * that are keyed by player id. They follow the order of m_players, which matters because that
 * order decides ties.
 */
#include "server/records/LevelLeaderboardData.h"

#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {

void PlayerLevelHighScoreData::Describe(Fields& fields)
{
    fields.Add("s", m_scores);
}

void LevelLeaderboardData::Describe(Fields& fields)
{
    fields.Add("l", m_players);
}

void LevelHighScoresData::Describe(Fields& fields)
{
    fields.Add("scores", Scores);
}

void CompetitionLeaderboardData::Describe(Fields& fields)
{
    fields.Add("competitions", Competitions);
}

void TakeBestScores(ScoreTable& scores, const ScoreTable& other)
{
    for (const auto& [name, score] : other) {
        // The null check tells a missing score from a stored 0. With own {A: 50} and other {A: 30,
        // B: 20}, the result is {A: 50, B: 20}.
        const int* own = scores.Find(name);
        scores[name] = own != nullptr ? std::max(*own, score) : score;
    }
}

bool LevelLeaderboardData::AddScore(const std::string& playerId, const std::string& levelName, int score)
{
    // Indexing creates the player and the level when they are new, even if the score then turns
    // out no better. A first score of 0 is stored but returns false.
    int& best = m_players[playerId].m_scores[levelName];
    // Must be compared before `best` is raised, or the result would be false for each score.
    const bool isBetter = score > best;
    best = std::max(best, score);
    return isBetter;
}

ScoreTable LevelLeaderboardData::GetLevelHighscores(const std::string& levelName) const
{
    ScoreTable scores;
    for (const auto& [playerId, player] : m_players) {
        // Players without a result on this level are left out instead of being listed with 0.
        if (const int* score = player.m_scores.Find(levelName)) {
            scores[playerId] = *score;
        }
    }
    return scores;
}

ScoreTable LevelLeaderboardData::GetPlayersTotalScore() const
{
    ScoreTable totals;
    for (const auto& [playerId, player] : m_players) {
        // Summed in 64 bits because level scores can together exceed an int: two of 1,500,000,000
        // make 3,000,000,000, which is then capped at 2,147,483,647.
        std::int64_t total = 0;
        for (const auto& [levelName, score] : player.m_scores) {
            total += score;
        }
        totals[playerId] = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    }
    return totals;
}

void LevelLeaderboardData::PrintLevelLeaderboard() const
{
    if (m_players.empty()) {
        Log::Info("@@ No scores found");
    }
    for (const auto& [playerId, player] : m_players) {
        Log::Info("@@ Player => {}", playerId);
        for (const auto& [levelName, score] : player.m_scores) {
            Log::Info("@@ == Level {} => Score {}", levelName, score);
        }
    }
}

} // namespace tarnwick
