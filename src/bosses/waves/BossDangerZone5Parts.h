#pragma once

#include "platform/scene/Component.h"
#include "world/BlockBehaviour.h"

#include <string>
#include <vector>

namespace tarnwick {

class Rigidbody2D;

/// The crystal machine's tractor beam: it brakes every loose body that enters it to a tenth of its speed and then
/// draws it towards its own middle, by 7 units a second in every step whatever the body's mass.
class BossDangerZone5Beam : public BlockBehaviour {
public:
    static constexpr float AttractMagnitude = 7.0f;
    static constexpr float EnteringSpeedShare = 0.1f;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    const std::vector<Ref<Rigidbody2D>>& Bodies() const { return m_bodies; }

private:
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    std::vector<Ref<Rigidbody2D>> m_bodies;
};

/// A spawn point of floating eggs in the crystal machine's stage: an egg at once, then one every 15 to 20 game
/// seconds, for as long as it spawns.
class BossDangerZone5DiamondSpawner final : public Component {
public:
    static constexpr float SpawnIntervalMin = 15.0f;
    static constexpr float SpawnIntervalMax = 20.0f;

    void Initialize();
    void StartSpawning(const std::string& spawnBlockId);
    void StopSpawning();
    bool Spawning() const { return m_spawning; }
    void SpawnDiamond(int& counter);

private:
    void Start() override { Initialize(); }
    Routine SpawnRoutine();

    bool m_spawning = false;
    std::string m_spawnBlockId;
    RoutineHandle m_routine;
};

} // namespace tarnwick
