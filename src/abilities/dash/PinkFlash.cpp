/*
 * Runs an aimed dash that ricochets from contact to contact, as a state machine of Inactive, Aim,
 * Dash and Hold. Activate begins aiming with time stopped, and ReleaseFromAim fixes the direction.
 * SimulateRoskDash predicts the contacts into m_collisions and the points to fly through into
 * m_dashingPath. StartNextDash takes one leg off that path, OnPhysicsStep moves the bird along it,
 * and EnterHoldState pauses at the contact and strikes what is there. EndAbility hands the bird
 * back to normal physics. m_currentCollisionIndex links path and contacts, so a new simulation
 * during a dash must also reset it.
 */
#include "abilities/dash/PinkFlash.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/ControllerReticleAiming.h"
#include "abilities/aiming/DragAim.h"
#include "abilities/dash/RoskEffects.h"
#include "abilities/explosives/ExplosiveSpawner.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "model/level/LevelDataJoint.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "view/camera/CameraShaker.h"
#include "view/input/InputManager.h"
#include "view/scenery/GoldenFlower.h"
#include "vudid/birds/Bird.h"
#include "world/pigs/FlyingPiglettes.h"

namespace tarnwick {
namespace {

/// Hits nearer than this to the origin of a cast are the surface that the path leaves.
constexpr float MinimumHitDistance = 0.1f;
/// How near the bird must come to a predicted contact for it to count.
constexpr float ContactTolerance = 0.1f;
/// Contacts that the path and the preview use.
constexpr std::size_t PathContacts = 4;

using AimSupport::DirectionOf;

// Only solid blocks that a dash could push qualify: no triggers, and a dynamic body with some
// mass.
bool IsHighlightable(const Collider2D& collider)
{
    if (collider.IsTrigger()) {
        return false;
    }
    const Ref<BlockObject> block = collider.GetComponent<BlockObject>();
    const Ref<Rigidbody2D> body = block ? block->Body() : nullptr;
    return body && body->Mass() > 0.0f && body->IsDynamic();
}

} // namespace

REGISTER_COMPONENT(PinkFlash);

const std::array<std::string_view, 3> PinkFlash::BounceBlocks{
    "BOUNCY_CLOTH", "BLOCK_TAZZLESHOUSE_BIGDRUM_DRUMSKIN_1", "BLOCK_TAZZLESHOUSE_SMALLDRUM_DRUMSKIN_1"};

bool PinkFlash::IsBounceBlock(const Collider2D& collider)
{
    const std::string& name = collider.GetGameObject()->Name();
    // The names are matched as parts, so a block called BOUNCY_CLOTH_2 counts as well.
    return std::ranges::any_of(
        BounceBlocks, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

void PinkFlash::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("DashSpeed", m_dashSpeed);
    fields.Add("LastDashSpeed", m_lastDashSpeed);
    fields.Add("DashEndSpeedWorld", m_dashEndSpeedWorld);
    fields.Add("HoldDuration", m_holdDuration);
    fields.Add("MaxDashes", m_maxDashes);
    fields.Add("KickImpulseForce", m_kickImpulseForce);
    fields.Add("MaxDashDuration", m_maxDashDuration);
    fields.Add("DashContactDamage", m_dashContactDamage);
    fields.Add("AimMaxRaycastDistance", m_aimMaxRaycastDistance);
    fields.Add("TimeStopMaxDuration", m_timeStopMaxDuration);
    fields.Add("TimeStopResumeDuration", m_timeStopResumeDuration);
    fields.Add("AutoReleaseTime", m_autoReleaseTime);
    fields.Add("QuickTapThreshold", m_quickTapThreshold);
    fields.Add("ShakeDivider", m_shakeDivider);
    fields.Add("MaximumShake", m_maximumShake);
    fields.Add("ShakeDuration", m_shakeDuration);
    fields.Add("m_effectTemplate", m_effectTemplate);
    fields.Add("m_trailEffect", m_trailEffect);
    fields.Add("m_highlightEffect", m_highlightEffect);
    fields.Add("iceBeamChargeEffect", m_iceBeamChargeEffect);
    fields.Add("fireBeamChargeEffect", m_fireBeamChargeEffect);
    fields.Add("gravityBeamChargeEffect", m_gravityBeamChargeEffect);
    fields.Add("iceFreezeRadius", m_iceFreezeRadius);
    m_fireBlast.DescribeAsFireCharge(fields);
    m_gravityBurst.Describe(fields);
    fields.Add("TouchAimLerpSensitivity", m_touchAimLerpSensitivity);
    fields.Add("TouchAimSnapThreshold", m_touchAimSnapThreshold);
    fields.Add("AimLineLerpSpeed", m_aimLineLerpSpeed);
}

void PinkFlash::Start()
{
    m_bird = GetComponent<Bird>();
    if (!m_bird) {
        Log::Error("The dash needs a bird on {}", GetGameObject()->Name());
        return;
    }
    m_currentState = State::Inactive;
    m_controllerAiming = GetComponent<ControllerReticleAiming>();
    // The casts hit every layer but these. FlockBird is the default layer of MusicNote::CloneBird,
    // so copies of birds made there do not block the path.
    m_dashLayerMask = ~LayerMask::Of({"WorldInput", "Vudid", "NewBird", "QueueVudid", "FlockBird"});
    // The start plus four contacts is the longest path. The extra straight leg is added only with
    // three contacts or fewer, which again gives at most five points.
    m_dashingPath.reserve(PathContacts + 1);
}

void PinkFlash::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    if (!m_bird) {
        return;
    }
    // The charge is fixed at the press, and the bursts along the path read this copy.
    // StartBeamCharge replaces it if a new charge arrives during the ability.
    m_dashChargedElement = HasActiveBeamCharge() ? m_chargedElement : BeamChargeElement::None;
    m_model = &model;
    m_birdRadius = m_bird->GetBirdRadius();
    // The same input serves both ends of aiming: a press while inactive begins it and a press
    // while aiming releases the dash. During Dash and Hold both flags are false.
    DragAim::OnPress(
        m_currentState == State::Aim, m_currentState == State::Inactive, event, m_isControllerAiming,
        m_currentTouchPosition, [this] { ReleaseFromAim(); }, [this] { EnterAimMode(); });
}

Vec2 PinkFlash::GetCursorWorldPosition() const
{
    return AimSupport::CursorWorldPosition(m_currentTouchPosition, m_laserTarget);
}

void PinkFlash::EnterAimMode()
{
    m_currentState = State::Aim;
    m_timeStopTimer = 0.0f;
    m_aimStartTime = Time::UnscaledTime();
    // Cleared so that a direction left from an earlier aim is not taken for one that has already
    // been simulated.
    m_lastSimulatedDirection = {};
    m_bird->DisableBirdRemove();

    // From here on scaled time stands still, so everything that runs while aiming has to use
    // unscaled time. SetAimingEnded undoes this, the pause lock and the two events.
    Time::SetTimeScale(0.0f);
    m_model->SuppressPausing(true);
    GameEvents::GamePlay::LaserAimingBegan.Raise();
    GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.Raise();

    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    Vec2 aimPoint;
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->BeginAiming(body->LinearVelocity(), body->Position());
        m_controllerAiming->FirePressed.Add(this, &PinkFlash::AimLock);
        aimPoint = m_controllerAiming->AimTarget();
    } else {
        aimPoint = GetCursorWorldPosition();
    }
    // Both points start in the same place, so the aim line does not sweep in from an old position.
    m_laserTarget = aimPoint;
    m_aimTarget = aimPoint;

