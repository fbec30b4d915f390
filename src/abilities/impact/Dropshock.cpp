/*
 * Makes the bird hover, hop and plunge, then sends a shockwave along the ground. m_stage drives it
 * all: Activate starts Charge, ChargeStep leads on to Drop, and LandingStep waits for the landing
 * and sends the wave on a hard one. m_timer is reset for the charge and again for the drop, and
 * from then on counts only after the landing. The bird is squashed during the hop, so the paths
 * out of it put back the scale that ReActivate stored.
 */
#include "abilities/impact/Dropshock.h"

#include "abilities/AbilityTools.h"
#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/EffectFactory.h"
#include "model/joints/JointManager.h"
#include "model/rules/Damage.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {
namespace {

constexpr Vec2 HoverVelocity{0.0f, 0.04f};
// Both times count from the activation: the bird hovers for 0.3 seconds, hops until 0.7 and then
// drops.
constexpr double HopStartSeconds = 0.3;
constexpr double DropStartSeconds = 0.7;
/// The moment of the hop at which the bird is neither stretched nor squashed.
constexpr float UnsquashedSeconds = 0.4f;
constexpr float HopStrength = 1.2f;
/// The wave runs along the ground: heights count this many times.
constexpr float HeightWeight = 2.5f;

} // namespace

REGISTER_COMPONENT(Dropshock);

void Dropshock::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("dropSpeed", m_dropSpeed);
    fields.Add("shockwaveSpeedLimit", m_shockwaveSpeedLimit);
    fields.Add("shockwaveDotLimit", m_shockwaveDotLimit);
    fields.Add("shockwaveSpeedLimitPrevious", m_shockwaveSpeedLimitPrevious);
    fields.Add("shockTime", m_shockTime);
    fields.Add("shockRadius", m_shockRadius);
    fields.Add("shockJointRadius", m_shockJointRadius);
    fields.Add("shockForce", m_shockForce);
    fields.Add("shockDamage", m_shockDamage);
    fields.Add("shockDamageRadius", m_shockDamageRadius);
    fields.Add("initialEffect", m_initialEffect);
    fields.Add("shockwaveEffect", m_shockwaveEffect);
}

void Dropshock::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    ReActivate(Stage::Charge);
    m_bird->GetRigidbody2D()->SetLinearVelocity(HoverVelocity);
    m_bird->SetBirdRotation(0.0f);
    m_bird->SetAutoOrient(false);
    PlaySound(m_bird->JsonDef()->SoundId());
}

void Dropshock::ReActivate(Stage stage)
{
    m_bird = GetComponent<Bird>();
    // This is the scale that later steps build on and restore, so it has to be read while the bird
    // is not squashed.
    m_originalScale = GetTransform()->LocalScale();
    m_stage = stage;
    m_timer = 0.0f;
}

void Dropshock::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    if (m_stage == Stage::Charge) {
        ChargeStep(step);
    } else if (m_stage == Stage::Drop || m_stage == Stage::Shockwave) {
        LandingStep(step, model);
    }
}

void Dropshock::ChargeStep(float step)
{
    // Tested before the step is added, as ReActivate leaves the timer at exactly zero. The
    // starting effect is thus shown once.
    const bool isFirstStep = m_timer == 0.0f;
    m_timer += step;
    Rigidbody2D& body = *m_bird->GetRigidbody2D();
    // Set on each step to hold the bird in the air; the hop and the drop below replace it.
    body.SetLinearVelocity(HoverVelocity);
    m_bird->SetBirdRemoveTimer(std::nullopt);

    if (isFirstStep) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_initialEffect, m_bird->GetPosition(),
            {.particleAmounts = m_bird->JsonDef()->ParticleAmounts(), .scale = Vec2(1.0f)});
    } else if (m_timer > DropStartSeconds) {
        GetTransform()->SetLocalScale(m_originalScale);
        body.SetLinearVelocity({0.0f, -m_dropSpeed});
        m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::FlightSpecial);
        AudioWrapper::Instance()->PostEvent("SFX/Characters/Pellix/Drop");
        ShowBowShock(true);
        m_stage = Stage::Drop;
        m_timer = 0.0f;
    } else if (m_timer > HopStartSeconds) {
        // Worked out from the stored scale, so the steps do not add up. The height goes from about
        // 1.1 times at 0.3 seconds through 0.9 at 0.5 to about 0.7 at the end.
        GetTransform()->SetLocalScale(m_originalScale * Vec3(1.0f, 1.0f - (m_timer - UnsquashedSeconds), 1.0f));
        // The rise starts fast and slows down: about 44 at 0.3 seconds, 9.6 at 0.5 and 3.5 at 0.7.
        body.SetLinearVelocity({0.0f, HopStrength / (m_timer * m_timer * m_timer)});
    }
}

