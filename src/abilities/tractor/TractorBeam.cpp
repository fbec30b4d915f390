/*
 * Fires a ray from the bird and, where it meets a block, pulls the bird towards that block and the
 * blocks around it towards the bird. ActivateLaser makes the ray as a block of the level;
 * TractorBeamRayTrigger moves it and reports the first valid block to OnRayHit, which gathers the
 * blocks in the power circle and makes a line for each hit. OnPhysicsStep then applies the forces
 * until the timer runs out, the bird stops flying, the target is gone or a second tap ends it
 * through FinishPower.
 */
#include "abilities/tractor/TractorBeam.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/BeamTrails.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {
namespace {

// Both the key under which the factory makes the ray and the name of the object.
constexpr std::string_view RayId = "TRACTORBEAM_RAY";
/// How far ahead the ray looks each step, in units.
constexpr float RayReach = 1.0f;

// Shared by all tractor birds of an engine and handed to the base class through AimQueueOfClass.
EngineLocal<TargetedAbility::Queue> aimQueue;
EngineLocal<TractorBeam::ActivatedCallback> activatedCallback;

} // namespace

REGISTER_COMPONENT(TractorBeam);
REGISTER_COMPONENT(TractorBeamRayTrigger);
REGISTER_COMPONENT(TractorLineCopy);

// Raised when a ray has grabbed at least one block, with the grabbed blocks. The list is filled by
// collider, so a block with two colliders stands in it twice.
TractorBeam::ActivatedCallback& TractorBeam::TractorBeamActivatedCallback()
{
    return *activatedCallback;
}

void TractorBeam::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_rayTimer", m_rayTimer);
    fields.Add("m_blockPullMagnitude", m_blockPullMagnitude);
    fields.Add("m_birdPullMagnitude", m_birdPullMagnitude);
    fields.Add("m_powerRadius", m_powerRadius);
    fields.Add("m_trailTemplate", m_trailTemplate);
    fields.Add("m_trailEffect", m_trailEffect);
}

TargetedAbility::Queue& TractorBeam::AimQueueOfClass() const
{
    return *aimQueue;
}

void TractorBeam::Start()
{
    TargetedAbility::Start();
    m_birdRb = GetComponent<Rigidbody2D>();
    m_lineTemplate = GetComponentInChildren<LineRenderer>(Inactive::Include);
}

bool TractorBeam::IsValidTarget(const Collider2D& collider)
{
    return !collider.IsTrigger() && collider.GetComponent<BlockObject>();
}

// The first call only marks the ability as used and returns false. A later one ends the pull,
// withdraws the ability and returns true.
bool TractorBeam::PreActivate(GameModelTarnwick&)
{
    if (m_activated) {
        FinishPower();
        SetSpecialtyAvailable(false);
        return true;
    }
    m_activated = true;
    return false;
}

void TractorBeam::ActivateLaser(GameModelTarnwick& model, Vec2 target)
{
    PlaySound(m_bird->GetSoundId());
    // Keeps the ability available after the shot, for the second tap that PreActivate takes as the
    // end of the pull.
    SetSpecialtyAvailable(true);
    m_triggerActivation = true;
    m_laserTarget = target;
    const Vec2 direction = AimSupport::DirectionOf(target - m_birdRb->Position());
    if (const Ref<GameObject> ray = BlockFactory::Instance()->CreateDynamicObject(RayId)) {
        // Starts ahead of the bird's centre, along the shot.
        ray->GetTransform()->SetPosition(m_birdRb->Position() + direction);
        ray->SetName(RayId);
        const Ref<BlockObject> block = ray->GetComponent<BlockObject>();
        if (block) {
            // Registered as a block of the level, which is why OnRayHit has to remove it again.
            model.LevelManager().AddBlock(block);
        }
        if (const Ref<TractorBeamRayTrigger> trigger = ray->GetComponent<TractorBeamRayTrigger>()) {
            trigger->Move(direction, [this](Ref<Rigidbody2D> body, Vec2 point, Ref<BlockObject> rayBlock) {
                OnRayHit(body, point, rayBlock);
            });
        }
    }
    if (const Ref<BeamTrail> trail = EnsureTrail()) {
        if (const Ref<TractorBeamTrail> tractor = trail.As<TractorBeamTrail>()) {
            tractor->Initialize(*m_bird, target);
        }
    }
    FinishFiring(model, target);
}

