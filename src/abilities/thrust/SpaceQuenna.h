#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/aiming/AimQueue.h"

#include <memory>

namespace tarnwick {

class ControllerReticleAiming;
class SpaceQuennaEffects;
class TouchInput;

/// The thrust. A tap stops the world while the player aims; the release sends the bird straight at the aimed point for
/// a fixed time, past gravity and fields, hitting twice as hard. A bird that collides before the tap thrusts a little
/// by itself. Several thrust birds that one controller aims share the leader's aim.
class SpaceQuenna final : public SpecialtyBase {
public:
    enum class State { Inactive, Aim, Thrust, Finished };

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    /// A bird removed while aiming gives the level its time and its pause back.
    void Clear() override;

    State CurrentState() const { return m_currentState; }
    bool IsQueueLeader() const { return m_isQueueLeader; }
    /// The thrust's speed: as set, but never above what a body may move in one step of the level, so that the aim
    /// line and the flight agree in space, where bodies move at most a unit a step.
    float ThrustSpeed() const;
    /// How far an aimed thrust flies.
    float ThrustDistance() const { return ThrustSpeed() * m_thrustDuration; }
    Ref<SpaceQuennaEffects> Effects() const { return m_effects; }
    Vec2 LaserTarget() const { return m_laserTarget; }
    /// While thrusting, collisions see the doubled thrust.
    bool OverrideLinearVelocity(Vec2& velocity) const;

    void HandleInputRelease(const std::shared_ptr<TouchInput>& touch, bool disabled);
    void AimLock() { ReleaseFromAim(); }
    void ReleaseFromAim();
    void CancelAimMode();
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool EnterAimQueue();
    void FlushAimQueue();
    void EnterAimMode();
    void UpdateAim();
    void AbilityStarted(Vec2 target);
    void StartThrust();
    void EndThrust();
    void OrientBird(Vec2 direction);
    bool DrivesTime() const { return m_isQueueLeader || !m_isControllerAiming; }
    Vec2 CursorWorldPosition() const;
    void UnregisterTouch();

    float m_quickTapThreshold = 0.15f;
    float m_aimLineLerpSpeed = 12.0f;
    float m_thrustSpeed = 75.0f;
    /// Seconds of model time.
    float m_thrustDuration = 0.5f;
    float m_autoThrustDuration = 0.15f;
    float m_thrustDamageMultiplier = 2.0f;
    float m_postThrustCollisionSpeed = 15.0f;
    Ref<GameObject> m_effectTemplate;

    State m_currentState = State::Inactive;
    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    Vec2 m_laserTarget;
    Vec2 m_aimLineTarget;
    Vec2 m_thrustDirection;
    float m_thrustTimer = 0.0f;
    float m_activeThrustDuration = 0.0f;
    float m_aimStartTime = 0.0f;
    Ref<GameObject> m_effectInstance;
    Ref<SpaceQuennaEffects> m_effects;
    Ref<ControllerReticleAiming> m_controllerAiming;
    bool m_isControllerAiming = false;
    bool m_isQueueLeader = false;
    Vec2 m_currentTouchPosition;
    Vec2 m_preAbilityVelocity;
};

} // namespace tarnwick