    m_laserTrail = Instantiate(m_effectTemplate);
    m_roskEffects = m_laserTrail->GetComponent<RoskEffects>();
    m_roskEffects->StartAiming(*m_bird, aimPoint);
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial2, false);
    m_roskEffects->SetSkin(m_bird->BirdSkin());
    for (const Ref<LineRenderer>& line : m_laserTrail->GetComponentsInChildren<LineRenderer>(Inactive::Include)) {
        line->SetEnabled(false);
    }
    DragAim::Begin(*m_bird, m_isControllerAiming);
    // A pointer releases through the input handler, while a controller fires through FirePressed,
    // bound above.
    if (!m_isControllerAiming) {
        InputManager::Instance()->RegisterInputHandler(
            this, &PinkFlash::HandleInputRelease, InputManager::HandlerType::Bird);
    }
}

void PinkFlash::HandleInputRelease(const TouchRef& touch, bool disabled)
{
    if (DragAim::Released(touch, disabled, m_currentState == State::Aim, m_currentTouchPosition)) {
        ReleaseFromAim();
    }
}

void PinkFlash::Update()
{
    if (m_currentState == State::Aim) {
        UpdateAim(Time::UnscaledDeltaTime());
    } else if (m_currentState == State::Hold) {
        // The hold counts in scaled time, unlike aiming, so it slows and stops with the game. Dash
        // is absent here because OnPhysicsStep moves it.
        m_holdTimer -= Time::DeltaTime();
        if (m_holdTimer <= 0.0f) {
            StartNextDash();
        }
    }
}

