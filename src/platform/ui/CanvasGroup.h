#pragma once

#include "platform/ui/UIComponent.h"

namespace tarnwick {

/// Fades an object with its descendants, and decides whether they react and whether they stop the pointer.
class CanvasGroup final : public UIComponent {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    /// Whether every group on the object and above it is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void BeginDraw(UIDrawState& state) override { state.alpha *= Clamp01(m_alpha); }
    bool LetsPointerIn(Vec2) const override { return m_blocksRaycasts; }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace tarnwick
