#pragma once

#include <string>
#include <vector>

namespace tarnwick {

enum class ScoreType {
    Normal,
    /// An eagle play that stayed below the level's eagle score.
    Zephrok,
    /// An eagle play that reached it.
    TotalDestruction,
    Random,
};

/// One finished level on its way to the saved progress.
struct LevelSubmission {
    bool isTournament = false;
    /// The destruction scores, a 0, the collision scores, a 0, and the birds' scores.
    std::vector<int> blocks;
    std::vector<std::string> usedConsumables;
    /// The level file's name without "Level" and without an extension.
    std::string level;
    int actualLevel = 0;
    int points = 0;
    std::vector<int> birdScores;
    int stars = 0;
    bool leagueRankUp = false;
    int collectedItems = 0;
    /// The episode's id.
    int tournamentId = 0;
    /// The stars of the previous best result.
    int oldScore = 0;
    ScoreType scoreType = ScoreType::Normal;
    bool stamp = false;
};

} // namespace tarnwick
