/*
 * Spreads a weightless effect from one block to the others in range. In Passive mode OnLevelReady
 * applies it and OnDelete takes it back; in the other mode OnDelete is what applies it, and it
 * then lasts for the set duration. TriggerEffect filters the model's blocks through ShouldApplyTo
 * and passes the rest to ApplyEffect. The list of affected blocks links ApplyEffect to Deactivate.
 */
#include "abilities/gravity/AntiGravity.h"

#include "abilities/AbilityTools.h"
#include "abilities/gravity/AntiGravityEffect.h"
#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/pigs/FlyingPiglettes.h"

namespace tarnwick {
namespace {

// Starting and stopping the hum must name the same event, hence one constant.
constexpr std::string_view HumEvent = "SFX/Gameplay/SpaceSuit/Loop";

} // namespace

REGISTER_COMPONENT(AntiGravity);

void AntiGravity::GlowSettings::Describe(Fields& fields)
{
    fields.Add("Material", Material);
    fields.Add("WorldSize", WorldSize);
    fields.Add("FadeInDelay", FadeInDelay);
    fields.Add("FadeInDuration", FadeInDuration);
    fields.Add("FadeInScale", FadeInScale);
    fields.Add("FadeOutDelay", FadeOutDelay);
    fields.Add("FadeOutDuration", FadeOutDuration);
    fields.Add("FadeOutScale", FadeOutScale);
    fields.Add("IgnoreObjectNames", IgnoreObjectNames);
}

void AntiGravity::Describe(Fields& fields)
{
    fields.Add("EffectMode", m_effectMode);
    fields.Add("SelfApply", m_selfApply);
    fields.Add("Particles", m_particles);
    fields.Add("EffectRadius", m_effectRadius);
    fields.Add("EffectDuration", m_effectDuration);
    fields.Add("Glow", m_glow);
}

void AntiGravity::OnLevelReady(GameModelTarnwick& model)
{
    if (m_effectMode != Mode::Passive) {
        return;
    }
    TriggerEffect(model);
    AudioWrapper::Instance()->PostEvent(HumEvent, GetGameObject());
    m_vfx = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        m_particles, GetTransform()->Position2D(), {.sortingLayer = "Default", .orderInLayer = -1});
    if (m_vfx) {
        // As a child of this block, the particle effect moves along with it.
        m_vfx->GetTransform()->SetParent(GetTransform());
    }
}

void AntiGravity::OnDelete(GameModelTarnwick& model)
{
    if (m_effectMode == Mode::Passive) {
        Deactivate();
    } else {
        // Nothing calls Deactivate in this mode, so the effect outlives the block that caused it.
        TriggerEffect(model);
    }
    Destroy(m_vfx);
}

void AntiGravity::TriggerEffect(GameModelTarnwick& model)
{
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/VeduRir/AntiGravityVortex", GetGameObject());
    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        if (ShouldApplyTo(block)) {
            ApplyEffect(model, block);
        }
    });
}

void AntiGravity::Deactivate()
{
    // Taking the list out leaves the member empty, so a second call finds nothing to undo. Empty
    // entries and blocks that no longer carry the effect are passed over.
    for (const Ref<BlockObject>& block : std::exchange(m_affectedBlocks, {})) {
        if (const Ref<AntiGravityEffect> effect = block ? AntiGravityEffect::On(*block) : nullptr) {
            effect->Deactivate();
        }
    }
    AudioWrapper::Instance()->StopEvent(HumEvent, GetGameObject());
}

// Both of these pig components rule a block out, whatever its distance or mass.
bool AntiGravity::HasEffectConflict(const BlockObject& block)
{
    return block.GetComponent<RoskHeliPig>() || block.GetComponent<RoskJetpackPig>();
}

bool AntiGravity::ShouldApplyTo(const BlockObject& block) const
{
    const Ref<Rigidbody2D> body = block.Body();
    // The body is tested before it is used, so blocks without one are simply left out, as are
    // those that are not dynamic or have no mass. Distance runs between positions, not edges, and
    // a block exactly at the radius counts. The default radius is infinite and so reaches the
    // whole level.
    return block.IsAlive() && (m_selfApply || block.GetGameObject() != GetGameObject()) && body && body->IsDynamic()
        && body->Mass() != 0.0f && !HasEffectConflict(block)
        && Distance(block.Position(), GetTransform()->Position2D()) <= m_effectRadius;
}

void AntiGravity::ApplyEffect(GameModelTarnwick& model, BlockObject& block)
{
    // A block that already carries the effect is neither given a second one nor listed, so
    // Deactivate ends only effects that this component added.
    if (!AntiGravityEffect::On(block)) {
        block.AddBehaviour<AntiGravityEffect>(model)->Apply(
            m_effectDuration, m_glow, {}, 0.0f, AntiGravityEffectMode::ZeroGravity);
        m_affectedBlocks.emplace_back(&block);
    }
}

} // namespace tarnwick
