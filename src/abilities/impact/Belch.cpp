/*
 * Pushes blocks away from the bird, within a radius and an angle around the way it faces.
 * OnPhysicsStep keeps the bird spinning in flight and starts the delayed trigger once it is due
 * after that; Activate plays the effects and sends each block through Blow.
 */
#include "abilities/impact/Belch.h"

#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Belch);

void Belch::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_belchRadius", m_belchRadius);
    fields.Add("m_belchForce", m_belchForce);
    fields.Add("m_belchAngle", m_belchAngle);
    fields.Add("m_belchTimer", m_belchTimer);
    fields.Add("m_particleEffect", m_particleEffect);
}

void Belch::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    const Ref<Bird> bird = GetComponent<Bird>();
    if (bird && bird->IsFlying()) {
        // Set anew on each step of the flight, so the spin does not die down.
        bird->GetRigidbody2D()->SetAngularVelocity(bird->JsonDef()->Data().birdData.slingshotSpinVelocity);
    } else if (bird && m_trigger.IsDue(*bird)) {
        m_trigger.Start(model, bird, m_belchTimer);
    }
}

void Belch::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Ref<Bird> bird = GetComponent<Bird>();
    PlaySound(bird->GetSoundId());
    const Ref<GameObject> cloud = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        m_particleEffect, bird->GetPosition(), {.scale = bird->GetBirdAnimator()->SpriteScale()});
    if (cloud) {
        cloud->GetTransform()->SetAngle(GetTransform()->Angle());
    }
    AbilityTools::ForEachBlock(model, [this](BlockObject& block) { Blow(block); });

    // The animation depends on whether the bird has already hit something.
    const bool hasLanded = bird->BirdState() == IBird::State::DCollided;
    bird->GetBirdAnimator()->SwitchState(
        hasLanded ? BirdAnimator::State::FlightSpecial2 : BirdAnimator::State::FlightSpecial);
}

void Belch::Blow(BlockObject& block) const
{
    const Vec2 offset = block.Position() - GetTransform()->Position2D();
    const float reach = Length(offset) / m_belchRadius;
    // The angle counts to both sides, so 45 covers a wedge of 90 degrees and the default of 180
    // leaves no direction out.
    if (block.IgnoreExplosion() || !block.Body() || reach > 1.0f
        || std::abs(SignedAngle(GetTransform()->Right(), offset)) > m_belchAngle) {
        return;
    }
    // Drops faster than evenly and reaches zero at the radius. With the defaults a block at 7 of
    // 14 units gets 700 * 0.5 / 2 = 175. The impulse ignores mass, so light blocks gain more
    // speed.
    const float strength = m_belchForce * (1.0f - reach) / std::exp2(2.0f * reach);
    block.Body()->AddForce(Normalized(offset) * strength, ForceMode2D::Impulse);
}

} // namespace tarnwick
