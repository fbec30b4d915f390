/*
 * Helpers that stages call to make blocks and birds vanish through a wormhole effect, to damage a
 * block by percentage, to name its destroy event and to hang smoke on a transform. They keep no
 * state of their own: what they change lives on the blocks, the birds and the spawned effects.
 * MarkLeavers filters a list and passes its picks to MarkLeaver, and SendBirdThrough shows its
 * effect through SpawnEffect.
 */
#include "bosses/waves/DangerZoneWormholes.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "world/fields/VacuumEffect.h"

namespace tarnwick::DangerZoneWormholes {

namespace {

constexpr std::string_view TeleportEnter = "SFX/Characters/DangerZoneBoss/TeleportEnter";
/// Real seconds from the wormhole at a bird to the bird's going.
constexpr float BirdGoneDelay = 0.5f;

} // namespace

// The destroy particles are replaced, not added to, so an empty effect leaves the block with none.
// The definition's score gradient changes too, and a VacuumEffect on the block is removed.
void MarkLeaver(const Ref<BlockObject>& block, const Ref<GameObject>& wormholeEffect)
{
    if (!block) {
        return;
    }
    block->BuffParticles().clear();
    if (wormholeEffect) {
        block->BuffParticles().push_back(wormholeEffect);
    }
    if (const Ref<BlockDefinition> definition = block->JsonDef()) {
        definition->Data().scoreGradient = GradientType::Teleport;
    }
    if (const Ref<VacuumEffect> vacuum = block->GetComponent<VacuumEffect>()) {
        Destroy(vacuum);
    }
}

void MarkLeavers(std::span<const Ref<BlockObject>> blocks, const Ref<GameObject>& wormholeEffect)
{
    for (const Ref<BlockObject>& block : blocks) {
        // The goal test sits here and not in MarkLeaver, so a caller can still mark a single block
        // that is no goal.
        if (block && block->IsLevelGoal()) {
            MarkLeaver(block, wormholeEffect);
        }
    }
}

void SpawnEffect(const Ref<GameObject>& wormholeEffect, Vec2 at)
{
    if (wormholeEffect && EffectFactory::Find()) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(wormholeEffect, at);
    }
}

// The bird must exist at the call, since it is used unchecked; the check inside the delayed step
// covers its loss during the wait.
void SendBirdThrough(Component& stage, const Ref<Bird>& bird, const Ref<GameObject>& wormholeEffect)
{
    SpawnEffect(wormholeEffect, bird->GetPosition());
    AudioWrapper::Instance()->PostEvent(TeleportEnter, bird->GetGameObject());
    if (const Ref<BirdAnimator> animator = bird->GetBirdAnimator()) {
        animator->SetEnabled(false);
    }
    RoutineRunner::DoAfterRealtimeDelay(&stage, BirdGoneDelay, [bird] {
        if (bird) {
            bird->GetGameObject()->SetActive(false);
        }
    });
}

void SetDamageLevel(const Ref<BlockObject>& block, float percentage)
{
    if (block) {
        // For a full strength of 80, a percentage of 25 is a hit of 20.
        block->OnHit(block->MaxStrength() * percentage / 100.0f);
    }
}

void MapDestroyEvent(const Ref<BlockObject>& block, std::string_view name)
{
    auto& triggers = block->EventTriggerAndNameMap();
    // The first name wins, so a name that the block already carries survives this call. The block
    // itself must not be null.
    if (!triggers.contains(Constants::BlockEventNames::OnDestroy)) {
        triggers[Constants::BlockEventNames::OnDestroy] = std::string(name);
    }
}

Ref<GameObject> AttachSmoke(const Ref<GameObject>& smokeEffect, const Ref<Transform>& root)
{
    if (!root || !smokeEffect || !EffectFactory::Find()) {
        return {};
    }
    const Ref<GameObject> smoke
        = EffectFactory::Instance()->GenerateParticleEffectNewInstance(smokeEffect, root->Position2D());
    if (smoke) {
        // The parent comes first because the two local values after it are relative to that
        // parent.
        smoke->GetTransform()->SetParent(root);
        smoke->GetTransform()->SetLocalPosition(Vec3(0.0f));
        smoke->GetTransform()->SetLocalAngle(0.0f);
    }
    return smoke;
}

} // namespace tarnwick::DangerZoneWormholes
