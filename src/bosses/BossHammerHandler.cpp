/*
 * Turns the hammer's aiming and detonation events into highlights on a boss and hits against it.
 * Initialize supplies the blocks and callbacks, and the component listens only while it is
 * enabled. Aiming measures the distance through the boss's own function and adds or clears the
 * highlights as the aim crosses the radius; detonation measures in the same way and calls the boss
 * back. m_activeHighlights doubles as the record of whether the highlights are showing.
 */
#include "bosses/BossHammerHandler.h"

#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/ParticleDefinition.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/powerups/PowerupHammer.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossHammerHandler);

namespace {

bool ShowsSprite(const Ref<SpriteRenderer>& renderer)
{
    return renderer && renderer->Enabled() && renderer->GetSprite();
}

/// The block's own renderer when it shows something, else the first of its hierarchy that does, else its own.
Ref<SpriteRenderer> HighlightRenderer(const BlockObject& block)
{
    const Ref<SpriteRenderer> own = block.GetSpriteRenderer();
    if (ShowsSprite(own)) {
        return own;
    }
    // A block whose visible picture sits on a child would otherwise lend the effect an empty
    // shape.
    for (const Ref<SpriteRenderer>& renderer : block.GetComponentsInChildren<SpriteRenderer>()) {
        if (ShowsSprite(renderer)) {
            return renderer;
        }
    }
    return own;
}

} // namespace

void BossHammerHandler::Initialize(
    std::vector<Ref<BlockObject>> highlightBlocks, DistanceFunction getBossDistanceToPos, HitCallback hammerHitCallback)
{
    m_highlightBlocks = std::move(highlightBlocks);
    m_getBossDistanceToPos = std::move(getBossDistanceToPos);
    m_hammerHitCallback = std::move(hammerHitCallback);
    // Without the template only the highlights are lost; detonations do not depend on it.
    m_highlightTemplate = FindTemplate(PowerupHammer::GetHighlightTemplateName());
}

void BossHammerHandler::OnEnable()
{
    GameEvents::GamePlay::HammerAimingUpdated.Add(this, &BossHammerHandler::OnHammerAimingUpdated);
    GameEvents::GamePlay::HammerAimingEnded.Add(this, &BossHammerHandler::ClearHighlights);
    GameEvents::GamePlay::HammerDetonated.Add(this, &BossHammerHandler::OnHammerDetonated);
}

void BossHammerHandler::OnDisable()
{
    GameEvents::GamePlay::HammerAimingUpdated.Remove(this, &BossHammerHandler::OnHammerAimingUpdated);
    GameEvents::GamePlay::HammerAimingEnded.Remove(this, &BossHammerHandler::ClearHighlights);
    GameEvents::GamePlay::HammerDetonated.Remove(this, &BossHammerHandler::OnHammerDetonated);
    // Once unsubscribed, the component no longer hears that aiming ended, so highlights still
    // showing would stay.
    ClearHighlights();
}

void BossHammerHandler::OnHammerAimingUpdated(Vec2 position)
{
    if (!m_highlightTemplate || !m_getBossDistanceToPos) {
        return;
    }
    const bool near = m_getBossDistanceToPos(position) <= PowerupHammer::GetBlockHighlightingRadius();
    // Acts only when the aim crosses the radius. Distances of 5, 4.2, 3.9 and 4.8 against a radius
    // of 4.5 do nothing, add, do nothing and clear, so effects do not pile up with each update.
    if (near && m_activeHighlights.empty()) {
        AssignHighlights();
    } else if (!near && !m_activeHighlights.empty()) {
        ClearHighlights();
    }
}

void BossHammerHandler::AssignHighlights()
{
    for (const Ref<BlockObject>& block : m_highlightBlocks) {
        if (block) {
            AssignHighlight(*block);
        }
    }
}

void BossHammerHandler::AssignHighlight(const BlockObject& block)
{
    const Ref<SpriteRenderer> renderer = HighlightRenderer(block);
    if (!renderer) {
        return;
    }
    // Made a child of the block, so the highlight moves along with it.
    const Ref<GameObject> effect = Instantiate(m_highlightTemplate, block.GetTransform());
    if (const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>()) {
        system->shape.type = ParticleShapeType::Sprite;
        system->shape.sprite = renderer->GetSprite();
        // Drops particles that came out before the shape was set to the block's sprite, then
        // starts again with the definition's amount at once.
        system->Stop(ParticleStop::StopEmittingAndClear);
        system->Play();
        if (const Ref<ParticleDefinition> definition = effect->GetComponent<ParticleDefinition>()) {
            system->Emit(definition->amount);
        }
    }
    m_activeHighlights.push_back(effect);
}

void BossHammerHandler::ClearHighlights()
{
    // The list is emptied before anything is destroyed, so the next aim within reach builds new
    // highlights.
    for (const Ref<GameObject>& highlight : std::exchange(m_activeHighlights, {})) {
        if (highlight) {
            Destroy(highlight);
        }
    }
}

float BossHammerHandler::BossDistance(Vec2 position) const
{
    return m_getBossDistanceToPos ? m_getBossDistanceToPos(position) : std::numeric_limits<float>::infinity();
}

void BossHammerHandler::OnHammerDetonated(Vec2 position)
{
    // Both are needed, since calling an empty std::function throws.
    if (!m_getBossDistanceToPos || !m_hammerHitCallback) {
        return;
    }
    // This radius is wider than the highlighting one: a detonation 5 units away strikes, although
    // aiming there shows no highlight.
    if (m_getBossDistanceToPos(position) <= PowerupHammer::GetExplosionDamageRadius()) {
        m_hammerHitCallback(position);
    }
}

} // namespace tarnwick
