/*
 * Matches a set of particle effects to the colliders an aim currently covers. Show compares the
 * new list with the stored pairs, destroys effects that are no longer wanted and makes the missing
 * ones, so a collider that stays keeps its effect running. Stop empties the list and lets the
 * remaining particles fade, whereas Show with an empty list destroys the effects at once.
 */
#include "vudid/aiming/BlockHighlights.h"

#include "model/blocks/BlockObject.h"
#include "model/effects/ParticleDefinition.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

void BlockHighlights::Show(const std::vector<Ref<Collider2D>>& colliders)
{
    if (!m_template) {
        return;
    }
    std::erase_if(m_highlights, [&](const Highlight& highlight) {
        const bool isOver = std::ranges::count(colliders, highlight.collider) == 0;
        if (isOver) {
            Destroy(highlight.effect);
        }
        return isOver;
    });
    for (const Ref<Collider2D>& collider : colliders) {
        // Entries added in this loop are seen too, so a collider listed twice gets one effect.
        if (std::ranges::count(m_highlights, collider, &Highlight::collider) == 0) {
            m_highlights.push_back({collider, AssignHighlight(*collider->GetComponentInParent<BlockObject>())});
        }
    }
}

Ref<GameObject> BlockHighlights::AssignHighlight(const BlockObject& block) const
{
    const Ref<GameObject> effect = Instantiate(m_template, block.GetTransform());
    const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
    if (!system) {
        return effect;
    }
    // Particles take the block's current sprite as their shape; a block without one keeps the
    // template's shape.
    if (const Ref<SpriteRenderer> renderer = block.GetSpriteRenderer(); renderer && renderer->GetSprite()) {
        system->shape.type = ParticleShapeType::Sprite;
        system->shape.sprite = renderer->GetSprite();
    }
    // Clearing first removes particles already emitted with the template's shape, and Play then
    // starts afresh with the new one.
    system->Stop(ParticleStop::StopEmittingAndClear);
    system->Play();
    if (const Ref<ParticleDefinition> definition = effect->GetComponent<ParticleDefinition>()) {
        system->Emit(definition->amount);
    }
    return effect;
}

void BlockHighlights::Stop()
{
    // The list is emptied before the loop, so a later Show makes new effects instead of reusing
    // the fading ones.
    for (const Highlight& highlight : std::exchange(m_highlights, {})) {
        if (const auto system = highlight.effect ? highlight.effect->GetComponent<ParticleSystem>() : nullptr) {
            // Nothing here refers to the effect any more, so it has to destroy itself once its
            // last particle is gone. This is set before Stop so that it holds for that stop.
            system->main.stopAction = ParticleStopAction::Destroy;
            system->main.playOnAwake = false;
            system->Stop();
        }
    }
}

std::vector<Ref<BlockObject>> BlockHighlights::Blocks() const
{
    std::vector<Ref<BlockObject>> blocks;
    for (const Highlight& highlight : m_highlights) {
        // The collider may have been destroyed since Show, so it is tested before use.
        const auto block = highlight.collider ? highlight.collider->GetComponentInParent<BlockObject>() : nullptr;
        // A block with several colliders has several highlights but is listed once.
        if (block && std::ranges::count(blocks, block) == 0) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

} // namespace tarnwick
