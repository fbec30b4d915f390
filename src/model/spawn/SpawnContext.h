#pragma once

#include "model/spawn/LevelSpawnConfig.h"

namespace tarnwick {

/// Picks what stands in the slots of one level, and counts the picks against the spawn limits.
class SpawnContext {
public:
    using Spawnable = LevelSpawnSlot::Spawnable;

    SpawnContext(int levelSeed, int playerLevel, const std::vector<LevelSpawnLimit>& limits);

    /// A weighted choice that depends only on the key, the seed and what may still spawn. Null when there is none.
    const Spawnable* RollSpawnable(const std::string& spawnKey, const LevelSpawnSlot& slot) const;
    bool CanSpawn(const Spawnable& spawnable) const;

    void ChangeCount(const Spawnable& spawnable, int delta);
    void IncrementCount(const Spawnable& spawnable) { ChangeCount(spawnable, 1); }
    void DecrementCount(const Spawnable& spawnable) { ChangeCount(spawnable, -1); }
    void ResetCounts();

private:
    struct SpawnLimit {
        bool Covers(const Spawnable& spawnable) const;

        std::vector<std::string> names;
        int Limit = 0;
        int Count = 0;
    };

    int m_levelSeed;
    int m_playerLevel;
    std::vector<SpawnLimit> m_limits;
};

} // namespace tarnwick
