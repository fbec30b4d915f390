/*
 * Two pigs that hang in the air with gravity off and light damping until they are hit or killed.
 * Both look up their block in Start, make its body float, listen for damage and start a looping
 * sound. The propeller pig has two ends: lethal damage simply gives its body back to gravity,
 * while a dash starts a timed spin that OnPhysicsStep drives to its death. The jetpack pig turns
 * lethal damage into a timed, shielded fall, and OnPhysicsStep then delivers the blast and the
 * real death.
 */
#include "world/pigs/FlyingPiglettes.h"

#include "abilities/explosives/Dorrow.h"
#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/machines/Hover.h"

namespace tarnwick {
namespace {

constexpr std::string_view PropellerLoop = "SFX/Gameplay/Propeller/Loop";
constexpr std::string_view JetpackLoop = "SFX/Gameplay/Jetpack/Loop";
constexpr float HoverLinearDamping = 1.5f;
constexpr float HoverAngularDamping = 1.0f;

/// Floating without gravity, a little damped.
void Float(Rigidbody2D& body)
{
    body.SetGravityScale(0.0f);
    body.SetLinearDamping(HoverLinearDamping);
    body.SetAngularDamping(HoverAngularDamping);
}

void StopHovering(BlockObject& block)
{
    // The Hover behaviour has to go before a fall, or it would go on acting on a body that should
    // now tumble freely.
    if (const Ref<Hover> hover = block.GetComponent<Hover>()) {
        block.DestroyBehaviour(hover);
    }
}

} // namespace

REGISTER_COMPONENT(RoskHeliPig);
REGISTER_COMPONENT(RoskJetpackPig);

void RoskHeliPig::Describe(Fields& fields)
{
    fields.Add("m_spinAngularVelocity", m_spinAngularVelocity);
    fields.Add("m_pushForceMultiplier", m_pushForceMultiplier);
    fields.Add("m_invulnerableDuration", m_invulnerableDuration);
    fields.Add("m_killDelay", m_killDelay);
}

void RoskHeliPig::Start()
{
    m_block = GetComponent<BlockObject>();
    if (!m_block || !m_block->Body()) {
        return;
    }
    Float(*m_block->Body());
    m_block->OnDamage.Add(this, &RoskHeliPig::OnDamaged);
    AudioWrapper::Instance()->PostEvent(PropellerLoop, GetGameObject());
}

void RoskHeliPig::OnDamaged(float)
{
    // Non-lethal damage is ignored, and so is damage during a dash spin, which has already
    // released the body and ends in its own way.
    if (!m_block || m_activated || m_block->Strength() > 0.0f) {
        return;
    }
    const Ref<Rigidbody2D> body = m_block->Body();
    body->SetGravityScale(1.0f);
    body->SetLinearDamping(0.0f);
    body->SetAngularDamping(0.0f);
    AudioWrapper::Instance()->StopEvent(PropellerLoop, GetGameObject());
}

void RoskHeliPig::OnHitByRoskDash(Vec2 direction)
{
    if (m_activated || !m_block) {
        return;
    }
    // Latches the spin, so a second dash cannot restart the timer or change the push.
    m_activated = true;
    m_spinTimer = 0.0f;
    m_block->SetTakeDamage(false);
    StopHovering(*m_block);
    const Ref<Rigidbody2D> body = m_block->Body();
    body->SetGravityScale(1.0f);
    body->SetLinearDamping(0.0f);
    body->SetAngularDamping(0.0f);
    // Read once, after the dash's kick has reached the body. A velocity of (20, 0) times 0.025
    // gives a force of (0.5, 0), which OnPhysicsStep then adds on each step until the pig dies.
    m_pushForce = body->LinearVelocity() * m_pushForceMultiplier;
    // The spin's sign follows the dash: negative for one to the right or straight up or down,
    // positive for one to the left.
    body->SetAngularVelocity(direction.x >= 0.0f ? -m_spinAngularVelocity : m_spinAngularVelocity);
    AudioWrapper::Instance()->StopEvent(PropellerLoop, GetGameObject());
}

void RoskHeliPig::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!m_activated) {
        return;
    }
    m_spinTimer += dt;
    m_block->Body()->AddForce(m_pushForce);
    // With the default times the shield ends after 2 seconds, and the pig can be hurt for the 3
    // seconds left before its death.
    if (m_spinTimer >= m_invulnerableDuration) {
        m_block->SetTakeDamage(true);
    }
    if (m_spinTimer >= m_killDelay) {
        m_activated = false;
        // Repeated here because the durations are tunable fields: with a kill delay shorter than
        // the shield, the block would otherwise still be refusing damage.
        m_block->SetTakeDamage(true);
        m_block->SetStrength(0.0f);
    }
}

