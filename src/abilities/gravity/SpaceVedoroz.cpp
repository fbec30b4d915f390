/*
 * Gives a flying bird a gravity field that travels with it as a child object. Activate works once
 * and creates the field through OnPowerActivated, a routine then grows, holds and shrinks it, and
 * OnPhysicsStep passes the steps on to the field for as long as it is active. The end of the
 * routine switches the field off, which also stops those steps.
 */
#include "abilities/gravity/SpaceVedoroz.h"

#include "model/blocks/BlockDefinition.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"
#include "world/fields/GravityField.h"

namespace tarnwick {

REGISTER_COMPONENT(SpaceVedoroz);

void SpaceVedoroz::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("gravityField", m_gravityFieldId);
    fields.Add("scalingSpeed", m_scalingSpeed);
    fields.Add("lingerPeriod", m_lingerPeriod);
    fields.Add("particleEffect", m_particleEffect);
}

void SpaceVedoroz::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    if (std::exchange(m_activated, true)) {
        return;
    }
    // The level does not end under a flying bird whose ability counts as unused.
    SetSpecialtyAvailable(true);
    const Ref<Bird> bird = GetComponent<Bird>();
    PlaySound(bird->GetSoundId());
    // A bird that is no longer flying makes the sound but gets no effect and no field, and the
    // ability is used up all the same.
    if (bird->IsFlying()) {
        ShowEffect(*bird);
        OnPowerActivated(*bird);
    }
}

void SpaceVedoroz::ShowEffect(const Bird& bird) const
{
    const Ref<GameObject> effect
        = EffectFactory::Instance()->GenerateParticleEffectSingleInstance(m_particleEffect, bird.GetPosition(),
            {.particleAmounts = bird.JsonDef()->ParticleAmounts(), .scale = bird.GetBirdAnimator()->SpriteScale()});
    if (effect) {
        effect->GetTransform()->SetAngle(bird.GetRotation());
    }
}

void SpaceVedoroz::OnPowerActivated(const Bird& bird)
{
    const Ref<GameObject> field = BlockFactory::Instance()->CreateDynamicObject(m_gravityFieldId);
    const Ref<Transform> transform = field->GetTransform();
    // Read before the scale is set to zero below, as this is the size that the field grows to.
    // Only x is taken, so the field is scaled evenly.
    const float endScale = transform->LocalScale().x;
    transform->SetParent(GetTransform(), Keep::LocalPose);

    const BlockData::SensorData& sensor = field->GetComponent<BlockDefinition>()->Data().sensorData;
    m_gravityField = field->GetComponent<GravityField>();
    m_gravityField->SetMinGravity(sensor.minGravity);
    m_gravityField->SetMaxGravity(sensor.maxGravity);
    m_gravityField->SetSpaceVedorozField(true);
    m_gravityField->Reset(GravityField::DefaultGravityMultiplier);
    // The bird's own body is left out of the field that it carries.
    m_gravityField->SetIgnoreBody(bird.GetRigidbody2D());
    transform->SetLocalScale(0.0f);
    StartRoutine(AnimateGravityField(endScale));
}

void SpaceVedoroz::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (m_gravityField && m_gravityField->GetGameObject()->ActiveInHierarchy()) {
        // m_gravityField is empty until the ability has created it.
        m_gravityField->OnPhysicsStep(step, model);
    }
}

// With an end scale of 10 and the default values, the field grows for 2 seconds, stays for 5 and
// shrinks for 2.
Routine SpaceVedoroz::AnimateGravityField(float endScale)
{
    co_await ScaleField(0.0f, endScale);
    co_await Seconds(m_lingerPeriod);
    co_await ScaleField(endScale, 0.0f);
    m_gravityField->GetGameObject()->SetActive(false);
}

Routine SpaceVedoroz::ScaleField(float from, float to)
{
    // MoveTowards stops exactly on the target, so the comparison with it ends the loop. That needs
    // a scaling speed above zero. At speed 5 and a tick of 0.02 seconds the scale changes by 0.1 a
    // tick.
    for (float scale = from; scale != to;) {
        co_await FixedTick();
        scale = MoveTowards(scale, to, Time::FixedDeltaTime * m_scalingSpeed);
        m_gravityField->GetTransform()->SetLocalScale(scale);
    }
}

} // namespace tarnwick
