#pragma once

#include "abilities/explosives/Explosive.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class CircleCollider2D;
class Collider2D;

/// A missile's charge: it goes off when the missile hits something or has flown far enough, and leaves a kill zone.
class SlowBomb final : public Explosive {
public:
    static constexpr std::string_view KillZoneId = "MC_KILLZONE";

    void Describe(Fields& fields) override;
    bool CanActivateAfterCollision() const override { return false; }
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;

    /// The missile level calls it as it shoots the missile, with the launch point.
    void SetSpecialityTriggerDistance(Vec2 start, float maxDistance);
    void CreateExplosion(GameModelTarnwick& model);

private:
    void Start() override;

    Ref<GameObject> particleEffect;
    Ref<Bird> _bird;
    Vec2 _startingPosition{1.0f, 1.0f};
    float _maxDistance = 70.0f;
};

/// A circle that grows from a radius of 3 to 15 in a second of model time and destroys every dynamic block it touches.
class SlowKillZone final : public BlockBehaviour {
public:
    static constexpr float StartRadius = 3.0f;
    static constexpr float EndRadius = 15.0f;
    /// Units a second.
    static constexpr float RadiusVelocity = 12.0f;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    static void HandleCollision(const Collider2D& collider);

private:
    void OnEnable() override;

    Ref<CircleCollider2D> m_Collider;
    std::vector<Ref<Collider2D>> m_Overlaps;
};

} // namespace tarnwick
