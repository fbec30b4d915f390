/*
 * Holds one score board in engine-local storage and turns it into ranked lists for a given set of
 * profiles. Changes go to the board in memory first, and the board's boolean answer decides
 * whether the connection methods are called at all. The queries take a score table from the board
 * and pass it through the same join and sort, so the level ranking, the top score and the total
 * ranking agree on who counts and how ties fall.
 */
#include "server/LevelLeaderboardManager.h"

#include "platform/Engine.h"
#include "server/NetworkProvider.h"

#include <algorithm>

namespace tarnwick {
namespace {

EngineLocal<LevelLeaderboardData> board;

// Joins scores to profiles by `OriginalName`; a score whose player has no profile in the list is
// dropped. With a 50, b 70 and c 50 in table order, the result is b, a, c.
std::vector<LeaderboardEntryInfo> Ranking(const ScoreTable& scoresByPlayer, const PlayerProfiles& profiles)
{
    std::vector<LeaderboardEntryInfo> entries;
    for (const auto& [playerId, score] : scoresByPlayer) {
        const auto profile = std::ranges::find(profiles, playerId, &PlayerProfile::OriginalName);
        if (profile != profiles.end()) {
            entries.push_back({*profile, score});
        }
    }
    // The sort must be stable, or players with equal scores could swap places between calls.
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntryInfo::m_score);
    return entries;
}

} // namespace

void LevelLeaderboardManager::SetLeaderboardData(LevelLeaderboardData data)
{
    *board = std::move(data);
}

void LevelLeaderboardManager::AddScore(
    const std::string& playerId, const std::string& levelName, int score, Callback<bool> callback)
{
    // A score that does not change the board needs no save, and the caller still hears true.
    if (!board->AddScore(playerId, levelName, score)) {
        callback(true);
        return;
    }
    const auto saved = [callback] {
        Log::Info("@@ LevelLeaderboardManager: score added successfully");
        callback(true);
    };
    const auto failed = [callback](const ManagedError::ErrorData&) {
        Log::Info("@@ LevelLeaderboardManager: failed to add score");
        callback(false);
    };
    NetworkProvider::ConnectionMethods().SaveLevelLeaderboard(*board, saved, failed);
}

void LevelLeaderboardManager::RemovePlayer(const std::string& playerId)
{
    if (!board->RemovePlayer(playerId)) {
        Log::Info("@@ no player found");
        return;
    }
    const auto removed = [] {
        Log::Info("@@ player removed successfully");
        PrintData();
    };
    NetworkProvider::ConnectionMethods().RemoveFromLevelLeaderboard(playerId, removed, {});
}

int LevelLeaderboardManager::GetLevelTopScore(const std::string& levelName, const PlayerProfiles& profiles)
{
    // Goes through the ranking, not the raw table, so a score of a player outside `profiles`
    // cannot become the top score.
    const std::vector<LeaderboardEntryInfo> ranking = GetLevelHighscore(levelName, profiles);
    return ranking.empty() ? 0 : ranking.front().m_score;
}

std::vector<LeaderboardEntryInfo> LevelLeaderboardManager::GetLevelHighscore(
    const std::string& levelName, const PlayerProfiles& profiles)
{
    return Ranking(board->GetLevelHighscores(levelName), profiles);
}

std::vector<LeaderboardEntryInfo> LevelLeaderboardManager::GetPlayersTotalScore(const PlayerProfiles& profiles)
{
    return Ranking(board->GetPlayersTotalScore(), profiles);
}

LevelLeaderboardData LevelLeaderboardManager::MergeLeaderboards(
    const LevelLeaderboardData& cached, const LevelLeaderboardData& cloud)
{
    LevelLeaderboardData merged = cached;
    // Starts from a copy of the cached board, so neither argument changes. The index operator
    // creates the record of a player found only in the cloud, which lets the same call handle both
    // cases.
    for (const auto& [playerId, player] : cloud.m_players) {
        TakeBestScores(merged.m_players[playerId].m_scores, player.m_scores);
    }
    return merged;
}

void LevelLeaderboardManager::PrintData()
{
    board->PrintLevelLeaderboard();
}

} // namespace tarnwick
