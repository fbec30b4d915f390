/*
 * Fills a block's icicle slots at random and clears them again, switching both the component's own
 * object and each slot's object.
 */
#include "model/blocks/BlockIcicle.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(BlockIcicle);

void BlockIcicleSO::Describe(Fields& fields)
{
    fields.Add("m_icicles", m_icicles);
}

Asset<Sprite> BlockIcicleSO::GetRandomSprite() const
{
    // An empty list gives a null sprite instead of a pick from nothing.
    return m_icicles.empty() ? nullptr : Random::PickCosmetic(m_icicles);
}

void BlockIcicle::Describe(Fields& fields)
{
    fields.Add("m_slots", m_slots);
    fields.Add("m_icicles", m_icicles);
}

void BlockIcicle::Show()
{
    constexpr int HighestBareRoll = 40;

    GetGameObject()->SetActive(true);
    for (const Ref<SpriteRenderer>& slot : m_slots) {
        // A roll of 40 leaves the slot bare and 41 fills it. Without a sprite set all slots stay
        // bare.
        const bool hangs = Random::Cosmetic().Range(0, 100) > HighestBareRoll && m_icicles;
        if (hangs) {
            slot->SetSprite(m_icicles->GetRandomSprite());
            slot->SetSortingOrder(SortOrder);
        }
        // Set for bare slots too, so an icicle from an earlier Show does not linger.
        slot->GetGameObject()->SetActive(hangs);
    }
}

void BlockIcicle::Hide()
{
    GetGameObject()->SetActive(false);
    for (const Ref<SpriteRenderer>& slot : m_slots) {
        slot->GetGameObject()->SetActive(false);
    }
}

} // namespace tarnwick
