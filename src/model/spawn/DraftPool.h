#pragma once

#include "model/spawn/LevelSpawnConfig.h"

namespace tarnwick {

/// The birds that the player of a generated level picks from. It holds more birds than there are picks.
class DraftPool {
public:
    /// Birds beyond those that the fragments bring.
    static constexpr int ExtraPoolSize = 5;
    /// Picks beyond those that the fragments bring.
    static constexpr int BaseDraftSize = 2;

    /// Notes a fragment that brings birds.
    void AddSpawner(const LevelSpawnSlot::Spawnable& spawner);
    /// Deals the pool. A listed bird that is not among `unlocked` is replaced by one that is, unless none is.
    void Finalize(int seed, const std::vector<std::string>& unlocked);
    /// False, with an error, when the pool has no such bird.
    bool Draft(const std::string& birdName);

    bool IsInUse() const { return !m_spawners.empty(); }
    const OrderedMap<std::string, int>& Counts() const { return m_counts; }
    int RemainingPicks() const { return m_remainingPicks; }

private:
    std::vector<LevelSpawnSlot::Spawnable> m_spawners;
    OrderedMap<std::string, int> m_counts;
    int m_remainingPicks = 0;
};

} // namespace tarnwick