void RoskJetpackPig::Describe(Fields& fields)
{
    fields.Add("m_glassParticle", m_glassParticle);
    fields.Add("m_deathDuration", m_deathDuration);
    fields.Add("m_deathGravityScale", m_deathGravityScale);
    fields.Add("m_deathLinearDamping", m_deathLinearDamping);
    fields.Add("m_tumbleVelocityX", m_tumbleVelocityX);
    fields.Add("m_tumbleVelocityY", m_tumbleVelocityY);
    fields.Add("m_tumbleAngularVelocity", m_tumbleAngularVelocity);
}

void RoskJetpackPig::Start()
{
    m_block = GetComponent<BlockObject>();
    if (!m_block || !m_block->Body()) {
        return;
    }
    Float(*m_block->Body());
    m_block->OnDamage.Add(this, &RoskJetpackPig::OnDamaged);
    m_block->OnExplosionDamage.Add(this, &RoskJetpackPig::OnDamaged);
    AudioWrapper::Instance()->PostEvent(JetpackLoop, GetGameObject());
}

void RoskJetpackPig::OnDamaged(float)
{
    if (m_deathStarted || !m_block || m_block->Strength() > 0.0f) {
        return;
    }
    // Two flags, because they end differently: m_isDying is cleared when the fall is over, while
    // m_deathStarted stays set, so the final drop to zero strength cannot begin a second fall.
    m_isDying = true;
    m_deathStarted = true;
    // It lives through its fall.
    m_block->SetStrength(1.0f);
    m_block->SetTakeDamage(false);
    StartFall();
}

void RoskJetpackPig::StartFall()
{
    AudioWrapper::Instance()->StopEvent(JetpackLoop, GetGameObject());
    m_deathTimer = 0.0f;
    StopHovering(*m_block);
    AudioWrapper::Instance()->PostEvent("Destructibles/Ice/Destroy", GetGameObject());
    if (m_glassParticle) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_glassParticle, m_block->Position(), {.particleAmounts = Vec2(1.0f, 1.0f), .useDelayHelper = true});
    }
    const Ref<Rigidbody2D> body = m_block->Body();
    body->SetGravityScale(m_deathGravityScale);
    body->SetLinearDamping(m_deathLinearDamping);
    body->SetAngularDamping(0.0f);
    // The tumble carries on in the direction of flight, and a standstill counts as right. A
    // velocity of (-2, 0) gives side -1, so the pig leaves at (-3.5, -3) with a positive spin.
    const float side = body->LinearVelocity().x >= 0.0f ? 1.0f : -1.0f;
    body->SetLinearVelocity(body->LinearVelocity() + Vec2(side * m_tumbleVelocityX, m_tumbleVelocityY));
    body->SetAngularVelocity(-side * m_tumbleAngularVelocity);
}

void RoskJetpackPig::OnPhysicsStep(float dt, GameModelTarnwick& model)
{
    if (!m_isDying) {
        return;
    }
    m_deathTimer += dt;
    if (m_deathTimer < m_deathDuration) {
        return;
    }
    // Cleared before the blast and the kill, so that this ending runs once.
    m_isDying = false;
    // The blast is optional; a pig without a Dorrow component just dies.
    if (const Ref<Dorrow> blast = GetComponent<Dorrow>()) {
        blast->CreateExplosion(model, true, true);
    }
    m_block->SetTakeDamage(true);
    m_block->SetStrength(0.0f);
}

} // namespace tarnwick
