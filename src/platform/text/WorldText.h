#pragma once

#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"

namespace tarnwick {

/// A text in the world, in a box centred on its object. Sizes are in world units; by default the em is 1 and nothing
/// wraps.
class WorldText final : public Renderer {
public:
    WorldText();

    /// Adds "text", "size" (of the box) and the style's fields.
    void Describe(Fields& fields) override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    Color GetColor() const { return style.color; }
    void SetColor(Color color) { style.color = color; }
    /// The outline and the shadow fade with it.
    void SetAlpha(float alpha) { style.color.a = alpha; }
    void SetSize(Vec2 size) { m_size = size; }

    Rect LocalBounds() const override;

    TextStyle style;

private:
    void DrawGeometry(Painter& painter) override;
    const TextLayout& Layout() const;

    std::string m_text;
    Vec2 m_size;
    mutable TextLayout m_layout;
};

} // namespace tarnwick
