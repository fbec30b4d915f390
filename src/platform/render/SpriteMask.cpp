/*
 * Keeps a list of the enabled masks per engine and draws those that apply to a given drawable.
 * OnEnable and OnDisable keep the list current, and masks are drawn in the order they were
 * enabled.
 */
#include "platform/render/SpriteMask.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/SortingGroup.h"

namespace tarnwick {

namespace {

EngineLocal<std::vector<Ref<SpriteMask>>> activeMasks;

} // namespace

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& fields)
{
    fields.Add("sprite", m_sprite);
}

void SpriteMask::DrawShapesFor(const Drawable& masked, Painter& painter)
{
    for (const Ref<SpriteMask>& mask : *activeMasks) {
        const Ref<SortingGroup> scope = mask->GetComponentInParent<SortingGroup>();
        // A mask with no sorting group found applies to every drawable; one without a sprite draws
        // nothing.
        if (mask->m_sprite && (!scope || masked.GetTransform()->IsChildOf(scope->GetTransform()))) {
            // The painter is left with the last drawn mask's transform.
            painter.SetTransform(mask->GetTransform()->LocalToWorld());
            painter.DrawSprite(*mask->m_sprite, mask->m_sprite->Bounds(), Color::White());
        }
    }
}

void SpriteMask::OnEnable()
{
    activeMasks->emplace_back(this);
}

void SpriteMask::OnDisable()
{
    std::erase(*activeMasks, Ref(this));
}

} // namespace tarnwick
