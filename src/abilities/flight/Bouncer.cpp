/*
 * Passes a bounciness on to the bird above it, then undoes its changes and removes itself once the
 * bird has stayed slow for long enough.
 */
#include "abilities/flight/Bouncer.h"

#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Bouncer);

void Bouncer::SetBounciness(float bounciness)
{
    m_bounciness = bounciness;
    if (const Ref<Bird> bird = GetComponentInParent<Bird>()) {
        bird->SetBounciness(bounciness);
    }
}

void Bouncer::OnPhysicsStep(float step, GameModelTarnwick&)
{
    const Ref<Bird> bird = GetComponentInParent<Bird>();
    if (!bird) {
        return;
    }
    // One step at 3 or faster starts the count again, so only unbroken slowness adds up to the 2
    // seconds.
    m_removeTimer = Length(bird->GetVelocity()) < VelocityTreshold ? m_removeTimer + step : 0.0f;
    if (m_removeTimer > RemoveTime) {
        bird->SetExtraCollisionParticle(nullptr);
        bird->RestoreDefaultMaterial();
        Destroy(this);
    }
}

} // namespace tarnwick
