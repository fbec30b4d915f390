/*
 * Burns and blasts the surroundings of a bomb in a single pass over the level's targets. Near
 * blocks are ignited first and then handed to the blast, which also gets the blocks that did not
 * ignite. The bomb's own block is destroyed last, after the position it supplied has been used.
 */
#include "abilities/explosives/FireBomb.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Transmutation.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(FireBomb);

void FireBomb::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    m_blast.Describe(fields);
    fields.Add("m_particleEffect", m_particleEffect);
}

void FireBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Vec2 origin = Position();
    AbilityTools::PlaySoundAt(origin, "SFX/Characters/SpaceDorrow/Ability");
    AbilityTools::ShakeCameraByForce(m_blast.force);
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_particleEffect, origin);

    Transmutation::ForEachTarget(model, [&](BlockObject& block, bool mayChange) {
        // The comparison is strict: with the default damage radius of 7, a block at 6.9 ignites
        // and one at exactly 7 does not.
        if (mayChange && !block.Controllable()
            && Transmutation::ResolveDistance(origin, block) < m_blast.damageRadius) {
            Ignite(block);
        }
        m_blast.Apply(origin, block);
    });
    DestroyOwnBlock();
}

void FireBomb::Ignite(BlockObject& block)
{
    const BlockData& data = block.JsonDef()->Data();
    // A fire variant takes precedence over destroyWhenFire, and a block with neither is left
    // unchanged.
    if (!data.definitionFire.empty()) {
        Transmutation::TransmuteBlock(block, data.definitionFire);
    } else if (data.destroyWhenFire) {
        block.SetStrength(0.0f);
        block.SetSplitType(SpawnMode::Fire);
    }
}

} // namespace tarnwick
