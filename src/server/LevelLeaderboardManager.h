#pragma once

#include "cloud/profiles/PlayerProfile.h"
#include "platform/core/Callback.h"
#include "server/records/LevelLeaderboardData.h"

namespace tarnwick {

struct LeaderboardEntryInfo {
    PlayerProfilePtr m_profile;
    int m_score = 0;
};

/// Ranks the profiles of this account against each other. The login loads its board.
class LevelLeaderboardManager {
public:
    static void SetLeaderboardData(LevelLeaderboardData data);
    /// Saves the board when the score is an improvement. `callback` hears false only when that save fails.
    static void AddScore(
        const std::string& playerId, const std::string& levelName, int score, Callback<bool> callback = {});
    static void RemovePlayer(const std::string& playerId);

    /// The best score among those profiles; 0 when none has one.
    static int GetLevelTopScore(const std::string& levelName, const PlayerProfiles& profiles);
    /// Best first, and of equal scores the one that came first.
    static std::vector<LeaderboardEntryInfo> GetLevelHighscore(
        const std::string& levelName, const PlayerProfiles& profiles);
    static std::vector<LeaderboardEntryInfo> GetPlayersTotalScore(const PlayerProfiles& profiles);

    static LevelLeaderboardData MergeLeaderboards(
        const LevelLeaderboardData& cached, const LevelLeaderboardData& cloud);
    static void PrintData();
};

} // namespace tarnwick