void PinkFlash::UpdateAim(float realDelta)
{
    if (!m_laserTrail) {
        return;
    }
    m_timeStopTimer += realDelta;
    // Time stands still until m_timeStopMaxDuration, then climbs from 0.05 to 1 over
    // m_timeStopResumeDuration; halfway, p is 0.5 and the scale 0.525. After that the game runs at
    // full speed and gravity pulls on the bird while the player still aims.
    if (m_timeStopTimer >= m_timeStopMaxDuration) {
        const float p = (m_timeStopTimer - m_timeStopMaxDuration) / m_timeStopResumeDuration;
        if (p < 1.0f) {
            Time::SetTimeScale(0.05f + 0.95f * p);
            m_roskEffects->HideVortex();
        } else {
            Time::SetTimeScale(1.0f);
            m_bird->GetRigidbody2D()->SetGravityScale(1.0f);
        }
    }
    if (m_timeStopTimer >= m_autoReleaseTime) {
        ReleaseFromAim();
        // The release has already left the Aim state and built the final path, so the rest of the
        // aiming update must not run.
        return;
    }
    const Vec2 position = m_bird->GetRigidbody2D()->Position();
    if (m_isControllerAiming && m_controllerAiming) {
        m_laserTarget = m_controllerAiming->Tick(position);
    } else {
        // Smoothing has two stages: m_laserTarget follows the pointer, and m_aimTarget, from which
        // the dash direction is taken, follows m_laserTarget.
        m_laserTarget = AimSupport::FollowPointer(
            m_laserTarget, GetCursorWorldPosition(), m_touchAimSnapThreshold, m_touchAimLerpSensitivity);
    }
    m_aimTarget = AimSupport::FollowAimLine(m_aimTarget, m_laserTarget, m_aimLineLerpSpeed, realDelta);
    const Vec2 direction = AimDirection();
    // The path is cast again only when the direction changes, which spares the physics queries on
    // a steady aim. The highlights come from the same contacts and are renewed with them.
    if (!AimSupport::SameDirection(direction, m_lastSimulatedDirection)) {
        SimulateRoskDash(position, direction, m_maxDashes);
        UpdateHighlights();
        m_lastSimulatedDirection = direction;
    }
    // A quick tap releases before this threshold and so dashes without the preview flashing up.
    if (Time::UnscaledTime() - m_aimStartTime >= m_quickTapThreshold && m_roskEffects) {
        ShowPreview(position, direction);
    }
}

Vec2 PinkFlash::AimDirection() const
{
    return DirectionOf(m_aimTarget - m_bird->GetRigidbody2D()->Position());
}

void PinkFlash::ShowPreview(Vec2 position, Vec2 direction)
{
    RoskEffects::Ghosts ghosts;
    int counted = 0;
    // Holds the dashes already spent before each contact. Bounce blocks cost none: with two dashes
    // and the contacts bounce, wall, wall the entries are 0, 0 and 1.
    std::array<int, RoskEffects::GhostCount> countedBefore{};
    for (std::size_t k = 0; k < ghosts.size() && k < m_collisions.size(); ++k) {
        const RoskDashCollision& contact = m_collisions[k];
        // From the fourth ghost on there is neither a ricochet direction nor the static mark, so
        // the drawn line has at most three turns.
        ghosts[k] = {.position = contact.Point,
            .normal = contact.Normal,
            .incoming = contact.IncomingDirection,
            .ricochet = k < 3 ? std::optional(contact.ReflectedDirection) : std::nullopt,
            .isStatic = k < 3 && contact.IsStatic};
        countedBefore[k] = counted;
        if (!contact.PreventDecreasingDash && counted < m_maxDashes) {
            ++counted;
        }
    }
    // A third ghost only ricochets while dashes are left before it; a short path that used all of them ends there.
    ghosts[2].isStatic = ghosts[2].isStatic && countedBefore[2] < m_maxDashes;
    const std::size_t contacts = std::min(m_collisions.size(), ghosts.size());
    if ((contacts == 1 || contacts == 2) && counted >= m_maxDashes) {
        ghosts[contacts - 1].isStatic = false;
    }
    m_roskEffects->UpdateGhosts(ghosts);
    m_roskEffects->UpdateTrajectory(position, direction, ghosts);
}

