#pragma once

#include "abilities/aiming/TargetedAbility.h"

namespace tarnwick {

class IBird;
class Rigidbody2D;

/// The laser rush: the bird stops dead, trembles for a tenth of a second and then shoots straight at the target, its
/// own gravity off until it hits something and the level's fields ignored for a while.
class LaserRush final : public TargetedAbility {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// Records the shot, which the next step starts.
    void ActivateLaser(GameModelTarnwick& model, Vec2 target);
    bool IsRushing() const { return m_boostCountdown > 0.0f || m_triggerActivation; }
    /// A level may make the rush gentler or fiercer.
    void SetBoostForce(float force) { m_boostForce = force; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Fire(GameModelTarnwick& model, Vec2 target) override { ActivateLaser(model, target); }
    Queue& AimQueueOfClass() const override;
    Ref<GameObject> TrailTemplate() const override { return m_trailTemplate; }

private:
    void BirdCollided(Ref<IBird> bird);
    void StartRush();

    /// Seconds of trembling.
    float m_laserBoostDelay = 0.1f;
    float m_boostForce = 300.0f;
    float m_boostMultiplier = 50.0f;
    float m_wobbleFrequency = 50.0f;
    /// Units.
    float m_wobbleAmplitude = 0.1f;
    float m_gravitySuspendDuration = 10.0f;
    Ref<GameObject> m_trailTemplate;
    Ref<GameObject> m_trailEffect;

    Vec2 m_laserSource;
    Vec2 m_laserForce;
    float m_boostCountdown = 0.0f;
    Ref<GameObject> m_trailParticles;
    Ref<Rigidbody2D> m_body;
};

} // namespace tarnwick
