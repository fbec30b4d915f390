#pragma once

#include "platform/ui/UIComponent.h"

namespace tarnwick {

/// Something drawn in a rectangle. It lets the pointer through unless it is a raycast target.
class Graphic : public UIComponent {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Multiplies the colour; a control shows its state with it.
    void SetTint(Color tint) { m_tint = tint; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool isTarget);
    bool IsHitAt(Vec2 screen) const;
    /// The same, given the screen's point as the nearest canvas at or above it places it in the world.
    bool IsHitAtCanvasPoint(Vec2 world) const;

    /// Draws the graphic's effects and then the graphic.
    void Draw(const UIDrawState& state);
    /// Draws its shape into `rect`, in local space, with the painter's transform already set.
    virtual void Paint(Painter& painter, const Rect& rect, Color color) = 0;

private:
    Color m_color;
    Color m_tint;
    bool m_raycastTarget = false;
    Insets m_raycastPadding;
};

/// An unseen area that catches the pointer.
class HitArea final : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }
    void Paint(Painter&, const Rect&, Color) override {}
};

/// Draws the graphic on its object once more, behind it, shifted and in another colour.
class Shadow : public UIComponent {
public:
    void Describe(Fields& fields) override;

    Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(Color color) { m_effectColor = color; }
    Vec2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vec2 distance) { m_effectDistance = distance; }

private:
    Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 m_effectDistance{2.0f, -2.0f};
};

} // namespace tarnwick
