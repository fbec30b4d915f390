/*
 * Drops one explosive charge and throws the bird away from it. Activate kicks and spins the body
 * before CreateGrenadeObject spawns the charge at the bird's position; the charge's contact
 * behaviour comes from LaunchImpulse::DropCharge.
 */
#include "abilities/launch/Grenade.h"

#include "abilities/launch/LaunchImpulse.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Grenade);

void Grenade::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("projectile", m_projectile);
    fields.Add("impulse", m_impulse);
    fields.Add("torque", m_torque);
    fields.Add("velocityAfter", m_velocityAfter);
    fields.Add("grenadeVelocity", m_grenadeVelocity);
}

void Grenade::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    Bird& bird = *GetComponent<Bird>();
    Rigidbody2D& body = *bird.GetRigidbody2D();
    DefaultActivation();
    LaunchImpulse::Kick(body, m_impulse * body.Mass(), m_velocityAfter);
    // The body's own inertia decides the resulting spin here, whereas KickAndSpin works it out for
    // a disc.
    body.AddTorque(m_torque, ForceMode2D::Impulse);
    // Automatic orientation would work against the spin just given.
    bird.SetAutoOrient(false);
    CreateGrenadeObject(model, bird);
}

void Grenade::CreateGrenadeObject(GameModelTarnwick& model, Bird& bird) const
{
    const Ref<BlockObject> grenade = LaunchImpulse::DropCharge(model, bird, m_projectile, GetTransform()->Position2D(),
        m_grenadeVelocity, "SFX/Characters/" + bird.GetSoundId() + "/EggExplode");
    if (grenade) {
        // Replaces the template's scale instead of multiplying it.
        grenade->GetTransform()->SetLocalScale(Vec3(bird.GetBirdAnimator()->SpriteScale(), 0.0f));
    }
}

} // namespace tarnwick
