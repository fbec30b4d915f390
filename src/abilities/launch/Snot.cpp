#include "abilities/launch/Snot.h"

#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"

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

void Snot::OnCollisionEnter2D(const Collision2D&)
{
    const Vec2 droplets{3.0f, 4.0f};
    GetGameObject()->SetActive(false);
    const std::vector<Ref<GameObject>>& splashes = GetComponent<BlockObject>()->BuffParticles();
    if (!splashes.empty()) {
        EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            splashes.front(), GetTransform()->Position2D(), {.particleAmounts = droplets});
    }
}

} // namespace tarnwick
