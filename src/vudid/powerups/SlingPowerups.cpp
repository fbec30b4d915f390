/*
 * Switches two slingshot upgrades on and off: one raises the launch power, the other runs an
 * aiming scope. Initialize reads the particles from the block definition, so it has to run before
 * ApplyToSling uses them. Disable takes the power modifier back or lets go of the sling.
 */
#include "vudid/powerups/SlingPowerups.h"

#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "view/aim/AimScope.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// From the pouch down to the fork.
const Vec2 ForkOffset(0.0f, -2.75f);
const Vec2 BurstAmounts(40.0f);

// A definition may list fewer particles than are asked for. With two entries, index 2 gives null
// instead of reading past the end.
Ref<GameObject> ParticleAt(const BlockDefinition& definition, std::size_t index)
{
    return index < definition.Particles().size() ? definition.Particles()[index] : nullptr;
}

} // namespace

REGISTER_COMPONENT(PowerupKingSling);
REGISTER_COMPONENT(PowerupSlingScope);

void PowerupKingSling::Initialize(Ref<BlockDefinition> definition)
{
    m_activationParticles = ParticleAt(*definition, 0);
    m_activationParticleBurst = ParticleAt(*definition, 1);
    m_extraFlightParticles = ParticleAt(*definition, 2);
}

void PowerupKingSling::Activate(GameModelTarnwick&)
{
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/KingSlingActivate");
}

void PowerupKingSling::ApplyToSling(Ref<SlingshotBase> sling)
{
    const bool isSpace = GameController::Instance()->Options()->IsSpaceLevel;
    sling->EnableKingSling(true, isSpace ? SpacePowerModifier : PowerModifier, m_extraFlightParticles);
    // The sling is set up on every call, but the particles play only on the first. Disable does
    // not reset the flag, so a sling applied later gets the power without the effects.
    if (std::exchange(m_effectsDone, true)) {
        return;
    }
    const Ref<EffectFactory> effects = EffectFactory::Instance();
    const Vec2 fork = sling->GetPosition() + ForkOffset;
    effects->GenerateParticleEffectNewInstance(m_activationParticles, fork);
    effects->GenerateParticleEffectNewInstance(m_activationParticleBurst, fork, {.particleAmounts = BurstAmounts});
}

void PowerupKingSling::Disable(GameModelTarnwick& model)
{
    // The model may have no slingshot, and then there is nothing to undo.
    if (const Ref<SlingshotBase> sling = model.Slingshot()) {
        sling->EnableKingSling(false, 1.0f, nullptr);
    }
}

void PowerupSlingScope::Initialize(Ref<BlockDefinition> definition)
{
    m_aimScope = GetGameObject()->AddComponent<AimScope>();
    m_aimScope->Initialize(definition, PowerupContainer(), m_sling);
    m_activationParticleEffect = ParticleAt(*definition, 0);
}

void PowerupSlingScope::Activate(GameModelTarnwick&)
{
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/SlingscopeActivate");
}

void PowerupSlingScope::ApplyToSling(Ref<SlingshotBase> sling)
{
    AssignSling(sling);
}

void PowerupSlingScope::Disable(GameModelTarnwick&)
{
    AssignSling(nullptr);
}

void PowerupSlingScope::AssignSling(Ref<ISlingshot> sling)
{
    // The scope component exists only after Initialize. An earlier call is dropped with a warning,
    // and its sling is not remembered.
    if (!m_aimScope) {
        Log::Warning("Not initialized, can't assign sling yet!");
        return;
    }
    m_sling = sling;
    if (sling) {
        m_aimScope->SetSling(sling);
        sling->SetScopeEnabled(true);
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_activationParticleEffect, sling->GetPosition());
    }
}

void PowerupSlingScope::Update()
{
    // AssignSling stores a sling only once the scope exists, so this one check covers both.
    if (m_sling) {
        m_aimScope->ManualUpdate();
    }
}

} // namespace tarnwick