void Dropshock::LandingStep(float step, GameModelTarnwick& model)
{
    m_bird->SetBirdRemoveTimer(std::nullopt);
    if (m_bird->BirdState() != IBird::State::DCollided) {
        return;
    }
    const Vec2 previous = m_bird->CachedPrevStepVelocity();
    // The product is negative when the bird now moves against its velocity of the step before: 3
    // upwards after 20 downwards gives -60.
    const bool bouncedBack = Dot(m_bird->GetVelocity(), previous) < m_shockwaveDotLimit;
    if (m_stage == Stage::Drop) {
        // The bird has touched something but is still moving fast and has not turned back, so the
        // drop goes on.
        if (!bouncedBack && Length(m_bird->GetVelocity()) >= m_shockwaveSpeedLimit) {
            return;
        }
        m_stage = Stage::Impact;
    }
    ShowBowShock(false);
    GetTransform()->SetLocalScale(m_originalScale);

    m_timer += step;
    if (m_timer > m_shockTime) {
        // The wave has had its time. A landing that sent none goes to the plain collision
        // animation instead.
        if (m_stage == Stage::Shockwave) {
            PlaySound(m_bird->JsonDef()->SoundId(), "Harrumph");
        } else {
            m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::Collide);
        }
        m_stage = Stage::Finished;
    } else if (m_stage == Stage::Impact && (bouncedBack || Length(previous) > m_shockwaveSpeedLimitPrevious)) {
        SendShockwave(model, bouncedBack);
    }
}

void Dropshock::SendShockwave(GameModelTarnwick& model, bool bouncedBack)
{
    // Leaving Impact makes sure that LandingStep sends the wave only once per drop.
    m_stage = Stage::Shockwave;
    AbilityTools::ShakeCameraByForce(m_shockForce);
    EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
        m_shockwaveEffect, m_bird->GetPosition(), {.particleAmounts = Vec2(1.0f), .scale = Vec2(1.0f)});
    PlaySound(m_bird->JsonDef()->SoundId(), "Blast");
    if (!bouncedBack) {
        // Without a rebound the bird stops where it landed; a rebound keeps its speed.
        m_bird->GetRigidbody2D()->SetLinearVelocity({});
    }
    m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::FlightSpecial2);
    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        if (!block.IgnoreExplosion() && block.Body()) {
            Shock(model, block);
        }
    });
}

void Dropshock::Shock(GameModelTarnwick& model, BlockObject& block) const
{
    const Vec2 offset = block.Position() - m_bird->GetPosition();
    // A block 3 across and 2 up counts as about 5.8 away, from 3 and 5. All three radii below are
    // compared with this distance.
    const float distance = Length({offset.x, HeightWeight * offset.y});
    // Keeps force and damage from growing beyond their full values closer than 1 unit, and from a
    // division by zero.
    const float falloff = std::max(distance, 1.0f);
    if (distance < m_shockRadius) {
        const float force = m_shockForce / falloff;
        Damage::BreakJoints(block, force, false);
        // The push is purely sideways, away from the bird.
        block.OnExplosionImpulse({force * Sign(offset.x), 0.0f});
    }
    // Blocks that belong to a rope keep their joints here.
    if (distance < m_shockJointRadius && !block.GetComponentInParent<RopeController>()) {
        model.JointManager().RemoveJoints(&block);
    }
    if (distance < m_shockDamageRadius) {
        // Defence comes off after the falloff: a damage of 100 at distance 4 against a defence of
        // 10 gives 15.
        block.OnExplosionHit(m_shockDamage / falloff - block.Defence());
    }
}

void Dropshock::CheckIfStuckInWater()
{
    if (m_stage == Stage::Drop && Length(m_bird->GetVelocity()) >= m_dropSpeed) {
        CancelDropShock();
    }
}

void Dropshock::CancelDropShock()
{
    // The bird is stored by ReActivate, so a cancel before the first activation does nothing.
    // Otherwise the look of the drop is undone, and in Finished OnPhysicsStep has nothing more to
    // do.
    if (m_bird) {
        ShowBowShock(false);
        m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::Collide);
        GetTransform()->SetLocalScale(m_originalScale);
        m_stage = Stage::Finished;
    }
}

void Dropshock::ShowBowShock(bool shown) const
{
    // A bird without this child object simply shows nothing.
    if (const Ref<Transform> bowShock = GetTransform()->Find("View/BowShock")) {
        bowShock->GetGameObject()->SetActive(shown);
    }
}

} // namespace tarnwick
