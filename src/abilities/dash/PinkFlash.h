#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/aiming/AimHighlights.h"
#include "abilities/explosives/Blast.h"
#include "abilities/gravity/AntiGravityEffect.h"
#include "platform/physics/PhysicsQuery2D.h"

#include <memory>

namespace tarnwick {

class BlockObject;
class Collider2D;
class ControllerReticleAiming;
class RoskEffects;
class TouchInput;

/// The pink dash. A tap freezes the world while the player aims; the release sends the bird in straight legs along
/// the predicted path, holding at each contact to kick the block there and ricocheting on, up to `MaxDashes` counted
/// contacts. Bounce blocks reflect the dash without using one up.
class PinkFlash final : public SpecialtyBase {
public:
    enum class State { Inactive, Aim, Dash, Hold };

    /// One predicted contact of the dash.
    struct RoskDashCollision {
        /// Where the bird's centre stops.
        Vec2 Point;
        Vec2 ReflectedDirection;
        Vec2 IncomingDirection;
        Vec2 Normal;
        /// The path goes on from here.
        bool IsStatic = false;
        /// A bounce block: reaching it does not count as a dash.
        bool PreventDecreasingDash = false;
        Ref<Collider2D> Collider;
    };

    /// Name parts of the blocks that reflect a dash without using one.
    static const std::array<std::string_view, 3> BounceBlocks;
    /// Reflections off bounce blocks that one prediction follows; facing bounce blocks would otherwise never end it.
    static constexpr int MaxPredictedContacts = 16;
    static constexpr float CircleAngleStep = 45.0f;
    /// The open end of a path, in units.
    static constexpr float PathLength = 1000.0f;

    static bool IsBounceBlock(const Collider2D& collider);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    /// A bird removed while aiming gives the level its time and its pause back.
    void Clear() override;
    void DiscardBeamCharge() override;

    bool IsAiming() const { return m_currentState == State::Aim; }
    /// Dashing or holding at a contact.
    bool IsActive() const { return m_currentState == State::Dash || m_currentState == State::Hold; }
    State CurrentState() const { return m_currentState; }
    /// While dashing, the velocity that the bird reports is the dash's.
    bool OverrideLinearVelocity(Vec2& velocity) const;
    float GetDashSpeed() const { return m_dashCount == 0 ? m_dashSpeed : m_lastDashSpeed; }

    /// Predicts the path from `start` along `direction`; a negative `maxDashes` allows `MaxDashes`.
    void SimulateRoskDash(Vec2 start, Vec2 direction, int maxDashes);
    const std::vector<RoskDashCollision>& Collisions() const { return m_collisions; }
    const std::vector<Vec2>& DashingPath() const { return m_dashingPath; }
    int DashCount() const { return m_dashCount; }

    void HandleInputRelease(const std::shared_ptr<TouchInput>& touch, bool disabled);
    void AimLock() { ReleaseFromAim(); }
    void ReleaseFromAim();
    /// Ends the aim without a dash; the ability is spent.
    void CancelAimMode();
    void StartBeamCharge(BeamChargeElement element);
    BeamChargeElement DashChargedElement() const { return m_dashChargedElement; }

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EnterAimMode();
    void UpdateAim(float realDelta);
    void ShowPreview(Vec2 position, Vec2 direction);
    Vec2 GetCursorWorldPosition() const;
    Vec2 AimDirection() const;
    void SetAimingEnded();

    void UpdateHighlights();

    void StartNextDash();
    void StepDash(float step);
    void EnterHoldState();
    void EndAbility();
    void FaceLeg(Vec2 direction);
    bool IsContactConfirmed(const RoskDashCollision& contact) const;

    void TriggerRicochetExplosion(Vec2 point);
    static void BreakBlockJoints(Ref<Collider2D> collider);
    void HitGoldenFlower(Ref<Collider2D> collider) const;
    static void HitHeliPig(Ref<Collider2D> collider, Vec2 direction);
    void AddDashContactDamage(Ref<Collider2D> collider) const;

    // The dash.
    float m_dashSpeed = 75.0f;
    float m_lastDashSpeed = 100.0f;
    float m_dashEndSpeedWorld = 30.0f;
    /// Seconds of scaled time.
    float m_holdDuration = 0.35f;
    int m_maxDashes = 2;
    float m_kickImpulseForce = 500.0f;
    /// Seconds of model steps that one leg may last.
    float m_maxDashDuration = 2.0f;
    float m_dashContactDamage = 10.0f;
    float m_aimMaxRaycastDistance = 400.0f;
    // The aim, in seconds of real time.
    float m_timeStopMaxDuration = 8.0f;
    float m_timeStopResumeDuration = 4.0f;
    float m_autoReleaseTime = 12.0f;
    float m_quickTapThreshold = 0.15f;
    float m_shakeDivider = 450.0f;
    float m_maximumShake = 0.06f;
    float m_shakeDuration = 0.2f;
    Ref<GameObject> m_effectTemplate;
    Ref<GameObject> m_trailEffect;
    Ref<GameObject> m_highlightEffect;
    Ref<GameObject> m_iceBeamChargeEffect;
    Ref<GameObject> m_fireBeamChargeEffect;
    Ref<GameObject> m_gravityBeamChargeEffect;
    float m_iceFreezeRadius = 9.0f;
    Blast m_fireBlast{.radius = 15.0f, .force = 40000.0f, .damageRadius = 5.0f, .damage = 300.0f};
    GravityBurst m_gravityBurst{.radius = 9.0f, .liftDuration = 2.0f, .liftForce = 2.8f, .liftEndDamage = 1.0f};
    float m_touchAimLerpSensitivity = 0.1f;
    /// Units.
    float m_touchAimSnapThreshold = 0.1f;
    /// A real second's rate of the aim line's exponential follow.
    float m_aimLineLerpSpeed = 12.0f;

    State m_currentState = State::Inactive;
    int m_dashCount = 0;
    int m_currentCollisionIndex = 0;
    bool m_abilityEnded = false;
    bool m_trailStarted = false;
    Vec2 m_laserTarget;
    Vec2 m_aimTarget;
    Vec2 m_dashingDirection;
    Ref<GameObject> m_laserTrail;
    Ref<GameObject> m_trailParticles;
    BeamChargeElement m_dashChargedElement = BeamChargeElement::None;
    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    float m_holdTimer = 0.0f;
    Vec2 m_dashStartPosition;
    Vec2 m_holdPosition;
    float m_dashTimer = 0.0f;
    float m_dashDistance = 0.0f;
    /// Screen pixels.
    Vec2 m_currentTouchPosition;
    float m_timeStopTimer = 0.0f;
    float m_aimStartTime = 0.0f;
    Ref<RoskEffects> m_roskEffects;
    float m_dashDurationTimer = 0.0f;
    Vec2 m_lastSimulatedDirection;
    std::vector<Vec2> m_dashingPath;
    float m_birdRadius = 1.3f;
    std::vector<RoskDashCollision> m_collisions;
    AimHighlights m_highlights;
    Ref<ControllerReticleAiming> m_controllerAiming;
    bool m_isControllerAiming = false;
    LayerMask m_dashLayerMask;
};

} // namespace tarnwick
