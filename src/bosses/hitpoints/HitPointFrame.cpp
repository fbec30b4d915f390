/*
 * Helpers for bosses that are worn down by hits: finding and spawning effects, attaching the
 * hammer, measuring distance, demoting other pigs and freezing a body. They keep no state and work
 * only on what they are given. Several have counterparts with the same body in the HitPoints
 * namespace, and a change made here does not reach those.
 */
#include "bosses/hitpoints/HitPointFrame.h"

#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"

#include <array>

namespace tarnwick::HitPointFrame {

Ref<GameObject> ParticleNamed(const Ref<BlockObject>& block, std::string_view name)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition) {
        return {};
    }
    // The order of the definition's list decides: of two templates with the same name, the earlier
    // one wins, and empty entries are passed over.
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect && (name.empty() || effect->Name() == name)) {
            return effect;
        }
    }
    return {};
}

Ref<GameObject> SpawnHitEffect(const Ref<GameObject>& effect, Vec2 at, const Ref<BlockObject>& parent)
{
    // The result is also empty when there is no effect factory, so callers have to test it even
    // when they passed a valid effect.
    if (!effect || !EffectFactory::Find()) {
        return {};
    }
    const Ref<GameObject> instance = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
    if (instance && parent) {
        instance->GetTransform()->SetParent(parent->GetTransform());
    }
    return instance;
}

void AttachHammer(const Ref<Component>& boss, std::vector<Ref<BlockObject>> highlight,
    std::function<float(Vec2)> distance, std::function<void(Vec2)> hit)
{
    boss->GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        std::move(highlight), std::move(distance), std::move(hit));
}

float DistanceToBlock(const Ref<BlockObject>& block, Vec2 point)
{
    // The shared measure takes a list of blocks, so the single block is wrapped in an array of
    // one.
    const std::array<Ref<BlockObject>, 1> blocks = {block};
    return Bosses::DistanceToBlocks(blocks, point);
}

void DemotePigs(const std::vector<Ref<BlockObject>>& pigs, const std::vector<Ref<BlockObject>>& bosses)
{
    for (const Ref<BlockObject>& pig : pigs) {
        // Bosses are found by identity, not by id, so a second pig of the same kind as a boss is
        // still demoted.
        if (pig && std::ranges::find(bosses, pig) == bosses.end()) {
            pig->SetIsLevelGoal(false);
            pig->SetDestroyedScore(Score::PigSquashed);
        }
    }
}

void MakeKinematic(const Ref<BlockObject>& block)
{
    if (const Ref<Rigidbody2D> body = block ? block->Body() : nullptr) {
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetGravityScale(0.0f);
        // Changing the body type alone would let a moving block drift on at its old speed.
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
}

} // namespace tarnwick::HitPointFrame
