#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"

#include <cstdint>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;
class Sprite;

/// The weekly competition's episodes, in the order in which the weeks take them, and the look of each rank band.
struct CompetitionDataSO {
    struct CompetitionEntry {
        int m_episodeId = 0;

        void Describe(Fields& fields);
    };

    struct RewardEntry {
        std::string Name;
        /// The last rank of the band.
        int MaxRank = 0;
        Color Tint;
        Asset<tarnwick::Sprite> Sprite;

        void Describe(Fields& fields);
    };

    std::vector<CompetitionEntry> m_rotation;
    /// In ascending bands.
    std::vector<RewardEntry> m_rewards;

    int GetEpisodeID(int rotationIndex) const;
    /// Rank 1 and below take no band.
    const RewardEntry* BandOf(std::int64_t rank) const;
    Color GetRankColor(std::int64_t rank) const;
    Color LastRankColor() const;
    Asset<tarnwick::Sprite> GetRewardSprite(std::int64_t rank) const;
    int TotalEntries() const { return static_cast<int>(m_rotation.size()); }
    void Describe(Fields& fields);
};

} // namespace tarnwick