// Only a bird that is still flying begins to pull. If it has landed while the ray was under way,
// the ray just shows its own particles at the hit. Either way the ray is then taken out of the
// level and switched off.
void TractorBeam::OnRayHit(Ref<Rigidbody2D> body, Vec2 point, Ref<BlockObject> ray)
{
    if (!body || !m_bird) {
        return;
    }
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    if (m_bird->IsFlying()) {
        m_hitPoint = point;
        m_targetAcquired = true;
        m_targetRb = body;
        m_bird->SetSpecialtyInAction(true);
        m_bird->SetAutoOrient(false);
        const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
        if (definition && !definition->Particles().empty()) {
            // Fits the bubble to the grab circle: a power radius twice the reference radius
            // doubles its size.
            const float scale = m_powerRadius / m_bubbleReferenceRadius;
            EffectFactory::Instance()->GenerateParticleEffectSingleInstance(definition->Particles().back(), point,
                {.particleAmounts = Vec2(1.0f, 1.0f), .useDelayHelper = true, .scale = Vec2(scale)});
        }
        std::vector<Ref<Collider2D>> grabbed = Physics2D::OverlapCircleAll(point, m_powerRadius);
        std::erase_if(grabbed, [](const Ref<Collider2D>& collider) { return !collider || !IsValidTarget(*collider); });
        if (!grabbed.empty()) {
            if (m_trailEffect) {
                m_trailParticles = m_bird->AddExtraFlightParticle(m_trailEffect);
            }
            if (const Ref<TrailParticles> trail = m_bird->GetBirdAnimator()->GetTrailParticles()) {
                trail->EmitBigPuff();
            }
            std::vector<Ref<BlockObject>> blocks;
            for (const Ref<Collider2D>& collider : grabbed) {
                m_hitResults.push_back(ComposeHit(*collider));
                if (const Ref<BlockObject> block = collider->GetComponent<BlockObject>()) {
                    blocks.push_back(block);
                    // Frees the block from its breakable joints, so that the pull can move it
                    // apart from what it was joined to.
                    block->RemoveBreakableJoints();
                }
            }
            // Made after the hits are complete, one line for each, since OnPhysicsStep pairs the
            // two lists by index.
            InstantiateLines(static_cast<int>(m_hitResults.size()));
            TractorBeamActivatedCallback().Raise(blocks);
        }
    } else if (const Ref<BlockDefinition> rayDefinition = ray ? ray->GetComponent<BlockDefinition>() : nullptr) {
        for (const Ref<GameObject>& particle : rayDefinition->Particles()) {
            if (particle) {
                EffectFactory::Instance()->GenerateParticleEffectNewInstance(particle, point);
            }
        }
    }
    if (ray) {
        if (model) {
            model->LevelManager().RemoveBlock(ray);
        }
        ray->GetGameObject()->SetActive(false);
    }
}

// A movable body is held at its position, anything else at the collider's point nearest to the
// hit. The point is stored in the block's own space, so the end of the line follows when the block
// moves or turns.
TractorBeam::HitResult TractorBeam::ComposeHit(const Collider2D& collider) const
{
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    const Ref<Transform> root = collider.GetTransform();
    const Vec2 attach = body && !body->IsStatic() ? body->Position() : collider.ClosestPoint(m_hitPoint);
    return {root, body, root->InverseTransformPoint(Vec3(attach, 0.0f))};
}

// The copies are active but their renderers stay off until OnPhysicsStep has given them positions;
// otherwise they would show the template's points for a moment. Without a template the pull works
// with no lines.
void TractorBeam::InstantiateLines(int count)
{
    if (!m_lineTemplate) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Ref<LineRenderer> line = Instantiate(m_lineTemplate, m_lineTemplate->GetTransform()->Parent());
        line->GetGameObject()->SetName(fmt::format("line {}", i));
        line->SetEnabled(false);
        line->GetGameObject()->SetActive(true);
        m_lines.push_back(line);
    }
}