void PinkFlash::SimulateRoskDash(Vec2 start, Vec2 direction, int maxDashes)
{
    // A negative count stands for the full number of dashes. With zero nothing is cast and the
    // path is a single straight leg.
    if (maxDashes < 0) {
        maxDashes = m_maxDashes;
    }
    m_collisions.clear();
    direction = DirectionOf(direction);
    Vec2 origin = start;
    int counted = 0;
    // Bounce blocks use up no dash, so two of them facing each other would reflect the path
    // forever without the limit on contacts.
    while (maxDashes > 0 && static_cast<int>(m_collisions.size()) < MaxPredictedContacts) {
        const std::vector<RaycastHit2D> hits
            = Physics2D::CircleCastAll(origin, m_birdRadius, direction, m_aimMaxRaycastDistance, m_dashLayerMask);
        // The first match is taken, which relies on the hits being ordered nearest first. The dot
        // product is 0 for a graze and -1 head-on, so below -0.2 means heading more than about
        // 11.5 degrees into the surface.
        const auto hit = std::ranges::find_if(hits, [&](const RaycastHit2D& h) {
            // A surface the bird already touches is passed over, unless the dash heads into it: a bird
            // lying against a wall must not dash through it.
            return h.collider && !h.collider->IsTrigger() && h.collider->GetGameObject() != GetGameObject()
                && (h.distance >= MinimumHitDistance || (h.distance > 0.0f && Dot(h.normal, direction) < -0.2f));
        });
        // A surface without a rigid body ends the prediction without becoming a contact, just like
        // open space.
        if (hit == hits.end() || !hit->collider->AttachedRigidbody()) {
            break;
        }
        Vec2 normal = hit->normal;
        // Normals on circles are rounded to the nearest multiple of CircleAngleStep, so small
        // changes of aim give the same ricochet. Were the step 10, a normal at 47 degrees would
        // give floor(52 / 10) * 10 = 50.
        if (hit->collider.As<CircleCollider2D>()) {
            const float angle
                = std::floor((AngleOf(normal) + CircleAngleStep / 2.0f) / CircleAngleStep) * CircleAngleStep;
            normal = Direction(angle);
        }
        // Point is where the bird's centre is at the touch, one radius out from the surface, so it
        // can serve directly as a position for the body.
        RoskDashCollision contact{
            .Point = hit->point + normal * m_birdRadius, .Normal = normal, .Collider = hit->collider};
        contact.IncomingDirection = DirectionOf(contact.Point - origin);
        const bool bounce = IsBounceBlock(*hit->collider);
        // IsStatic marks a contact from which the path goes on. With three dashes the first two
        // ordinary contacts ricochet, since 1 and 2 are below 3, and the third ends the path. A
        // bounce block always ricochets.
        if (counted + 1 < maxDashes || bounce) {
            contact.IsStatic = true;
            contact.PreventDecreasingDash = bounce;
            // Mirrors the direction about the normal: (0.6, -0.8) on a floor with normal (0, 1)
            // has a dot product of -0.8 and leaves as (0.6, 0.8).
            contact.ReflectedDirection
                = contact.IncomingDirection - 2.0f * Dot(normal, contact.IncomingDirection) * normal;
            counted += bounce ? 0 : 1;
            m_collisions.push_back(contact);
            origin = contact.Point;
            direction = contact.ReflectedDirection;
        } else {
            contact.ReflectedDirection = contact.IncomingDirection;
            m_collisions.push_back(contact);
            break;
        }
    }
    // A path cut short by the bound on reflections ends at its last contact.
    if (static_cast<int>(m_collisions.size()) >= MaxPredictedContacts) {
        m_collisions.back().IsStatic = false;
        m_collisions.back().ReflectedDirection = m_collisions.back().IncomingDirection;
    }

    m_dashingPath.clear();
    m_dashingPath.push_back(start);
    const std::size_t n = m_collisions.size();
    for (std::size_t k = 0; k < std::min(n, PathContacts); ++k) {
        m_dashingPath.push_back(m_collisions[k].Point);
    }
    // Without a final contact the path needs an open end. It runs straight for PathLength, either
    // from the start or from the last ricochet.
    if (n == 0) {
        m_dashingPath.push_back(start + direction * PathLength);
    } else if (n <= 3 && m_collisions.back().IsStatic) {
        m_dashingPath.push_back(m_collisions.back().Point + m_collisions.back().ReflectedDirection * PathLength);
    }
}

