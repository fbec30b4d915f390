#pragma once

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Explosive.h"

namespace tarnwick {

/// The comet egg's implosion, which pulls the blocks around it inwards and harms none.
class SpaceEggBird final : public Explosive {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;

    /// Makes it go off by itself that far from the start.
    void SetSpecialityTriggerDistance(Vec2 start, float maxDistance);
    void CreateExplosion(GameModelTarnwick& model);
    /// `maxAcceleration` is the most speed that the block may gain.
    void PullBlocks(BlockObject& block, float radius, float impulse, float maxAcceleration) const;
    bool IsFlockClone() const { return m_isFlockClone; }
    /// For a block that carries the egg: a bird's own egg takes it from the bird when it starts.
    void SetFlockClone(bool clone) { m_isFlockClone = clone; }

private:
    void Start() override;

    float m_explosionRadius = 20.0f;
    /// Its sign does not matter.
    float m_pullImpulse = -1500.0f;
    float m_collisionTriggerDuration = 2.0f;
    float m_forceMultiplierDefault = 1.0f;
    float m_forceMultiplierSpace = 1.5f;
    float m_maxAccelerationDefault = 15.0f;
    float m_maxAccelerationSpace = 60.0f;
    float m_flockPowerMultiplier = 0.5f;

    bool m_isFlockClone = false;
    Vec2 m_startingPosition;
    std::optional<float> m_maxDistance;
    CollisionTrigger m_trigger;
};

} // namespace tarnwick
