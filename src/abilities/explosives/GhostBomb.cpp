/*
 * Swaps nearby blocks for their ghost variants, after playing a sound and a particle effect at the
 * bomb's position. No blast is applied, so blocks that are out of range or have no variant stay as
 * they were. The bomb's own block goes last.
 */
#include "abilities/explosives/GhostBomb.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Transmutation.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(GhostBomb);

void GhostBomb::TurnIntoGhost(BlockObject& block)
{
    // Dead blocks are skipped, and so are those whose definition names no ghost variant.
    if (const std::string& variant = block.JsonDef()->Data().definitionGhost; block.IsAlive() && !variant.empty()) {
        Transmutation::TransmuteBlock(block, variant);
    }
}

void GhostBomb::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    fields.Add("m_explosionRadius", m_explosionRadius);
    fields.Add("m_particleEffect", m_particleEffect);
}

void GhostBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Vec2 origin = Position();
    AbilityTools::PlaySoundAt(origin, "Destructibles/GhostBlock/Destroy");
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_particleEffect, origin);
    Transmutation::ForEachTarget(model, [&](BlockObject& block, bool mayChange) {
        // Strictly less than, so with the default radius a block at exactly 10 is not changed.
        if (mayChange && Transmutation::ResolveDistance(origin, block) < m_explosionRadius) {
            TurnIntoGhost(block);
        }
    });
    DestroyOwnBlock();
}

} // namespace tarnwick
