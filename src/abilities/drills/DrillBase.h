#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/gravity/AntiGravityEffect.h"
#include "platform/physics/PhysicsQuery2D.h"

namespace tarnwick {

class CapsuleCollider2D;
class LineRenderer;

/// What the two drills share. A press starts an aim in slow motion, the release starts the drill, and the drill
/// grinds every block that the bird's trigger collider overlaps. A light beam charges it with an element.
class DrillBase : public SpecialtyBase {
public:
    enum class State { Idle, Aiming, Drilling, Finished };

    /// Blocks with this much defence cannot be drilled.
    static constexpr float UndrillableDefence = 3000.0f;

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) final;
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    void Clear() override;

    State CurrentState() const { return m_state; }
    bool IsAbilityActive() const { return m_state == State::Aiming || m_state == State::Drilling; }
    /// Breaks off an aim or a drill.
    void CancelAbility();
    void StartBeamCharge(BeamChargeElement element);
    void SetProjectionActive(bool active);
    /// Any finger was lifted, or the fire button released.
    void OnUp();

    void OnTriggerStay2D(Ref<Collider2D> other) override;

protected:
    /// The real time that one of the engine's fixed ticks takes; none while the game is paused.
    static float RealTickSeconds();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopBeamCharge(); }

    /// Slows the game down, unless it is paused or the level is over.
    void SetTimeScale(float scale) const;
    /// Casts the aim ray from just outside the bird and puts the marker on what it hits.
    std::optional<Vec2> Project(Vec2 direction, float markerDegrees);
    void DrawLine(Vec2 from, Vec2 to);
    /// Ends the aim and starts the drill.
    void StartDrilling();
    void FinishDrilling();
    /// The drill area and the picture of it.
    void SetDrillOut(bool out);

    float m_startSlowMotion = 0.25f;
    float m_rayDistance = 1500.0f;
    GravityBurst m_gravityBurst;

    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    float m_originalTimeScale = 1.0f;
    BeamChargeElement m_drillChargedElement = BeamChargeElement::None;
    RoutineHandle m_drillRoutine;

private:
    virtual void BeginAim() = 0;
    /// Runs during the aim, and is stopped at its end.
    virtual Routine SlowMotion() = 0;
    virtual Routine Drill() = 0;
    /// Undoes what the aim and the drill did to the bird.
    virtual void RestoreBird() = 0;
    virtual bool TakesCharge() const { return true; }
    virtual bool Spares(const BlockObject&) const { return false; }

    void OnPauseStateChanged(bool paused);
    /// A pause makes the input manager forget the press that holds the aim, so it never reports its release.
    Routine AwaitForgottenRelease();
    void EndAim();

    float m_damagePerSec = 200.0f;
    float m_birdRemoveTimerAfterDrilling = 3.0f;
    Ref<LineRenderer> m_lineTemplate;
    Ref<GameObject> m_projection;
    Ref<CapsuleCollider2D> m_drillArea;
    Ref<GameObject> m_drillEffect;
    Ref<GameObject> m_iceBeamChargeEffect;
    Ref<GameObject> m_fireBeamChargeEffect;
    Ref<GameObject> m_gravityBeamChargeEffect;

    State m_state = State::Idle;
    Ref<LineRenderer> m_lineInstance;
    RoutineHandle m_slowMoRoutine;
};

} // namespace tarnwick
