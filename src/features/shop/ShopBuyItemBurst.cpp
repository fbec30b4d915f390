/*
 * Prepares a particle burst that shows a bought item's sprite, one particle per item within
 * limits. Setup belongs after the object has its final parent, because it resets the local scale.
 */
#include "features/shop/ShopBuyItemBurst.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(ShopBuyItemBurst);

void ShopBuyItemBurst::SpritePair::Describe(Fields& fields)
{
    fields.Add("basic", basic);
    fields.Add("alternate", alternate);
}

void ShopBuyItemBurst::Describe(Fields& fields)
{
    fields.Add("m_burstEffect", m_burstEffect);
    fields.Add("m_burstSprites", m_burstSprites);
}

void ShopBuyItemBurst::Setup(int amount, Asset<Sprite> sprite)
{
    GetTransform()->SetLocalScale(Vec3(1.0f));
    if (!m_burstEffect) {
        return;
    }
    // Keeps the count within 1 to 12: 0 gives 1, 5 gives 5 and 30 gives 12.
    m_burstEffect->main.maxParticles = std::clamp(amount, 1, MostParticles);
    // Looks for a pair whose basic sprite equals the given one. With no pair, or a pair lacking
    // its alternate, the given sprite itself bursts.
    const auto pair = std::ranges::find(m_burstSprites, sprite, &SpritePair::basic);
    const Asset<Sprite> shown = pair != m_burstSprites.end() && pair->alternate ? pair->alternate : sprite;
    std::vector<Asset<Sprite>>& sheet = m_burstEffect->sheet.sprites;
    // Only the first slot of the sheet is replaced; one is added if there is none, because front()
    // on an empty vector is undefined.
    if (sheet.empty()) {
        sheet.push_back(shown);
    } else {
        sheet.front() = shown;
    }
}

} // namespace tarnwick
