/*
 * Implements the two visible parts of the music machine. Both remember in Awake the picture they
 * were placed with, so that Restore can bring it back after damage has swapped it. A speaker has
 * two states and breaks on its first contact, while a ship part picks its picture from the
 * strength it is told.
 */
#include "bosses/hitpoints/BossQuavrixParts.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(BossQuavrixNoteSource);
REGISTER_COMPONENT(BossQuavrixShipPart);

void BossQuavrixNoteSource::Describe(Fields& fields)
{
    fields.Add("m_BrokenSprite", m_BrokenSprite);
}

void BossQuavrixNoteSource::Awake()
{
    m_Renderer = GetComponent<SpriteRenderer>();
    m_NormalSprite = m_Renderer ? m_Renderer->GetSprite() : Asset<Sprite>();
}

void BossQuavrixNoteSource::OnCollisionEnter2D(const Collision2D&)
{
    // The contact is not examined, so even the lightest touch breaks the speaker.
    DisableSpeaker();
}

void BossQuavrixNoteSource::Restore()
{
    m_Alive = true;
    if (m_Renderer) {
        m_Renderer->SetSprite(m_NormalSprite);
    }
}

void BossQuavrixNoteSource::DisableSpeaker()
{
    if (m_Renderer) {
        m_Renderer->SetSprite(m_BrokenSprite);
    }
    m_Alive = false;
}

void BossQuavrixShipPart::Describe(Fields& fields)
{
    fields.Add("m_Sprites", m_Sprites);
}

void BossQuavrixShipPart::Awake()
{
    m_Renderer = GetComponent<SpriteRenderer>();
    m_NormalSprite = m_Renderer ? m_Renderer->GetSprite() : Asset<Sprite>();
}

void BossQuavrixShipPart::Restore()
{
    if (m_Renderer) {
        m_Renderer->SetSprite(m_NormalSprite);
    }
}

void BossQuavrixShipPart::SetStrengthPercentage(float percentage)
{
    if (!m_Renderer || m_Sprites.empty()) {
        return;
    }
    const int count = static_cast<int>(m_Sprites.size());
    // Strength runs from 1 down to 0. With 4 sprites, 1.0 gives index 0, 0.5 gives 2, and 0.0
    // gives 4, which the clamp brings back to 3.
    const int index = Clamp(static_cast<int>((1.0f - percentage) * static_cast<float>(count)), 0, count - 1);
    m_Renderer->SetSprite(m_Sprites[static_cast<std::size_t>(index)]);
}

} // namespace tarnwick
