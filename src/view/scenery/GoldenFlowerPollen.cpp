/*
 * Turns a block to gold when a grain's trigger touches it. CanGild first sorts out what may
 * change, then Gild alters how the block behaves and ShowGold how it looks. The golden flag set on
 * the block is what stops later grains from doing the work again.
 */
#include "view/scenery/GoldenFlowerPollen.h"

#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/IBird.h"
#include "world/hazards/HeliumBalloon.h"

namespace tarnwick {

namespace {

constexpr std::string_view IgnoreBlockIDs[] = {"GIANT_GOLDEN_FLOWER_STEM_LOWER", "GIANT_GOLDEN_FLOWER_STEM_UPPER",
    "CHAPTER_GOAL_GOLDEN_FLOWER", "INVISIBLE_ROPE_LINK", "GIANT_GOLDEN_FLOWER_POLLEN"};
constexpr Vec2 ParticleAmounts{2.0f, 2.0f};

bool CanGild(const BlockObject& block)
{
    // The body is tested for null before it is asked whether it is static, and Gild relies on that
    // test when it sets the physics material.
    if (block.IsGolden() || block.IsLevelGoal() || !block.JsonDef() || !block.Body() || block.Body()->IsStatic()) {
        return false;
    }
    // A block without an ID is refused too, as it could not be checked against the list.
    return !block.BlockId().empty() && std::ranges::find(IgnoreBlockIDs, block.BlockId()) == std::end(IgnoreBlockIDs);
}

} // namespace

REGISTER_COMPONENT(GoldenFlowerPollen);

void GoldenFlowerPollen::Describe(Fields& fields)
{
    fields.Add("GoldDefence", GoldDefence);
    fields.Add("GoldDensity", GoldDensity);
    fields.Add("GoldPhysicsMaterial", GoldPhysicsMaterial);
    fields.Add("GoldMaterial", GoldMaterial);
    fields.Add("AppliedParticleEffect", AppliedParticleEffect);
    fields.Add("BlockNewParticleEffect", BlockNewParticleEffect);
}

void GoldenFlowerPollen::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<BlockObject> block = other->GetComponent<BlockObject>();
    // Birds are left out even when they carry a BlockObject.
    if (block && !other->GetComponent<IBird>() && CanGild(*block)) {
        Gild(*block);
        ShowGold(*block);
    }
}

void GoldenFlowerPollen::Gild(BlockObject& block) const
{
    // From here on CanGild refuses this block, so the effects of ShowGold play once for it,
    // however many grains follow.
    block.SetIsGolden(true);
    block.SetDefence(GoldDefence);
    BlockFactory::SetDensity(block.GetGameObject(), GoldDensity);
    if (GoldPhysicsMaterial) {
        block.Body()->SetSharedMaterial(GoldPhysicsMaterial);
    }
    // A balloon turned to gold gives up its lift and is left to its new density.
    if (const Ref<HeliumBalloon> balloon = block.GetComponent<HeliumBalloon>()) {
        balloon->StopLifting();
    }
}

void GoldenFlowerPollen::ShowGold(BlockObject& block) const
{
    if (const Ref<SpriteRenderer> sprite = block.GetSpriteRenderer(); sprite && GoldMaterial) {
        sprite->SetSharedMaterial(GoldMaterial);
    }
    if (BlockNewParticleEffect) {
        // Replaces the whole list, so the block's former particles no longer appear.
        block.BuffParticles() = {BlockNewParticleEffect};
    }
    if (AppliedParticleEffect) {
        const Ref<GameObject> effect = EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            AppliedParticleEffect, block.Position(), {.particleAmounts = ParticleAmounts});
        if (effect) {
            effect->GetTransform()->SetLocalAngle(0.0f);
        }
    }
}

} // namespace tarnwick
