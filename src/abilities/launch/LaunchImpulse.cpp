/*
 * Supplies the recoil and the falling charge for the launch abilities. Kick and KickAndSpin change
 * the carrier's motion at once, while DropCharge spawns a block and leaves a collision resolver on
 * it that decides later which contact destroys it.
 */
#include "abilities/launch/LaunchImpulse.h"

#include "abilities/explosives/Dorrow.h"
#include "abilities/portals/Portal.h"
#include "features/carnival/SkinUtil.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::LaunchImpulse {

void Kick(Rigidbody2D& body, Vec2 impulse, float speedAfter)
{
    body.AddForce(impulse, ForceMode2D::Impulse);
    // Only the direction of the kick survives. A bird at (20, 0) kicked by (37, 74) per mass
    // reaches (57, 74), which a speedAfter of 60 shortens to about (36.6, 47.5).
    body.SetLinearVelocity(Normalized(body.LinearVelocity()) * speedAfter);
}

void KickAndSpin(Bird& bird, Vec2 impulsePerMass, float speedAfter, float torque)
{
    Rigidbody2D& body = *bird.GetRigidbody2D();
    const float mass = std::max(body.Mass(), bird.CachedMass());
    Kick(body, impulsePerMass * mass, speedAfter);

    const float radius = bird.GetBirdRadius() * std::abs(bird.GetTransform()->LossyScale().x);
    const float inertia = 0.5f * mass * radius * radius;
    // The spin is added to the present one. Mass 10 and radius 2 give an inertia of 20, so a
    // torque of -1000 adds -50 radians, about -2865 degrees, per second.
    body.SetAngularVelocity(body.AngularVelocity() + torque / inertia * Rad2Deg);
}

Ref<BlockObject> DropCharge(
    GameModelTarnwick& model, Bird& bird, std::string_view id, Vec2 position, Vec2 velocity, std::string sound)
{
    const Ref<BlockObject> charge = AbilityTools::SpawnBlock(model, id, position);
    if (!charge) {
        return {};
    }
    charge->GetGameObject()->SetLayer(Layers::NameToLayer("IgnoreWater"));
    charge->Body()->SetLinearVelocity(velocity);
    // The charge starts at or near its carrier and would otherwise push against it.
    Physics2D::IgnoreCollision(bird.GetCollider2D(), charge->BlockCollider());
    if (const Ref<Dorrow> explosive = charge->GetComponent<Dorrow>(); explosive && bird.FlockBird()) {
        explosive->SetFlockMultiplier();
    }
    SkinUtil::MaybeOverrideSprite(bird.BirdSkin(), *charge, "spriteProjectile");

    charge->AddCollisionResolver(charge, [charge, sound = std::move(sound)](const Collision2D& collision) {
        const Ref<GameObject> other = collision.gameObject;
        // A contact without a game object still counts as a hit.
        if (other && (other->GetComponent<Portal>() || other->GetComponent<Bird>())) {
            return false;
        }
        // A hit as large as the block's whole strength, so a single contact is enough.
        charge->OnHit(charge->Strength());
        AbilityTools::PlaySoundAt(charge->Position(), sound);
        return true;
    });
    return charge;
}

} // namespace tarnwick::LaunchImpulse
