#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class MeshRenderer;

/// Scrolls the texture of the quad on its object, and lets the quad breathe and sway.
class LayerScroller final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world units a second, and without stretching the quad. Call it before the component starts.
    void ScrollInPlace(Vec2 speed);
    void SetMaterial(MaterialRef material);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StretchToMask();

    float m_PhaseOffset = 0.0f;
    /// As a share of the scale.
    Vec2 m_ScaleWobble;
    Vec2 m_ScrollSpeed{1.0f, 0.0f};
    Vec2 m_ScrollWobble;
    /// With `m_Stretch`, the quad becomes as wide as this object's scale and repeats its texture to match.
    Ref<GameObject> m_ParentMask;
    bool m_Stretch = true;

    Vec2 m_StartPosition;
    Vec2 m_StartScale;
    Ref<MeshRenderer> m_Renderer;
    Vec2 m_texScale{1.0f};
};

} // namespace tarnwick
