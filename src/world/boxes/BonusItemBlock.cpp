/*
 * Reacts once to a bird's hit by cutting the block's joints, showing the used look and playing an
 * optional particle effect. The look is a plain struct that describes its own fields and shows
 * itself, so other blocks can share it.
 */
#include "world/boxes/BonusItemBlock.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BonusItemBlock);

void BonusBlockLook::Describe(Fields& fields)
{
    fields.Add("m_SpriteHolder", m_SpriteHolder);
    fields.Add("m_SpriteUsed", m_SpriteUsed);
    fields.Add("m_AudioEvent", m_AudioEvent);
}

void BonusBlockLook::ShowUsed() const
{
    if (m_SpriteUsed && m_SpriteHolder) {
        m_SpriteHolder->SetSprite(m_SpriteUsed);
    }
    if (!m_AudioEvent.empty()) {
        AudioWrapper::Instance()->PostEvent(m_AudioEvent);
    }
}

void BonusItemBlock::Describe(Fields& fields)
{
    // The look writes into the same field list, so its keys stand beside the block's own and must
    // not clash with them.
    m_Look.Describe(fields);
    fields.Add("m_ActivationEffect", m_ActivationEffect);
}

void BonusItemBlock::Start()
{
    m_Block = GetComponent<BlockObject>();
}

void BonusItemBlock::OnCollisionEnter2D(const Collision2D& collision)
{
    // Hits by anything but a bird leave the block unused, so a later bird still triggers it.
    if (m_Activated || !collision.rigidbody || !collision.rigidbody->GetComponent<Bird>()) {
        return;
    }
    if (m_Block) {
        m_Block->RemoveJoints();
    }
    m_Look.ShowUsed();
    if (m_ActivationEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_ActivationEffect, GetTransform()->Position2D(), {.particleAmounts = Vec2(1.0f), .useDelayHelper = true});
    }
    m_Activated = true;
}

} // namespace tarnwick
