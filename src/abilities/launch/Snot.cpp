/*
 * Colours a blob, dresses it in the spitter's costume and replaces it with a splash on contact.
 * The costume is optional: without a matching sprite the blob keeps the colour it had, so the
 * caller resets the colour before SetSprites.
 */
#include "abilities/launch/Snot.h"

#include "features/carnival/SkinUIDataSO.h"
#include "features/carnival/SkinUtil.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(Snot);

void Snot::Describe(Fields& fields)
{
    fields.Add("m_snotMaterial", m_snotMaterial);
}

void Snot::SetSnotColor(Color color)
{
    for (const MaterialRef& material : m_snotMaterial) {
        material->SetColor("_Color", color);
    }
}

void Snot::SetSprites(const Asset<SkinUIData>& costume, int number)
{
    const Ref<SpriteRenderer> view = GetComponentInChildren<SpriteRenderer>();
    if (!costume || !view) {
        return;
    }
    // Numbers outside the range use the nearest sprite: a fifth blob gets "spriteSnot3".
    const std::string key = "spriteSnot" + std::to_string(std::clamp(number, 1, 3));
    // Sprite and colour change together, so a costume without this sprite doesn't tint the
    // standard blob.
    if (SkinUtil::MaybeOverride(costume, *view, key)) {
        SetSnotColor(costume->skinSprites.snotBuffColor);
    }
}

void Snot::OnCollisionEnter2D(const Collision2D&)
{
    const Vec2 droplets{3.0f, 4.0f};
    GetGameObject()->SetActive(false);
    const std::vector<Ref<GameObject>>& splashes = GetComponent<BlockObject>()->BuffParticles();
    // A block without buff particles vanishes with no splash.
    if (!splashes.empty()) {
        EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            splashes.front(), GetTransform()->Position2D(), {.particleAmounts = droplets});
    }
}

} // namespace tarnwick