void PinkFlash::UpdateHighlights()
{
    std::vector<Ref<BlockObject>> targets;
    for (const RoskDashCollision& contact : m_collisions) {
        if (contact.Collider && IsHighlightable(*contact.Collider)) {
            targets.push_back(contact.Collider->GetComponent<BlockObject>());
        }
    }
    m_highlights.Update(targets, m_highlightEffect);
}

// Shared by release, cancel and destruction, so that each way out of aiming restores time and
// pausing and raises both end events.
void PinkFlash::SetAimingEnded()
{
    Time::SetTimeScale(1.0f);
    if (m_model) {
        m_model->SuppressPausing(false);
    }
    GameEvents::GamePlay::LaserAimingEnded.Raise();
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
}

void PinkFlash::ReleaseFromAim()
{
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    SetAimingEnded();
    AudioWrapper::Instance()->PostEventArgs(BirdEventAudioEventArgs("AbilityPinkFlash", "Rosk", GetGameObject()));

    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetGravityScale(0.0f);
    // The dash sets positions itself, so leftover velocity or gravity would pull the bird off its
    // path.
    body->SetLinearVelocity({});
    m_currentCollisionIndex = 0;
    m_trailStarted = false;
    m_currentState = State::Dash;
    m_dashCount = 0;
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
    // The path is cast afresh because the bird may have moved since the last preview, which was
    // renewed only when the direction changed.
    SimulateRoskDash(body->Position(), AimDirection(), m_maxDashes);
    m_highlights.Stop();
    m_bird->SetReticleAiming(false);
    m_bird->SetSpecialtyInAction(true);
    m_bird->SetAutoOrient(false);
    if (m_roskEffects) {
        m_roskEffects->HideGhosts();
        m_roskEffects->HideTrajectory();
    }
    InputManager::Instance()->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
    StartNextDash();
}

void PinkFlash::CancelAimMode()
{
    // The check makes this harmless in other states, so Clear and the collision handler can call
    // it without interrupting a dash under way.
    if (m_currentState != State::Aim) {
        return;
    }
    m_currentState = State::Inactive;
    SetAimingEnded();
    m_highlights.Stop();
    m_bird->GetRigidbody2D()->SetGravityScale(1.0f);
    m_bird->SetBirdRemoveTimeToDefault();
    m_bird->SetReticleAiming(false);
    m_bird->SetSpecialtyInAction(false);
    m_bird->SetAutoOrient(true);
    // A cancelled aim still uses up the ability.
    SetSpecialtyAvailable(false);
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    Destroy(std::exchange(m_laserTrail, nullptr));
    if (m_roskEffects) {
        m_roskEffects->HideGhosts();
        m_roskEffects->HideTrajectory();
    }
    InputManager::Instance()->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
}

void PinkFlash::Clear()
{
    SpecialtyBase::Clear();
    CancelAimMode();
}

void PinkFlash::OnCollisionEnter2D(const Collision2D& collision)
{
    // Once time runs again during aiming the bird can fall onto something, which ends the aim.
    // Landing on a bounce block does not.
    if (m_currentState == State::Aim && collision.collider && !IsBounceBlock(*collision.collider)) {
        CancelAimMode();
    }
}

void PinkFlash::OnDestroy()
{
    StopBeamCharge();
    Destroy(std::exchange(m_laserTrail, nullptr));
    // Find is used with a null check because the manager may already be gone when the bird is
    // destroyed.
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
    }
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->EndAiming();
    }
    // The time scale is global: if the bird vanished while aiming and this were left out, the
    // whole game would stay frozen.
    if (m_currentState == State::Aim) {
        Time::SetTimeScale(1.0f);
        if (m_model) {
            SetAimingEnded();
        }
    }
}

bool PinkFlash::OverrideLinearVelocity(Vec2& velocity) const
{
    if (m_currentState != State::Dash) {
        return false;
    }
    // The body's own velocity is kept at zero during a dash, so the nominal dash velocity is
    // reported in its place.
    velocity = m_dashingDirection * GetDashSpeed();
    return true;
}

