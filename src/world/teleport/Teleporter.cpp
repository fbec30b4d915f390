/*
 * Lets a block escape a threat by trading places with a pig, driven by OnPhysicsStep. A threat
 * marks the escape as used and pending; once no dash is active, StartTeleport picks a target,
 * freezes both blocks and saves their states. UpdateTransit then moves the trail until the time is
 * up, and CompleteTransit releases each block with the other's state. If the transit is cut short,
 * AbortTransit gives each its own state back. Both paths finish in EndTransit.
 */
#include "world/teleport/Teleporter.h"

#include "abilities/teledash/Teledash.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/joints/JointManager.h"
#include "model/level/LevelDataJoint.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float TrailLinger = 0.1f;

} // namespace

REGISTER_COMPONENT(Teleporter);

void Teleporter::Describe(Fields& fields)
{
    fields.Add("m_birdThreatRadius", m_birdThreatRadius);
    fields.Add("m_objectThreatRadius", m_objectThreatRadius);
    fields.Add("m_threatSpeed", m_threatSpeed);
    fields.Add("m_minTargetDistance", m_minTargetDistance);
    fields.Add("m_maxTargetSpeed", m_maxTargetSpeed);
    fields.Add("m_secondsPerUnit", m_secondsPerUnit);
    fields.Add("m_minTransitTime", m_minTransitTime);
    fields.Add("m_maxTransitTime", m_maxTransitTime);
    fields.Add("m_smokeEffect", m_smokeEffect);
    fields.Add("m_trailEffect", m_trailEffect);
    // The two threat circles are drawn only by an editor, which this game has not.
}

void Teleporter::OnLevelReady(GameModelTarnwick& model)
{
    Initialize(model);
}

void Teleporter::Initialize(GameModelTarnwick& model)
{
    m_model = &model;
    m_block = GetComponent<BlockObject>();
    // Initialize can run more than once, so the old subscription is removed first to leave just
    // one.
    GameEvents::GamePlay::BirdLaunched.RemoveAll(this);
    GameEvents::GamePlay::BirdLaunched.Add(this, &Teleporter::OnBirdLaunched);
}

void Teleporter::OnBirdLaunched(Ref<IBird>)
{
    // Allows a new escape for this bird. A pending one is left as it is and still goes ahead.
    m_hasTeleported = false;
}

void Teleporter::OnPhysicsStep(float dt, GameModelTarnwick& model)
{
    // Covers a physics step that arrives before OnLevelReady; the checks below need m_model.
    if (!m_model) {
        Initialize(model);
    }
    if (!m_block || m_block->IsDestroyed()) {
        return;
    }
    // Comes before the test for an active object, so a swap under way still advances if the object
    // is turned off.
    if (m_inTransit) {
        UpdateTransit(dt);
        return;
    }
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    if (!m_hasTeleported && IsThreatened()) {
        // Set when the threat is seen, not when the swap succeeds: if no target is found, the
        // chance is gone until the next launch.
        m_hasTeleported = true;
        m_pending = true;
    }
    // The pending flag outlives the threat, so after a dash ends the block still teleports even if
    // nothing is near any more.
    if (m_pending && !IsDashActive()) {
        m_pending = false;
        StartTeleport();
    }
}

bool Teleporter::IsDashActive() const
{
    return std::ranges::any_of(m_model->Vudid(), [](const Ref<Bird>& bird) {
        const Ref<Teledash> dash = bird ? bird->GetComponent<Teledash>() : nullptr;
        return dash && dash->IsAbilityActive();
    });
}

bool Teleporter::IsThreatened()
{
    const Ref<Rigidbody2D> body = m_block->Body();
    if (!body) {
        return false;
    }
    const Vec2 position = body->Position();
    for (const Ref<Bird>& bird : m_model->Vudid()) {
        // An empty handle counts as idle, which fails the state test before the bird's transform
        // is used.
        const IBird::State state = bird ? bird->BirdState() : IBird::State::AIdle;
        if ((state == IBird::State::CFlying || state == IBird::State::DCollided)
            && Distance(bird->GetTransform()->Position2D(), position) <= m_birdThreatRadius) {
            return true;
        }
    }
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircleAll(position, m_objectThreatRadius)) {
        const Ref<Rigidbody2D> other = collider ? collider->AttachedRigidbody() : nullptr;
        // Only speed counts, not direction, so something fast that is moving away is a threat too.
        // A speed of exactly m_threatSpeed is not.
        if (!other || other == body || Length(other->LinearVelocity()) <= m_threatSpeed) {
            continue;
        }
        const Ref<BlockObject> block = other->GetComponent<BlockObject>();
        // A body without a BlockObject counts as a threat; blocks that are destroyed or in the
        // middle of a teleport do not.
        if (!block || !(block->IsDestroyed() || block->IsTeleporting())) {
            return true;
        }
    }
    return false;
}

