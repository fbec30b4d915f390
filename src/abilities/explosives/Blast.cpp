/*
 * Works out what an explosion does to one block, and repeats that for the blocks of a level. Push
 * and damage have separate radii, so a block can get either one, both or neither.
 */
#include "abilities/explosives/Blast.h"

#include "abilities/AbilityTools.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick {
namespace {

constexpr float ImpulsePerForce = 0.05f;

} // namespace

void Blast::Describe(Fields& fields)
{
    fields.Add("m_explosionRadius", radius);
    fields.Add("m_explosionForce", force);
    fields.Add("m_explosionDamageRadius", damageRadius);
    fields.Add("m_explosionDamage", damage);
}

void Blast::DescribeAsFireCharge(Fields& fields)
{
    fields.Add("fireExplosionRadius", radius);
    fields.Add("fireExplosionForce", force);
    fields.Add("fireExplosionDamageRadius", damageRadius);
    fields.Add("fireExplosionDamage", damage);
}

// The two flags are taken over as they are.
Blast Blast::Scaled(float factor) const
{
    return {radius * factor, force * factor, damageRadius * factor, damage * factor, spinObjects, preserveVelocity};
}

void Blast::Apply(Vec2 origin, BlockObject& block, float minimumDistance) const
{
    const Ref<Rigidbody2D> body = block.Body();
    if (block.IgnoreExplosion() || !body || !block.IsAlive()) {
        return;
    }
    const Vec2 offset = block.Position() - origin;
    // The lower limit keeps the divisions below finite for a block at the origin itself.
    const float distance = std::max(Length(offset), minimumDistance);

    if (distance < radius) {
        // A block exactly at the origin has no direction, so it is pushed to the right.
        const Vec2 direction = Normalized(offset) == Vec2() ? Vec2(1.0f, 0.0f) : Normalized(offset);
        // A force of 1000 at a distance of 2 gives an impulse of 1000 * 0.05 / 2 = 25.
        const Vec2 impulse = direction * force * ImpulsePerForce / distance;
        if (!preserveVelocity && !body->IsStatic()) {
            body->SetLinearVelocity({});
        }
        if (spinObjects) {
            block.OnExplosionImpulseAt(impulse, block.Position());
        } else {
            block.OnExplosionImpulse(impulse);
        }
    }
    if (distance < damageRadius && !block.Controllable() && !block.IgnoreExplosionDamage()) {
        // Damage 100 at distance 4 against a defence of 5 hits with 20.
        block.OnExplosionHit(damage / distance - block.Defence());
    }
}

void Blast::ApplyToLevel(GameModelTarnwick& model, Vec2 origin, const BlockObject* spared) const
{
    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        if (&block != spared) {
            Apply(origin, block);
        }
    });
}

} // namespace tarnwick