void TractorBeam::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (!m_targetAcquired || !m_bird) {
        return;
    }
    // FinishPower sets the timer to zero, so later steps end here too and it has to bear being
    // repeated. For the same reason a second tap before the ray lands lets the hit register but
    // ends the pull on the next step.
    if (m_bird->BirdState() != IBird::State::CFlying || m_rayTimer <= 0.0f || !m_targetRb) {
        FinishPower();
        return;
    }
    // By the model's step, so that a play and its replay pull alike at any frame rate.
    m_rayTimer -= step;
    const Vec2 birdPosition = m_birdRb->Position();
    const Vec2 to = AimSupport::DirectionOf(m_targetRb->Position() - birdPosition);
    // A plain force, not scaled by mass as the one in Pull is.
    m_birdRb->AddForce(to * m_birdPullMagnitude);
    // The angle runs clockwise from up, and 90 minus it gives the usual one, counterclockwise from
    // the right. For a target straight left it is -90, then 270, and the rotation becomes -180; a
    // mirrored bird loses another 180 and stands upright at -360.
    float clockwise = std::atan2(to.x, to.y) * Rad2Deg;
    clockwise += clockwise < 0.0f ? 360.0f : 0.0f;
    m_bird->SetBirdRotation(90.0f - clockwise - (m_bird->BirdMirrored() ? 180.0f : 0.0f));
    for (std::size_t i = 0; i < m_hitResults.size(); ++i) {
        const HitResult& hit = m_hitResults[i];
        // A block that was destroyed or switched off during the pull is no longer pulled, and its
        // line goes dark.
        const bool active = hit.Root && hit.Root->GetGameObject()->ActiveInHierarchy();
        if (active && hit.Body) {
            Pull(*hit.Body);
        }
        // There may be fewer lines than hits, or none without a template.
        if (i < m_lines.size()) {
            if (active) {
                m_lines[i]->SetPositions(
                    std::array{birdPosition, Vec2(hit.Root->TransformPoint(Vec3(hit.Attach, 0.0f)))});
            }
            m_lines[i]->SetEnabled(active);
        }
    }
}

// Mass and step cancel out: a force of magnitude * mass / step, applied for one step, changes the
// speed by the magnitude itself. Light and heavy blocks therefore gather speed alike, other forces
// aside.
void TractorBeam::Pull(Rigidbody2D& body)
{
    const Vec2 direction = AimSupport::DirectionOf(m_birdRb->Position() - body.Position());
    body.AddForce(direction * m_blockPullMagnitude * body.Mass() / Time::FixedDeltaTime);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/SpaceRosk/TractorBeamPull", GetGameObject());
}

// Can run before a ray has hit, when there are no lines or particles yet, hence the checks. Lines
// and trail are hidden rather than destroyed, and the particle system stops emitting.
void TractorBeam::FinishPower()
{
    m_rayTimer = 0.0f;
    m_triggerActivation = false;
    if (m_bird) {
        m_bird->SetSpecialtyInAction(false);
        m_bird->SetAutoOrient(true);
    }
    for (const Ref<LineRenderer>& line : m_lines) {
        if (line) {
            line->SetEnabled(false);
        }
    }
    if (m_laserTrail) {
        m_laserTrail->SetActive(false);
    }
    if (const Ref<ParticleSystem> system
        = m_trailParticles ? m_trailParticles->GetComponentInChildren<ParticleSystem>() : nullptr) {
        system->Stop();
    }
}

// The ray stands still until this has been called. The flag is set last, once direction, callback
// and body are in place.
void TractorBeamRayTrigger::Move(Vec2 direction, Callback callback)
{
    m_direction = direction;
    m_rayTriggerCallback = std::move(callback);
    m_rb2d = GetComponent<Rigidbody2D>();
    m_initialized = true;
}

// Moves first and then looks ahead from the new place, so a block is reported up to one unit
// before the ray's centre reaches it.
void TractorBeamRayTrigger::OnPhysicsStep(float step, GameModelTarnwick&)
{
    if (!m_initialized) {
        return;
    }
    GetTransform()->Translate(m_direction * MovementSpeed * step);
    const Vec2 position = GetTransform()->Position2D();
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(position, m_direction, RayReach)) {
        // The ray is a block itself and could pass as a valid target, so its own object is left
        // out.
        if (hit.collider && TractorBeam::IsValidTarget(*hit.collider)
            && hit.collider->GetGameObject() != GetGameObject()) {
            // Copied, since the callback ends this ray.
            const Callback callback = m_rayTriggerCallback;
            callback(hit.rigidbody, hit.point, GetComponent<BlockObject>());
            return;
        }
    }
}

void TractorLineCopy::Describe(Fields& fields)
{
    fields.Add("m_Parent", m_parent);
}

void TractorLineCopy::Start()
{
    m_line = GetComponent<LineRenderer>();
}

// Copies after the frame's regular updates, so that it takes over the parent's state of the same
// frame. While the parent is off, its points are not copied.
void TractorLineCopy::LateUpdate()
{
    if (!m_parent || !m_line) {
        return;
    }
    m_line->SetEnabled(m_parent->Enabled());
    if (m_parent->Enabled()) {
        m_line->SetPositions(std::span<const Vec3>(m_parent->Positions()));
    }
}

} // namespace tarnwick
