/*
 * Answers which episode a slot of the rotation holds and how a leaderboard rank looks. The rank
 * lookups share BandOf, which picks the reward entry, and add their own fallback when it finds
 * none.
 */
#include "features/events/CompetitionDataSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void CompetitionDataSO::CompetitionEntry::Describe(Fields& fields)
{
    fields.Add("m_episodeId", m_episodeId);
}

void CompetitionDataSO::RewardEntry::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("MaxRank", MaxRank);
    fields.Add("Tint", Tint);
    fields.Add("Sprite", Sprite);
}

void CompetitionDataSO::Describe(Fields& fields)
{
    fields.Add("m_rotation", m_rotation);
    fields.Add("m_rewards", m_rewards);
}

int CompetitionDataSO::GetEpisodeID(int rotationIndex) const
{
    if (m_rotation.empty()) {
        return 0;
    }
    const int count = TotalEntries();
    // The double modulo keeps negative indexes in range: with 3 entries, -1 gives (-1 + 3) % 3 = 2
    // and 4 gives 1.
    return m_rotation[static_cast<std::size_t>((rotationIndex % count + count) % count)].m_episodeId;
}

const CompetitionDataSO::RewardEntry* CompetitionDataSO::BandOf(std::int64_t rank) const
{
    if (rank < 1) {
        return nullptr;
    }
    // The first entry whose MaxRank reaches the rank wins, so m_rewards must stay ascending: with
    // limits 1, 10 and 50, rank 7 takes the second and rank 51 none.
    const auto band
        = std::ranges::find_if(m_rewards, [rank](const RewardEntry& entry) { return entry.MaxRank >= rank; });
    return band == m_rewards.end() ? nullptr : &*band;
}

Color CompetitionDataSO::GetRankColor(std::int64_t rank) const
{
    const RewardEntry* band = BandOf(rank);
    return band != nullptr ? band->Tint : LastRankColor();
}

Color CompetitionDataSO::LastRankColor() const
{
    return m_rewards.empty() ? Color::White() : m_rewards.back().Tint;
}

Asset<Sprite> CompetitionDataSO::GetRewardSprite(std::int64_t rank) const
{
    const RewardEntry* band = BandOf(rank);
    return band != nullptr ? band->Sprite : nullptr;
}

} // namespace tarnwick
