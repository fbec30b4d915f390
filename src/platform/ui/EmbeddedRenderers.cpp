/*
 * Hands the renderers on and below the object to the canvas's drawing pass. The list is rebuilt on
 * enabling and in every LateUpdate, and each renderer in it is marked as drawn by its owner until
 * the list is released.
 */
#include "platform/ui/EmbeddedRenderers.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

REGISTER_COMPONENT(EmbeddedRenderers);

void EmbeddedRenderers::BeginDraw(UIDrawState& state)
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer && renderer->IsActiveAndEnabled()) {
            state.painter.SetOpacity(state.alpha);
            renderer->Draw(state.painter);
            state.painter.Reset();
        }
    }
}

void EmbeddedRenderers::Collect()
{
    // Releasing first unmarks a renderer that has since left the subtree.
    Release();
    m_renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    // Stable, so renderers of equal sorting order keep the order in which they were found.
    std::ranges::stable_sort(m_renderers, {}, [](const Ref<Renderer>& renderer) { return renderer->SortingOrder(); });
    for (const Ref<Renderer>& renderer : m_renderers) {
        renderer->SetDrawnByOwner(true);
    }
}

void EmbeddedRenderers::Release()
{
    for (const Ref<Renderer>& renderer : std::exchange(m_renderers, {})) {
        if (renderer) {
            renderer->SetDrawnByOwner(false);
        }
    }
}

} // namespace tarnwick