void PinkFlash::StartNextDash()
{
    // A leg needs two points. From A, B, C the first call flies A to B and leaves B, C; the second
    // flies B to C and leaves C; a third would end the ability.
    if (m_dashingPath.size() < 2) {
        EndAbility();
        return;
    }
    m_dashStartPosition = m_dashingPath[0];
    m_holdPosition = m_dashingPath[1];
    m_dashDistance = Distance(m_dashStartPosition, m_holdPosition);
    m_dashingDirection = DirectionOf(m_holdPosition - m_dashStartPosition);
    m_dashTimer = 0.0f;
    m_dashDurationTimer = 0.0f;

    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetPosition(m_dashingPath[0]);
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity({});
    m_currentState = State::Dash;
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
    // The trail is set up on the first leg after a release. Later legs only restart its particles.
    if (!m_trailStarted) {
        m_trailStarted = true;
        m_bird->FeatherBuff(body->Position());
        if (!m_laserTrail) {
            m_laserTrail = Instantiate(m_effectTemplate);
            m_roskEffects = m_laserTrail->GetComponent<RoskEffects>();
        }
        if (m_roskEffects) {
            m_roskEffects->StartTrail(*m_bird, m_aimTarget);
        }
        if (m_trailEffect) {
            m_trailParticles = Instantiate(m_trailEffect, Pose(m_bird->GetTransform()->Position()));
            m_trailParticles->GetTransform()->SetParent(m_bird->GetTransform(), Keep::WorldPose);
        }
    } else if (m_trailParticles) {
        if (const Ref<ParticleSystem> system = m_trailParticles->GetComponentInChildren<ParticleSystem>()) {
            system->Play();
        }
    }
    m_dashingPath.erase(m_dashingPath.begin());
}

void PinkFlash::OnPhysicsStep(float step, GameModelTarnwick&)
{
    if (m_abilityEnded || !m_bird) {
        return;
    }
    if (m_currentState == State::Hold) {
        // Repeated on every step, because a push from another body would otherwise shift the bird
        // during the hold.
        const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
        body->SetGravityScale(0.0f);
        body->SetLinearVelocity({});
        body->SetAngularVelocity(0.0f);
        return;
    }
    if (m_currentState == State::Dash) {
        StepDash(step);
    }
    if (m_trailParticles && !m_bird->SpecialtyInAction()) {
        if (const Ref<ParticleSystem> system = m_trailParticles->GetComponentInChildren<ParticleSystem>()) {
            system->Stop();
        }
    }
}

bool PinkFlash::IsContactConfirmed(const RoskDashCollision& contact) const
{
    // m_holdPosition is the bird's centre, so at a touch the collider lies one radius away. With a
    // radius of 0.5 the contact holds up to a distance of 0.6; beyond that the block has moved.
    return contact.Collider
        && Distance(contact.Collider->ClosestPoint(m_holdPosition), m_holdPosition) <= m_birdRadius + ContactTolerance;
}

void PinkFlash::StepDash(float step)
{
    m_dashDurationTimer += step;
    // Ends a leg that takes too long, whatever progress it has made.
    if (m_dashDurationTimer >= m_maxDashDuration) {
        EndAbility();
        return;
    }
    // m_dashTimer is the share of the leg covered, not seconds: at speed 30 over 6 units a step of
    // 0.02 adds 0.1, so the leg takes ten steps. A leg of no length counts as done, which avoids
    // dividing by zero.
    m_dashTimer = m_dashDistance > 0.0f ? std::min(1.0f, m_dashTimer + GetDashSpeed() / m_dashDistance * step) : 1.0f;
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetPosition(m_dashStartPosition + (m_holdPosition - m_dashStartPosition) * m_dashTimer);
    FaceLeg(m_dashingDirection);
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity({});
    if (m_dashTimer < 1.0f) {
        return;
    }
    const int i = m_currentCollisionIndex;
    const int n = static_cast<int>(m_collisions.size());
    if (i < n) {
        const RoskDashCollision& contact = m_collisions[i];
        if (!IsContactConfirmed(contact)) {
            // The block was pushed away or is gone: go on from here with the dashes left.
            const float legTime = m_dashDurationTimer;
            // This call rebuilds m_collisions, so contact, a reference into it, must not be read
            // afterwards. The index restarts at zero for the new list.
            SimulateRoskDash(m_holdPosition, m_dashingDirection, m_maxDashes - m_dashCount);
            m_currentCollisionIndex = 0;
            StartNextDash();
            // StartNextDash has reset the timer. Putting the old value back keeps the time limit
            // running across new plans, so a series of missing blocks cannot prolong the dash
            // without end.
            m_dashDurationTimer = legTime;
            return;
        }
        m_dashCount += contact.PreventDecreasingDash ? 0 : 1;
    } else {
        // The leg ended in the open, past the last predicted contact, and costs a dash like any
        // other.
        ++m_dashCount;
    }
    m_currentCollisionIndex = i + 1;
    // A pause makes sense only if a dash is left and the path still has a leg to fly.
    if (m_dashCount < m_maxDashes && m_dashingPath.size() >= 2) {
        EnterHoldState();
    } else {
        // EnterHoldState sets off the burst at the contacts in between; the last contact never
        // holds, so its burst is set off here.
        if (i < n) {
            TriggerRicochetExplosion(m_collisions[i].Point);
        }
        EndAbility();
    }
}

