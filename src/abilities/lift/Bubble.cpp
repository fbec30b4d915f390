/*
 * Lifts a body with an impulse each physics step for a set time, then pops the bubble round it and
 * damages the block, if it is one. SetValues has to come first, because it finds the body and
 * creates the bubble object; until then a step does nothing. Popping only deactivates that object,
 * and this inactive state keeps later steps from lifting or damaging again.
 */
#include "abilities/lift/Bubble.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick {
namespace {

constexpr float FullSizeMass = 10.0f;
constexpr float SmallestSize = 0.5f;

} // namespace

REGISTER_COMPONENT(Bubble);

void Bubble::Lift(Rigidbody2D& body, Vec2 lift)
{
    if (Length(body.LinearVelocity()) < LiftMaxVelocity) {
        // An impulse is divided by the mass, so multiplying by it here gives light and heavy
        // bodies the same change of velocity.
        body.AddForce(lift * body.Mass(), ForceMode2D::Impulse);
    }
}

void Bubble::SetValues(float liftDuration, Vec2 liftGravity, float liftEndDamage, Ref<GameObject> bubbleTemplate,
    Ref<GameObject> bubbleDestroyedParticles)
{
    m_liftDuration = liftDuration;
    m_liftGravity = liftGravity;
    m_liftEndDamage = liftEndDamage;
    m_bubbleDestroyedParticles = bubbleDestroyedParticles;
    m_rigidbody = GetComponent<Rigidbody2D>();
    m_bubble = Instantiate(bubbleTemplate, GetTransform());
    // Mass 7 gives a size of 0.7, while mass 4 would give 0.4 and is raised to 0.5.
    const float size = Clamp(m_rigidbody->Mass() / FullSizeMass, SmallestSize, 1.0f);
    // The division cancels the scale inherited from the owner: size 0.5 on an owner scaled by 2
    // becomes 0.25 locally.
    m_bubble->GetTransform()->SetLocalScale(size / Vec2(GetTransform()->LocalScale()));
}

void Bubble::OnPhysicsStep(float step, GameModelTarnwick&)
{
    if (!m_bubble || !m_bubble->ActiveSelf()) {
        return;
    }
    m_liftDuration -= step;
    if (m_liftDuration >= 0.0f) {
        Lift(*m_rigidbody, m_liftGravity);
        return;
    }
    Pop();
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->OnHit(m_liftEndDamage);
    }
}

void Bubble::CancelBubble()
{
    if (m_bubble) {
        Pop();
    }
}

void Bubble::Pop()
{
    m_bubble->SetActive(false);
    AudioWrapper::Instance()->PostEvent("Vudid/Generic/Destroy", GetGameObject());
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        m_bubbleDestroyedParticles, GetTransform()->Position2D(), {.particleAmounts = Vec2(1.0f)});
}

} // namespace tarnwick
