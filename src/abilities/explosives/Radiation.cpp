/*
 * Holds two explosions that walk the level's blocks themselves. The radioactive one converts or
 * breaks near blocks and then passes the surviving target to the shared Dorrow blast, and it
 * finishes by striking its own block. The jello one pushes nothing: it strengthens blocks that
 * carry the jello overlay and gives them a new material and sound.
 */
#include "abilities/explosives/Radiation.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Dorrow.h"
#include "abilities/explosives/Transmutation.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(RadiationBomb);
REGISTER_COMPONENT(Jello);

float RadiationBomb::ResolveDistance(const Transform& source, const BlockObject& block)
{
    return Transmutation::ResolveDistance(source.Position2D(), block);
}

void RadiationBomb::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    m_blast.Describe(fields);
    fields.Add("m_particleEffect", m_particleEffect);
}

void RadiationBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Vec2 origin = Position();
    AbilityTools::PlaySoundAt(origin, "SFX/Gameplay/RadioactiveAsteroid/Explosion");
    AbilityTools::ShakeCameraByForce(m_blast.force);
    if (m_particleEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_particleEffect, origin);
    }
    // Iterates over a copy, since transmuting or breaking a block may change the level's list
    // during the walk. Entries can be null by the time they are reached.
    for (const Ref<BlockObject>& block : std::vector(model.LevelManager().Blocks())) {
        if (block) {
            ApplyExplosion(*block);
        }
    }
    // The bomb hits its own block for exactly the strength it has left, after all the others have
    // been handled.
    if (const Ref<BlockObject> own = OwnBlock()) {
        own->OnHit(own->Strength());
    }
}

void RadiationBomb::ApplyExplosion(BlockObject& block) const
{
    if (block.IgnoreExplosion() || !block.Body() || !block.BlockCollider()) {
        return;
    }
    const float distance = ResolveDistance(*GetTransform(), block);
    if (!block.JsonDef()) {
        return;
    }
    const BlockData& data = block.JsonDef()->Data();
    // The blast at the end goes to whatever stands here by then: the radiated replacement if one
    // was made, otherwise the original block.
    Ref<BlockObject> target = &block;
    // Only the change depends on this radius. With the defaults, a block at distance 8 is outside
    // the 6 for changing but is still passed on to the blast, whose radius is 12.
    if (!block.Controllable() && distance < m_blast.damageRadius) {
        if (block.GetGameObject()->ActiveInHierarchy() && !data.definitionRadiation.empty()) {
            if (const Ref<BlockObject> radiated = Transmutation::TransmuteBlock(block, data.definitionRadiation)) {
                // When the transmutation yields nothing, the target stays the original block.
                target = radiated;
            }
        } else if (data.destroyWhenFire) {
            block.SetStrength(0.0f);
            block.SetSplitType(SpawnMode::Radiation);
        }
    }
    Dorrow::ApplyExplosion(*GetTransform(), target, m_blast);
}

void Jello::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    fields.Add("m_radius", m_radius);
    fields.Add("m_force", m_force);
    fields.Add("m_strengthBonus", m_strengthBonus);
    fields.Add("m_jelloMaterial", m_jelloMaterial);
    fields.Add("m_jelloSoundId", m_jelloSoundId);
    fields.Add("m_explosionEffect", m_explosionEffect);
}

void Jello::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // Takes no strength from its own block, unlike RadiationBomb.
    Explode(model);
}

void Jello::Explode(GameModelTarnwick& model)
{
    const Vec2 origin = Position();
    AbilityTools::PlaySoundAt(origin, "SFX/Gameplay/JelloBox/Explode");
    AbilityTools::ShakeCameraByForce(m_force);
    if (m_explosionEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_explosionEffect, origin);
    }
    // Copied for the same reason as in RadiationBomb; ApplyJello itself rejects null entries.
    for (const Ref<BlockObject>& block : std::vector(model.LevelManager().Blocks())) {
        ApplyJello(*GetTransform(), block);
    }
}

void Jello::ApplyJello(const Transform& source, Ref<BlockObject> target) const
{
    if (!target || !target->JsonDef() || target->JsonDef()->Overlay() != BlockOverlay::Type::Jello) {
        return;
    }
    // Measured between positions and inclusive, so a block exactly 16 away is still changed with
    // the default radius.
    if (Distance(source.Position2D(), target->Position()) > m_radius) {
        return;
    }
    // Current and maximum strength are scaled by the same factor, which keeps their ratio: with
    // the default 1.5, a block at 40 of 60 goes to 60 of 90.
    target->SetStrength(target->Strength() * m_strengthBonus);
    target->SetMaxStrength(target->MaxStrength() * m_strengthBonus);
    // The material is optional, and a block without a body still gets the strength, the sound and
    // the overlay.
    if (const Ref<Rigidbody2D> body = target->Body(); body && m_jelloMaterial) {
        body->SetSharedMaterial(m_jelloMaterial);
    }
    target->SetSoundId(m_jelloSoundId);
    target->JsonDef()->ShowOverlay();
}

} // namespace tarnwick
