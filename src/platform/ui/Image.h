#pragma once

#include "platform/content/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace tarnwick {

class Material;
class Sprite;

/// Shows a sprite, or a plain colour without one. A sprite with borders is sliced unless it keeps its aspect.
class Image : public Graphic, public ILayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite);
    void SetType(Type type) { m_type = type; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    /// The part of a filled image that shows, 0..1: from the left, from the bottom, or clockwise from the top.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    /// Fills from the right, from the top, or anticlockwise.
    void SetFillReversed(bool reversed) { m_fillReversed = reversed; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// Null for plain drawing.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    void Paint(Painter& painter, const Rect& rect, Color color) override;
    LayoutSize Measure(Axis axis) override;

private:
    void PaintWhole(Painter& painter, const Rect& rect, Color color) const;
    void PaintFilled(Painter& painter, const Rect& rect, Color color) const;

    Asset<Sprite> m_sprite;
    std::shared_ptr<Material> m_material;
    Type m_type = Type::Sliced;
    bool m_preserveAspect = false;
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float m_borderScale = 1.0f;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    bool m_fillReversed = false;
};

} // namespace tarnwick
