/*
 * Makes a weighted pick for a slot from the choices that player level and limits still allow.
 * Rolling does not count the pick; the caller reports it through IncrementCount, and only then do
 * the limits affect later rolls.
 */
#include "model/spawn/SpawnContext.h"

#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"

namespace tarnwick {

SpawnContext::SpawnContext(int levelSeed, int playerLevel, const std::vector<LevelSpawnLimit>& limits)
    : m_levelSeed(levelSeed)
    , m_playerLevel(playerLevel)
{
    for (const LevelSpawnLimit& limit : limits) {
        // A limit without identifiers is stored with its own name as the only entry, so Covers
        // needs no special case.
        m_limits.push_back({limit.Identifiers.empty() ? std::vector{limit.Name} : limit.Identifiers, limit.Limit});
    }
}

const SpawnContext::Spawnable* SpawnContext::RollSpawnable(
    const std::string& spawnKey, const LevelSpawnSlot& slot) const
{
    std::vector<const Spawnable*> candidates;
    int totalWeight = 0;
    for (const Spawnable& choice : slot.Choices) {
        if (CanSpawn(choice)) {
            candidates.push_back(&choice);
            totalWeight += choice.Weight;
        }
    }
    // A fresh generator for each key keeps one slot's roll from shifting another's. Without
    // candidates the total is 0 and the roll simply gives 0.
    int roll = SeededRandom(StableStringHash(fmt::format("{}_{}", spawnKey, m_levelSeed))).Next(totalWeight);
    for (const Spawnable* candidate : candidates) {
        // A lone candidate wins even with weight 0.
        if (candidates.size() == 1 || roll < candidate->Weight) {
            Log::Info("{} spawns {}", spawnKey, candidate->Name);
            return candidate;
        }
        // With weights 3 and 1, rolls 0 to 2 take the first; a roll of 3 drops to 0 and takes the
        // second.
        roll -= candidate->Weight;
    }
    return nullptr;
}

bool SpawnContext::CanSpawn(const Spawnable& spawnable) const
{
    return m_playerLevel >= spawnable.RequiredPlayerLevel
        && std::ranges::none_of(
            m_limits, [&](const SpawnLimit& limit) { return limit.Covers(spawnable) && limit.Count >= limit.Limit; });
}

void SpawnContext::ChangeCount(const Spawnable& spawnable, int delta)
{
    // A spawnable under several limits counts towards each of them.
    for (SpawnLimit& limit : m_limits) {
        if (limit.Covers(spawnable)) {
            limit.Count += delta;
        }
    }
}

void SpawnContext::ResetCounts()
{
    for (SpawnLimit& limit : m_limits) {
        limit.Count = 0;
    }
}

bool SpawnContext::SpawnLimit::Covers(const Spawnable& spawnable) const
{
    return std::ranges::find(names, spawnable.Name) != names.end();
}

} // namespace tarnwick
