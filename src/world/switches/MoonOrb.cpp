/*
 * Translates the destruction of a block into the switch events that doors and gates listen for.
 * BlockDestroyed reports whichever block was destroyed, so each handler compares it with its own
 * block, found in Start. The block's id then chooses the event to raise; an id that matches
 * neither name raises none.
 */
#include "world/switches/MoonOrb.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(MoonOrb);
REGISTER_COMPONENT(Battery);

void MoonOrb::Start()
{
    m_Block = GetComponent<BlockObject>();
    GameEvents::GamePlay::BlockDestroyed.Add(this, &MoonOrb::OrbDestroyed);
}

void MoonOrb::OrbDestroyed(Ref<BlockObject> block)
{
    // The null test matters when Start found no block: an empty argument would then equal the
    // empty m_Block.
    if (!block || block != m_Block) {
        return;
    }
    if (block->BlockId() == MoonOrbName) {
        GameEvents::GamePlay::MoonOrbDestroyed.Raise();
    } else if (block->BlockId() == DarkMoonOrbName) {
        GameEvents::GamePlay::DarkMoonOrbDestroyed.Raise();
    }
}

void Battery::Describe(Fields& fields)
{
    fields.Add("m_destroyEffect", m_destroyEffect);
}

void Battery::Start()
{
    m_Block = GetComponent<BlockObject>();
    GameEvents::GamePlay::BlockDestroyed.Add(this, &Battery::BatteryDestroyed);
}

void Battery::BatteryDestroyed(Ref<BlockObject> block)
{
    if (!block || block != m_Block) {
        return;
    }
    // Comes before the id is looked at, so a battery with any other id still asks for its effect,
    // though it switches nothing and posts no sound.
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        m_destroyEffect, block->Position(), {.useDelayHelper = true});
    if (block->BlockId() == PositiveBatteryName) {
        GameEvents::GamePlay::PositiveBatteryDestroyed.Raise();
        AudioWrapper::Instance()->PostEvent("SFX/Gameplay/BatteryPositiveDestroy", GetGameObject());
    } else if (block->BlockId() == NegativeBatteryName) {
        GameEvents::GamePlay::NegativeBatteryDestroyed.Raise();
        AudioWrapper::Instance()->PostEvent("SFX/Gameplay/BatteryNegativeDestroy", GetGameObject());
    }
}

} // namespace tarnwick
