/*
 * Takes an aimed ability from the press to the shot. A press with a target fires at once; any
 * other begins an aim, in which the first ability of the class leads, stops time and moves the
 * mark, while later ones only glow and wait. Locking the aim fires the leader, and `FinishFiring`
 * hands its target to the waiting followers.
 */
#include "abilities/aiming/TargetedAbility.h"

#include "abilities/aiming/BeamTrails.h"
#include "abilities/aiming/ControllerReticleAiming.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

void TargetedAbility::Start()
{
    m_bird = GetComponent<Bird>();
    m_reticleActive = false;
    // The queue is shared by the class; an entry left in it would make the next bird a follower of
    // an aim that is not running.
    AimQueueOfClass().Clear();
    m_controllerAiming = GetComponent<ControllerReticleAiming>();
}

void TargetedAbility::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_bird = GetComponent<Bird>();
    if (m_bird) {
        m_bird->SetReticleAiming(false);
    }
}

Vec2 TargetedAbility::ClampTarget(Vec2 point)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras) {
        return point;
    }
    const Rect& bounds = cameras->MaxZoomBounds();
    // With bounds that start at -10 and are 30 wide, an x of 25 becomes 20.
    return {Clamp(point.x, bounds.x, bounds.x + bounds.width), Clamp(point.y, bounds.y, bounds.y + bounds.height)};
}

void TargetedAbility::RaiseAimingBegan() const
{
    GameEvents::GamePlay::LaserAimingBegan.Raise();
}

void TargetedAbility::RaiseAimingEnded() const
{
    GameEvents::GamePlay::LaserAimingEnded.Raise();
}

void TargetedAbility::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    // A second press during the aim must not enter the ability into the queue twice.
    if (!m_bird || m_reticleActive) {
        return;
    }
    m_model = &model;
    // True ends the activation here, before any aim or shot.
    if (PreActivate(model)) {
        return;
    }
    if (!event || !event->Target) {
        ActivateAiming(model);
    } else {
        Fire(model, *event->Target);
    }
}

Ref<BeamTrail> TargetedAbility::EnsureTrail()
{
    // Made once and then reused. The result is empty without a template, so callers check it.
    if (!m_laserTrail && TrailTemplate()) {
        m_laserTrail = Instantiate(TrailTemplate());
        m_trail = m_laserTrail->GetComponent<BeamTrail>();
    }
    return m_trail;
}

void TargetedAbility::ActivateAiming(GameModelTarnwick& model)
{
    m_reticleActive = true;
    m_bird->SetReticleAiming(true);
    // A follower leaves time, pausing and the controller to the leader, and fires when the leader
    // flushes the queue.
    if (AimQueueOfClass().Enter(this)) {
        if (const Ref<BeamTrail> trail = EnsureTrail()) {
            trail->ShowGlow(*m_bird);
        }
        return;
    }
    Time::SetTimeScale(0.0f);
    model.SuppressPausing(true);
    RaiseAimingBegan();
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    if (m_controllerAiming) {
        m_controllerAiming->BeginAiming(body->LinearVelocity(), body->Position());
        m_controllerAiming->FirePressed.Add(this, &TargetedAbility::AimLock);
        // `BeginAiming` has to run first, as it places the aim point ahead of the bird.
        m_laserTarget = ClampTarget(m_controllerAiming->AimTarget());
    } else {
        m_laserTarget = ClampTarget(body->Position());
    }
    if (const Ref<BeamTrail> trail = EnsureTrail()) {
        trail->StartAiming(*m_bird, m_laserTarget);
    }
}

void TargetedAbility::Update()
{
    // A follower's controller never began an aim here, so this leaves its mark alone; a fired
    // trail keeps its mark at the target.
    if (!m_laserTrail || m_triggerActivation || !m_trail || m_trail->Activated() || !m_controllerAiming
        || !m_controllerAiming->IsAiming()) {
        return;
    }
    m_laserTarget = ClampTarget(m_controllerAiming->Tick(m_bird->GetRigidbody2D()->Position()));
    m_trail->RepositionReticle(m_laserTarget);
}

void TargetedAbility::AimLock()
{
    if (m_controllerAiming) {
        // The controller goes on listening until the next frame, so without this another press in
        // the same frame would lock the aim again.
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    if (model) {
        Fire(*model, m_laserTarget);
    }
    // Done even without a model, or the game would stay frozen. The shot above still happens while
    // time stands still.
    Time::SetTimeScale(1.0f);
    if (model && EndsAimOnLock()) {
        model->SuppressPausing(false);
        RaiseAimingEnded();
    }
}

void TargetedAbility::FlushAimQueue(GameModelTarnwick& model, Vec2 target)
{
    // The queue is emptied before the followers fire, so one that gets here through its own
    // `FinishFiring` is no leader and flushes nothing.
    AimQueueOfClass().Flush(this, [&](TargetedAbility& follower) { follower.Fire(model, target); });
}

void TargetedAbility::FinishFiring(GameModelTarnwick& model, Vec2 target)
{
    FlushAimQueue(model, target);
    m_reticleActive = false;
    m_bird->SetReticleAiming(false);
}

void TargetedAbility::OnDestroy()
{
    Destroy(std::exchange(m_laserTrail, nullptr));
    if (m_controllerAiming) {
        m_controllerAiming->EndAiming();
    }
}

} // namespace tarnwick