void PinkFlash::FaceLeg(Vec2 direction)
{
    const Ref<Transform> transform = m_bird->GetTransform();
    Vec3 scale = transform->LocalScale();
    // The absolute value keeps the size, and the sign alone decides the mirroring.
    scale.x = std::abs(scale.x) * (direction.x < 0.0f ? -1.0f : 1.0f);
    transform->SetLocalScale(scale);
    // A mirrored sprite already faces left, so half a turn is added: a leg straight to the left
    // has the angle 180, which becomes 360 and leaves the bird upright.
    m_bird->GetRigidbody2D()->SetRotation(AngleOf(direction) + (scale.x < 0.0f ? 180.0f : 0.0f));
}

void PinkFlash::EnterHoldState()
{
    m_currentState = State::Hold;
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetPosition(m_holdPosition);
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity({});
    body->SetAngularVelocity(0.0f);
    m_holdTimer = m_holdDuration;
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::Sprite);

    // StepDash has already moved the index on, so the contact just reached is one before it.
    const int index = m_currentCollisionIndex - 1;
    if (index >= 0 && index < static_cast<int>(m_collisions.size())) {
        const RoskDashCollision contact = m_collisions[index];
        TriggerRicochetExplosion(contact.Point);
        Ref<Collider2D> collider = contact.Collider;
        // The burst above may have destroyed or deactivated the block that was hit. The kick and
        // the damage then go to whatever collider now overlaps the contact point, if there is one.
        if (!collider || !collider->GetGameObject()->ActiveInHierarchy()) {
            const std::vector<Ref<Collider2D>> near
                = Physics2D::OverlapCircleAll(contact.Point, m_birdRadius, m_dashLayerMask);
            collider = near.empty() ? nullptr : near.front();
        }
        const Ref<Rigidbody2D> other = collider ? collider->AttachedRigidbody() : nullptr;
        // Static bodies get neither the kick nor the special reactions, but the contact damage
        // below can still reach them.
        if (other && other->IsDynamic()) {
            other->AddForceAtPosition(
                contact.IncomingDirection * m_kickImpulseForce, contact.Point, ForceMode2D::Impulse);
            BreakBlockJoints(collider);
            HitGoldenFlower(collider);
            HitHeliPig(collider, contact.IncomingDirection);
        }
        // A bounce block costs no dash and takes no damage either.
        if (collider && !contact.PreventDecreasingDash) {
            AddDashContactDamage(collider);
        }
    }
    if (const Ref<CameraShaker> shaker = CameraShaker::Instance()) {
        shaker->SetShake(GetGameObject(), true, Clamp(m_bird->Density() / m_shakeDivider, 0.0f, m_maximumShake),
            m_shakeDuration, true);
    }
    // The path now begins at the hold point, so entry 1 is the next target, and the bird turns
    // towards it while it waits.
    if (m_dashingPath.size() >= 2) {
        FaceLeg(DirectionOf(m_dashingPath[1] - body->Position()));
    }
}

