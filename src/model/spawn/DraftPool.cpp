/*
 * Deals a counted pool of birds from a seed and lets the player take them one by one. AddSpawner
 * gathers the fragments first, Finalize then fills the counts, and Draft lowers them together with
 * the remaining picks. Finalize needs at least one spawner with a positive ExtraVudid, since
 * PickFrom must not get an empty list.
 */
#include "model/spawn/DraftPool.h"

#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"

namespace tarnwick {
namespace {

const std::string& PickFrom(const std::vector<std::string>& names, SeededRandom& random)
{
    return names[random.Next(0, static_cast<int>(names.size()))];
}

// Draws a number only when it replaces a bird, so the unlocked list also shifts the later picks of
// the same seed.
const std::string& Unlocked(const std::string& name, const std::vector<std::string>& unlocked, SeededRandom& random)
{
    if (unlocked.empty() || std::ranges::find(unlocked, name) != unlocked.end()) {
        return name;
    }
    const std::string& replacement = PickFrom(unlocked, random);
    Log::Info("Player has not yet unlocked {}, replacing with {}", name, replacement);
    return replacement;
}

} // namespace

void DraftPool::AddSpawner(const LevelSpawnSlot::Spawnable& spawner)
{
    if (spawner.BirdPool.empty()) {
        Log::Error("{} brings extra birds but lists none", spawner.Name);
        return;
    }
    m_spawners.push_back(spawner);
    m_remainingPicks += spawner.ExtraVudid;
}

void DraftPool::Finalize(int seed, const std::vector<std::string>& unlocked)
{
    SeededRandom random(seed);
    std::vector<std::string> candidates;
    for (const LevelSpawnSlot::Spawnable& spawner : m_spawners) {
        for (const std::string& listed : spawner.BirdPool) {
            const std::string& name = Unlocked(listed, unlocked, random);
            // Repeats the name once per extra bird, so a spawner with 2 weighs twice as much as
            // one with 1.
            candidates.insert(candidates.end(), spawner.ExtraVudid, name);
            // Gives a bird its entry even if it is never dealt.
            m_counts[name] = 0;
        }
    }
    for (int i = 0; i < ExtraPoolSize; ++i) {
        ++m_counts[PickFrom(candidates, random)];
    }
    for (const LevelSpawnSlot::Spawnable& spawner : m_spawners) {
        for (int i = 0; i < spawner.ExtraVudid; ++i) {
            ++m_counts[Unlocked(PickFrom(spawner.BirdPool, random), unlocked, random)];
        }
    }
    // Spawners with 1 and 2 extra birds end up with 3 + 2 = 5 picks from 3 + 5 = 8 birds.
    m_remainingPicks += BaseDraftSize;
}

bool DraftPool::Draft(const std::string& birdName)
{
    int* count = m_counts.Find(birdName);
    if (count == nullptr || *count <= 0 || m_remainingPicks <= 0) {
        Log::Error("Invalid call to LevelManager.DraftBird(), {} not available in the draft pool", birdName);
        return false;
    }
    --*count;
    --m_remainingPicks;
    return true;
}

} // namespace tarnwick
