/*
 * Freezes what surrounds an explosion, or a single block that the bird touches. The physics step
 * watches the bird's collision trigger, and activation runs the explosion before it removes the
 * bird. Both ways in sort their targets into pigs, which go to PigFreezing and change state in
 * place, and other blocks, which are replaced by a frozen variant or broken into ice.
 */
#include "abilities/explosives/FreezeBomb.h"

#include "abilities/explosives/PigFreezing.h"
#include "abilities/explosives/Transmutation.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"
#include "world/fields/WaterField.h"

namespace tarnwick {
namespace {

// Compared with the whole block id, so an id that merely contains one of these names is still
// frozen.
constexpr std::string_view BlocksToIgnore[] = {"MINER_BOSS2_HULL", "BI_1_BUBBLE_2"};
constexpr std::string_view EffectName = "icebirdSpecialBuff";
constexpr float FlockIceScale = 0.5f;

bool IsIgnored(const BlockObject& block)
{
    return std::ranges::count(BlocksToIgnore, block.BlockId()) > 0;
}

} // namespace

REGISTER_COMPONENT(FreezeBomb);

bool FreezeBomb::FreezePig(BlockObject& pig)
{
    return PigFreezing::Freeze(pig);
}

void FreezeBomb::FreezeBlock(BlockObject& block, bool isExplosion)
{
    // The definition has to be present before anything below reads its data, and
    // CheckDestroyCondition relies on this check too.
    if (!block.JsonDef() || IsIgnored(block) || !block.IsAlive()) {
        return;
    }
    const std::string& variant = block.JsonDef()->Data().definitionFrozen;
    if (!variant.empty()) {
        Log::Info("[IceBird] block {} can be frozen", block.Name());
        // The icicle goes on the replacement that the transmutation returns, not on the block
        // passed in; without a replacement there is nothing to decorate.
        if (const Ref<BlockObject> frozen = Transmutation::TransmuteBlock(block, variant)) {
            frozen->JsonDef()->ShowIcicle();
        }
    } else if (CheckDestroyCondition(block, isExplosion)) {
        block.SetStrength(0.0f);
        block.SetSplitType(SpawnMode::Ice);
    }
}

void FreezeBomb::Freeze(BlockObject& block)
{
    // The result of FreezePig is dropped, so a pig that refuses to freeze is not tried as an
    // ordinary block afterwards.
    if (block.IsLevelGoal() || Strings::Contains(block.BlockId(), "Piglette")) {
        FreezePig(block);
    } else {
        FreezeBlock(block, true);
    }
}

bool FreezeBomb::CheckDestroyCondition(const BlockObject& block, bool isExplosion)
{
    // An explosion breaks each block marked destroyWhenFrozen, while a touch breaks such a block
    // only if it also has a polygon collider.
    return block.JsonDef()->Data().destroyWhenFrozen && (isExplosion || block.GetComponent<PolygonCollider2D>());
}

void FreezeBomb::TouchFreeze(Ref<BlockObject> block)
{
    if (block->IsLevelGoal()) {
        FreezePig(*block);
    } else {
        // Later, so that the collision that is being resolved still finds the block.
        RoutineRunner::DoAfterFixedFrames(
            block, [block] { FreezeBlock(*block, false); }, 1);
    }
}

void FreezeBomb::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    m_blast.Describe(fields);
    fields.Add("m_freezeOnly", m_freezeOnly);
    fields.Add("m_flockMultiplier", m_flockMultiplier);
    fields.Add("m_underwaterSpawnBlock", m_underwaterSpawnBlock);
}

void FreezeBomb::OnPhysicsStep(float, GameModelTarnwick& model)
{
    if (const Ref<Bird> bird = OwnBird(); bird && SpecialtyAvailable() && m_trigger.IsDue(*bird)) {
        bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::IceBirdSpecial);
        m_trigger.Start(model, bird, CollisionTriggerDuration);
    }
}

void FreezeBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // The explosion reads the bird to choose its radius and the scale of the ice, so the bird may
    // be removed only afterwards.
    CreateExplosion(model, true, true);
    RemoveOwnBird(model);
}

void FreezeBomb::CreateExplosion(GameModelTarnwick& model, bool showEffects, bool playAudio)
{
    const Vec2 origin = Position();
    if (playAudio) {
        AbilityTools::PlaySoundAt(origin, "SFX/Characters/IceBird/Ability");
    }
    if (showEffects) {
        ShowEffects(EffectName, EffectName);
    }
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>(); collider && WaterField::IsInside(*collider)) {
        UnderWaterExplosion(model);
    }

    // Works on a copy so that the flock factor does not shrink m_blast for good. With the defaults
    // a flock bird reaches 11 * 0.75 = 8.25, and any other bird the full 11.
    Blast blast = m_blast;
    blast.radius *= OwnBird() && OwnBird()->FlockBird() ? m_flockMultiplier : 1.0f;
    Transmutation::ForEachTarget(model, [&](BlockObject& block, bool mayChange) {
        if (IsIgnored(block)) {
            return;
        }
        // Freezing is measured against the blast's outer radius, not its damage radius. A block at
        // distance 9 freezes with the default 11 but not with a flock bird's 8.25.
        if (mayChange && Transmutation::ResolveDistance(origin, block) < blast.radius) {
            Freeze(block);
        }
        if (!m_freezeOnly) {
            blast.Apply(origin, block);
        }
    });
    DestroyOwnBlock();
}

void FreezeBomb::UnderWaterExplosion(GameModelTarnwick& model)
{
    // A blank id switches the ice block off.
    if (Strings::IsBlank(m_underwaterSpawnBlock)) {
        return;
    }
    const Ref<BlockObject> ice = AbilityTools::SpawnBlock(model, m_underwaterSpawnBlock, Position());
    const Ref<Rigidbody2D> body = GetComponent<Rigidbody2D>();
    if (!ice || !body) {
        return;
    }
    Transmutation::CopyPose(*body, *ice);
    // The ice takes the bomb's pose first; for a flock bird its own scale is then halved.
    if (OwnBird() && OwnBird()->FlockBird()) {
        ice->GetTransform()->SetLocalScale(ice->GetTransform()->LocalScale() * FlockIceScale);
    }
}

} // namespace tarnwick
