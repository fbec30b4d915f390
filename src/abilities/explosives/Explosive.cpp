/*
 * Gives the explosive abilities their common steps: finding the bird or block they sit on, showing
 * the effects and clearing the owner away afterwards. Effects have to be shown before the owner is
 * removed, because they read its definition, position and sprite scale.
 */
#include "abilities/explosives/Explosive.h"

#include "abilities/AbilityTools.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/events/OutputEvents.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

Vec2 Explosive::Position() const
{
    return GetTransform()->Position2D();
}

Ref<Bird> Explosive::OwnBird() const
{
    return GetComponent<Bird>();
}

bool Explosive::HasOwnBird() const
{
    // The revision moves with the components of an object whose collider or body is in the solver; the count tells
    // of those that came or went while it was not.
    const std::pair revision(Component::StayHearingRevision(), GetGameObject()->Components().size());
    // The stored count starts at 0, but the object holds at least this component, so the first
    // call looks the bird up.
    if (m_birdRevision != revision) {
        m_birdRevision = revision;
        m_hasBird = static_cast<bool>(OwnBird());
    }
    return m_hasBird;
}

Ref<BlockObject> Explosive::OwnBlock() const
{
    return GetComponent<BlockObject>();
}

std::optional<Vec2> Explosive::EffectScale() const
{
    const Ref<Bird> bird = OwnBird();
    return bird ? std::optional(bird->GetBirdAnimator()->SpriteScale()) : std::nullopt;
}

void Explosive::ShowEffects(std::string_view birdEffect, std::string_view burstKeyword) const
{
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    const Ref<EffectFactory> effects = EffectFactory::Instance();
    if (OwnBird()) {
        effects->GenerateParticleEffectSingleInstance(definition->FindParticleByName(birdEffect), Position(),
            {.particleAmounts = definition->ParticleAmounts(), .scale = EffectScale()});
    }
    const std::string& special = definition->Data().birdData.specialParticle;
    // A special particle named in the bird data goes before the keyword of the caller.
    const Ref<GameObject> burst = definition->FindParticle(special.empty() ? burstKeyword : special);
    const Ref<Bird> bird = OwnBird();
    effects->GenerateParticleEffectNewInstance(
        bird ? AbilityTools::SpecialParticle(*bird, burst) : burst, Position(), {.scale = EffectScale()});
}

void Explosive::DestroyOwnBlock() const
{
    if (const Ref<BlockObject> block = OwnBlock()) {
        // The block is hit with its own strength as the damage.
        block->OnHit(block->Strength());
    }
}

void Explosive::RemoveOwnBird(GameModelTarnwick& model) const
{
    const Ref<Bird> bird = OwnBird();
    if (!bird) {
        return;
    }
    if (const Ref<TrailParticles> trail = bird->GetBirdAnimator()->GetTrailParticles()) {
        trail->EmitBigPuff();
    }
    // This type stays, and its trails are not cleared, but the puff above has already been
    // emitted.
    if (bird->GetBirdType() == BirdType::Lyvesh) {
        return;
    }
    // A count of 1 means that this ability is the only one. With a second one the bird is kept for
    // it, though the trails are cleared all the same.
    if (GetComponentsInChildren<ISpecialty>().size() == 1) {
        bird->OnDelete();
    }
    model.DispatchEvent(OutputClearTrails());
}

} // namespace tarnwick
