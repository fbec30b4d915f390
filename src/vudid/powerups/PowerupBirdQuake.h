#pragma once

#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

struct GameOptions;

/// Shakes the level for a few seconds: gravity swings from side to side or, in space, everything is jostled.
class PowerupBirdQuake final : public PowerupBase {
public:
    static bool IsEnabledInLevel(const GameOptions& options);
    /// Keeps its vertical part.
    static void SetWorldGravity(float x);

    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    bool OnPhysicsStep(float step) override;
    void Disable(GameModelTarnwick& model) override;
    std::int64_t GetDurationMs() const override;

private:
    Routine ParticleSpawner();
    void SpawnRockParticles() const;
    /// From the middle of the particle camera's view to a point of the ground line, `viewportX` across that view.
    Vec2 GroundOffset(float viewportX, float viewportLift) const;

    Ref<GameModelTarnwick> m_model;
    Ref<GameObject> m_rockParticles;
    Ref<GameObject> m_smokeParticles;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
};

} // namespace tarnwick
