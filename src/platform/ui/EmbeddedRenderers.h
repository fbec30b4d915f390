#pragma once

#include "platform/ui/UIComponent.h"

namespace tarnwick {

class Renderer;

/// Draws the particles, trails and sprites on and below its object in the canvas's order, under its masks and groups.
class EmbeddedRenderers final : public UIComponent {
public:
    void BeginDraw(UIDrawState& state) override;

private:
    void OnEnable() override { Collect(); }
    void OnDisable() override { Release(); }
    void LateUpdate() override { Collect(); }

    void Collect();
    void Release();

    std::vector<Ref<Renderer>> m_renderers;
};

} // namespace tarnwick
