#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace tarnwick {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// The base of everything that draws in the world with a material.
class Renderer : public Drawable {
public:
    /// Adds "material", "properties" and "maskInteraction".
    void Describe(Fields& fields) override;

    /// Null for plain sprite drawing.
    const MaterialRef& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(MaterialRef material);
    /// A copy of the material that only this renderer uses, made at the first call.
    Material& OwnMaterial();
    /// Values of this renderer alone, laid over the material's.
    MaterialProperties& Properties() { return m_properties; }
    const MaterialProperties& Properties() const { return m_properties; }

    MaskInteraction GetMaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { m_maskInteraction = interaction; }

    /// The upright world rectangle round it.
    virtual Rect Bounds() const;
    /// Whether it is enabled and some camera's view touches its bounds.
    bool IsVisible() const;

    /// Leaves it out of the cameras' own drawing, so that a canvas can call `Draw` in its turn.
    void SetDrawnByOwner(bool byOwner) { m_drawnByOwner = byOwner; }

    /// Sets the painter's transform and material, then draws.
    void Draw(Painter& painter) final;
    bool IsDrawnBy(const Camera& camera) const override;

protected:
    virtual Rect LocalBounds() const = 0;
    virtual void DrawGeometry(Painter& painter) = 0;

private:
    MaterialRef m_material;
    MaterialProperties m_properties;
    MaskInteraction m_maskInteraction = MaskInteraction::None;
    bool m_drawnByOwner = false;
};

/// The upright rectangle round a transformed one.
Rect TransformedBounds(const Mat4& transform, const Rect& rect);

} // namespace tarnwick
