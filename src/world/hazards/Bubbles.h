#pragma once

#include "platform/scene/Component.h"
#include "world/BlockBehaviour.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class ConstantForce2D;

/// Lets bubbles rise from about its place every few seconds, ten at most at a time, and clears those that rise out of
/// the level.
class Eggsteroid285BubbleSpawner final : public Component {
public:
    static constexpr std::string_view BubbleId = "BLOCK_BONUS_BB_BUBBLE_1";

    void Describe(Fields& fields) override;

    Routine SpawningRoutine();
    /// Starts the routine again, as enabling the spawner does.
    void StartSpawning();
    Ref<BlockObject> CreateBubbleInstance(Vec2 position);
    int Alive() const { return m_totalBubbleSpawned; }
    const std::vector<Ref<BlockObject>>& Bubbles() const { return m_activeBubbles; }

private:
    void OnEnable() override;
    void Update() override;

    float m_startDelay = 1.0f;
    int m_maxBubbles = 10;
    float m_spawnRate = 2.5f;
    std::vector<Ref<BlockObject>> m_activeBubbles;
    int m_totalBubbleSpawned = 0;
    float OutOfBoundsY = 180.0f;
};

/// Turns a rising bubble's sideways drift round every few seconds.
class EggsteroidBubbleDirection final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

private:
    void OnEnable() override;

    Ref<ConstantForce2D> m_constantForce;
    float m_changeDirectionTime = 4.0f;
    float m_changeTime = 0.0f;
};

} // namespace tarnwick
