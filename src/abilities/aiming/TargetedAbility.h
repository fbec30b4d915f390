#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/aiming/AimQueue.h"

namespace tarnwick {

class BeamTrail;
class ControllerReticleAiming;

/// The frame of the abilities that fire at a point: a tap fires at once at the tapped point; a controller stops time
/// while a reticle follows the stick, and a second press fires. Birds of one ability that a controller aims together
/// queue behind the first, which alone aims; the others glow and fire at its point.
class TargetedAbility : public SpecialtyBase {
public:
    using Queue = AimQueue<TargetedAbility>;

    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool IsReticleActive() const { return m_reticleActive; }
    Vec2 LaserTarget() const { return m_laserTarget; }
    Ref<BeamTrail> Trail() const { return m_trail; }
    /// The fire press that ends the stick's aim.
    void AimLock();
    /// The point of the level camera's widest view nearest to `point`.
    static Vec2 ClampTarget(Vec2 point);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// On the first step: the bird, which is not aiming yet.
    void Initialize(GameModelTarnwick& model) override;

    /// Fires at `target`, and then calls `FinishFiring`.
    virtual void Fire(GameModelTarnwick& model, Vec2 target) = 0;
    /// The class's own queue.
    virtual Queue& AimQueueOfClass() const = 0;
    virtual Ref<GameObject> TrailTemplate() const = 0;
    virtual void RaiseAimingBegan() const;
    virtual void RaiseAimingEnded() const;
    /// Whether the locking press gives pausing back and ends the aim for the HUD.
    virtual bool EndsAimOnLock() const { return true; }
    /// Before the frame's own handling; true when the activation is used up.
    virtual bool PreActivate(GameModelTarnwick&) { return false; }

    void ActivateAiming(GameModelTarnwick& model);
    /// Every follower fires at the leader's point; then the queue is empty.
    void FlushAimQueue(GameModelTarnwick& model, Vec2 target);
    /// What every firing ends with.
    void FinishFiring(GameModelTarnwick& model, Vec2 target);
    Ref<BeamTrail> EnsureTrail();

    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    Ref<ControllerReticleAiming> m_controllerAiming;
    Ref<GameObject> m_laserTrail;
    Ref<BeamTrail> m_trail;
    Vec2 m_laserTarget;
    bool m_reticleActive = false;
    bool m_triggerActivation = false;
};

} // namespace tarnwick