// Refuses blocks with ropes, destroyable children, or joints that destroy or belong to a rope.
// StartTeleport asks this of the block itself and FindTarget of each pig, since both sides have
// their joints swapped.
bool Teleporter::CanSwapJoints(BlockObject& block)
{
    if (!block.RopeConnections().empty() || !block.DestroyableChildren().empty()) {
        return false;
    }
    return std::ranges::none_of(block.JointConnections(), [](const BlockObject::JointConnection& connection) {
        const auto& joint = connection.JointDefinition;
        return joint && (joint->type == JointType::Destroy || joint->type == JointType::Rope || joint->destroyChild);
    });
}

// Gathers living pigs with a dynamic body that are slow enough and far enough away, then picks one
// at random. Pigs with a Teleporter of their own are left out, so two teleporters never choose
// each other.
Ref<BlockObject> Teleporter::FindTarget()
{
    const Vec2 position = m_block->Body()->Position();
    std::vector<Ref<BlockObject>> candidates;
    for (const Ref<BlockObject>& pig : m_model->LevelManager().Pigs()) {
        const Ref<Rigidbody2D> body = pig ? pig->Body() : nullptr;
        if (pig && pig != m_block && pig->IsAlive() && !pig->IsDestroyed() && !pig->IsTeleporting()
            && !pig->GetComponent<Teleporter>() && body && body->IsDynamic() && CanSwapJoints(*pig)
            && Length(body->LinearVelocity()) < m_maxTargetSpeed
            && Distance(body->Position(), position) > m_minTargetDistance) {
            candidates.push_back(pig);
        }
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

Teleporter::BodyState Teleporter::Freeze(BlockObject& block)
{
    const Ref<Rigidbody2D> body = block.Body();
    // Read before the velocities and layer are changed below, as this is the only record from
    // which Release can restore them.
    const BodyState state{body->Position(), body->Rotation(), body->LinearVelocity(), body->AngularVelocity(),
        block.GetGameObject()->Layer()};
    body->SetLinearVelocity({});
    body->SetAngularVelocity(0.0f);
    block.GetGameObject()->SetLayer(Layers::NameToLayer("NonColliding"));
    // While this is set, other teleporters neither treat the block as a threat nor choose it as a
    // target.
    block.SetIsTeleporting(true);
    return state;
}

// Undoes Freeze with whichever state it is given: the block's own state puts it back, the other
// block's state moves it there.
void Teleporter::Release(BlockObject& block, const BodyState& state)
{
    block.GetGameObject()->SetLayer(state.Layer);
    const Ref<Rigidbody2D> body = block.Body();
    body->SetPosition(state.Position);
    body->SetRotation(state.Angle);
    // Body and transform are both written so that they agree on the new pose at once.
    block.GetTransform()->SetPositionAndAngle(state.Position, state.Angle);
    body->SetLinearVelocity(state.Velocity);
    body->SetAngularVelocity(state.AngularVelocity);
    block.SetPreviousVelocity(state.Velocity);
    block.SetIsTeleporting(false);
}

void Teleporter::StartTeleport()
{
    // Both ways out come before anything is frozen or hidden, so a failed attempt leaves nothing
    // to undo.
    if (!CanSwapJoints(*m_block)) {
        return;
    }
    const Ref<BlockObject> target = FindTarget();
    if (!target) {
        return;
    }
    m_other = target;
    m_selfState = Freeze(*m_block);
    m_otherState = Freeze(*target);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        // Only renderers that were on are recorded, so parts already hidden stay hidden
        // afterwards. The target's renderers are not touched.
        if (renderer->Enabled()) {
            renderer->SetEnabled(false);
            m_hiddenRenderers.push_back(renderer);
        }
    }
    Smoke(m_selfState.Position);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/NinjaTeleport", GetGameObject());
    m_transitTime = 0.0f;
    // With the default values, 20 units take 0.2 s, 5 units are raised from 0.05 to 0.1 s, and 40
    // units are cut from 0.4 to 0.25 s.
    m_transitDuration = Clamp(
        Distance(m_selfState.Position, m_otherState.Position) * m_secondsPerUnit, m_minTransitTime, m_maxTransitTime);
    m_inTransit = true;
    if (m_trailEffect) {
        m_trail = Instantiate(m_trailEffect, Pose(m_selfState.Position));
    }
}

void Teleporter::UpdateTransit(float dt)
{
    // If the target dies on the way, the block reappears where it started and dies too. The abort
    // comes first so that the hit finds it released, not frozen.
    if (!m_other || !m_other->IsAlive() || m_other->IsDestroyed()) {
        AbortTransit(false);
        HitToDeath(*m_block);
        return;
    }
    m_transitTime += dt;
    if (m_trail) {
        // The lower bound avoids dividing by zero when the duration is 0, and the clamp stops the
        // trail at the target's place on the last step.
        const float share = Clamp01(m_transitTime / std::max(m_transitDuration, 0.0001f));
        m_trail->GetTransform()->SetPosition(Lerp(m_selfState.Position, m_otherState.Position, share));
    }
    if (m_transitTime >= m_transitDuration) {
        CompleteTransit();
    }
}

void Teleporter::CompleteTransit()
{
    Smoke(m_selfState.Position);
    Smoke(m_otherState.Position);
    // Crossing the saved states makes the swap: each block takes the other's position, angle and
    // velocities.
    Release(*m_other, m_selfState);
    Release(*m_block, m_otherState);
    ShowHiddenRenderers();
    // Must come before EndTransit, which clears m_other.
    m_model->JointManager().SwapJoints(m_block, m_other);
    EndTransit();
}

void Teleporter::AbortTransit(bool destroyTarget)
{
    if (m_other) {
        Release(*m_other, m_otherState);
    }
    Release(*m_block, m_selfState);
    ShowHiddenRenderers();
    // Held locally because EndTransit clears m_other. The hit waits until the transit is over, so
    // whatever it sets off finds m_inTransit false.
    const Ref<BlockObject> target = m_other;
    EndTransit();
    if (destroyTarget && target && target->IsAlive() && !target->IsDestroyed()) {
        HitToDeath(*target);
    }
}

void Teleporter::EndTransit()
{
    m_inTransit = false;
    m_other = nullptr;
    if (!m_trail) {
        return;
    }
    float linger = 0.0f;
    // Emission stops but living particles may fade out. With lifetimes of 0.5 and 0.8 s the trail
    // is removed after 0.9 s. Children are not stopped along with their parent because the loop
    // visits them itself.
    for (const Ref<ParticleSystem>& system : m_trail->GetComponentsInChildren<ParticleSystem>()) {
        system->Stop(ParticleStop::StopEmitting, WithChildren::No);
        linger = std::max(linger, system->main.startLifetime.Constant());
    }
    // The exchange empties m_trail, so OnDestroy does not cut the fading trail short.
    Destroy(std::exchange(m_trail, nullptr), linger + TrailLinger);
}

void Teleporter::ShowHiddenRenderers()
{
    // Empties the list as it goes, ready for the next teleport; a renderer destroyed in the
    // meantime is an empty handle and is skipped.
    for (const Ref<Renderer>& renderer : std::exchange(m_hiddenRenderers, {})) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

void Teleporter::Smoke(Vec2 position) const
{
    if (m_smokeEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_smokeEffect, position);
    }
}

void Teleporter::HitToDeath(BlockObject& block)
{
    // Strength 10 and armour 5 make a hit of 15, sent through the block's ordinary OnHit.
    block.OnHit(block.Strength() + block.Armor());
}

void Teleporter::OnOrliseKick()
{
    // Rules out both a new escape and one that was waiting for the dash to end. A swap under way
    // is then undone without harming the target, and the block is hit last.
    m_hasTeleported = true;
    m_pending = false;
    if (m_inTransit) {
        AbortTransit(false);
    }
    if (m_block) {
        HitToDeath(*m_block);
    }
}

void Teleporter::OnDelete(GameModelTarnwick&)
{
    if (m_inTransit) {
        // Deleting the block during a swap takes the target with it: the pig is put back first and
        // then hit.
        AbortTransit(true);
    }
}

void Teleporter::OnDestroy()
{
    GameEvents::GamePlay::BirdLaunched.RemoveAll(this);
    // A trail still in flight goes at once here, without the fade that EndTransit gives it.
    Destroy(std::exchange(m_trail, nullptr));
}

} // namespace tarnwick