void PinkFlash::EndAbility()
{
    // The last contact passed, if any. It counts as an impact only while its collider is still at
    // the hold position.
    const int index = m_currentCollisionIndex - 1;
    bool endedOnContact = false;
    if (index >= 0 && index < static_cast<int>(m_collisions.size()) && IsContactConfirmed(m_collisions[index])) {
        const Ref<Collider2D> collider = m_collisions[index].Collider;
        BreakBlockJoints(collider);
        HitGoldenFlower(collider);
        HitHeliPig(collider, m_dashingDirection);
        endedOnContact = true;
    }
    m_bird->GetBirdAnimator()->ChangeSprite(endedOnContact ? BirdSprites::SpriteCollision : BirdSprites::Sprite);
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetGravityScale(1.0f);
    // After an impact the bird goes on at the separate end speed; without one it keeps the dash
    // speed, in the direction of the last leg.
    body->SetLinearVelocity(m_dashingDirection * (endedOnContact ? m_dashEndSpeedWorld : GetDashSpeed()));
    Time::SetTimeScale(1.0f);
    m_bird->SetSpecialtyInAction(false);
    m_bird->SetAutoOrient(true);
    // Checked first in OnPhysicsStep, so from now on neither the hold nor the dash can take over
    // the body again.
    m_abilityEnded = true;
    m_currentState = State::Inactive;
    m_bird->SetBirdRemoveTimeToDefault();
    m_bird->SetBirdRemoveTimer(std::nullopt);
    if (m_roskEffects) {
        m_roskEffects->StopTrail();
    }
    if (m_trailParticles) {
        if (const Ref<ParticleSystem> system = m_trailParticles->GetComponentInChildren<ParticleSystem>()) {
            system->Stop();
        }
    }
    StopBeamCharge();
}

void PinkFlash::TriggerRicochetExplosion(Vec2 point)
{
    ExplosiveSpawner::TriggerChargedBurst(
        *m_model, m_dashChargedElement, point, m_iceFreezeRadius, m_fireBlast, m_gravityBurst);
}

void PinkFlash::BreakBlockJoints(Ref<Collider2D> collider)
{
    const Ref<BlockObject> block = collider ? collider->GetComponent<BlockObject>() : nullptr;
    const Ref<Rigidbody2D> body = block ? collider->AttachedRigidbody() : nullptr;
    if (!body || body->BodyType() == RigidbodyType2D::Static) {
        return;
    }
    // A copy, since the loop erases entries from the lists of both blocks, this block's own
    // included, which would invalidate an iteration over the live list.
    const std::vector<BlockObject::JointConnection> connections = block->JointConnections();
    for (const BlockObject::JointConnection& connection : connections) {
        // Only joints expressly marked unbreakable stay; one without a definition is broken too.
        if (connection.JointDefinition && !connection.JointDefinition->breakable) {
            continue;
        }
        // Both blocks forget the connection before the joint is destroyed, so neither list keeps
        // an entry for a dead joint.
        for (const Ref<BlockObject>& end : {connection.Block1, connection.Block2}) {
            if (end) {
                std::erase(end->JointConnections(), connection);
            }
        }
        Destroy(connection.Joint);
    }
}

void PinkFlash::HitGoldenFlower(Ref<Collider2D> collider) const
{
    if (const Ref<GoldenFlower> flower = collider ? collider->GetComponent<GoldenFlower>() : nullptr) {
        flower->OnHitByPinkFlash(GetDashSpeed());
    }
}

void PinkFlash::HitHeliPig(Ref<Collider2D> collider, Vec2 direction)
{
    const Ref<BlockObject> block = collider ? collider->GetComponent<BlockObject>() : nullptr;
    const Ref<RoskHeliPig> pig
        = block && block->BlockId() == RoskHeliPig::BlockId ? block->GetComponent<RoskHeliPig>() : nullptr;
    if (pig) {
        pig->OnHitByRoskDash(direction);
    }
}

void PinkFlash::AddDashContactDamage(Ref<Collider2D> collider) const
{
    if (const Ref<BlockObject> block = collider->GetComponent<BlockObject>()) {
        // Defence lowers the damage but never below zero: 10 against a defence of 4 gives 6,
        // against 12 gives 0. The block is told of the hit even then.
        block->OnHit(std::max(0.0f, m_dashContactDamage - block->Defence()));
    }
}

void PinkFlash::StartBeamCharge(BeamChargeElement element)
{
    // A bird whose ability is spent and no longer running takes no charge. One that is aiming or
    // dashing still does, although its ability may already count as used.
    if (!SpecialtyAvailable() && m_currentState == State::Inactive) {
        return;
    }
    ApplyBeamCharge(element, m_iceBeamChargeEffect, m_fireBeamChargeEffect, m_gravityBeamChargeEffect, *m_bird);
    // Activate took its copy of the element at the press, so a charge that arrives later has to be
    // written here to affect the bursts still to come.
    if (m_currentState != State::Inactive) {
        m_dashChargedElement = element;
    }
}

void PinkFlash::DiscardBeamCharge()
{
    // While the ability is active the request is ignored, so the charge lasts through the dash
    // until EndAbility stops it.
    if (!IsActive()) {
        SpecialtyBase::DiscardBeamCharge();
    }
}

} // namespace tarnwick
