#pragma once

#include "platform/core/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Fields;

struct TournamentData {
    /// One episode's results.
    struct TournamentScores {
        /// One level's best result.
        struct PlayerLevelScore {
            /// The level file's name without "Level" and without an extension.
            std::string levelName;
            int points = 0;
            int stars = 0;
            int eagleHighscore = 0;
            /// An eagle play reached the level's eagle score, which earns a feather.
            bool totalDestruction = false;
            /// A play reached three stars without a power-up.
            bool completedWithoutPowerup = false;
            bool earnedStamp = false;

            /// A result is kept only for a play that won its level: one that gave stars, or an egg hunt's, which
            /// gives points and no stars.
            bool Played() const { return stars != 0 || points > 0; }
            /// Takes the better of each value.
            void TakeBestOf(const PlayerLevelScore& other);
            void Describe(Fields& fields);
        };

        /// In the order in which the levels were first played.
        std::vector<PlayerLevelScore> playerScores;

        /// The level's result, or null.
        const PlayerLevelScore* Find(std::string_view levelName) const;
        PlayerLevelScore* Find(std::string_view levelName);
        int Stars() const;
        int Feathers() const;
        void Describe(Fields& fields);
    };
};

using TournamentScores = TournamentData::TournamentScores;
using PlayerLevelScore = TournamentScores::PlayerLevelScore;
/// The document "scores": results by episode id.
using LevelScores = OrderedMap<int, TournamentScores>;

} // namespace tarnwick
