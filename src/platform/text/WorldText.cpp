/*
 * Draws a `TextLayout` as a component, centred on its object.
 */
#include "platform/text/WorldText.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(WorldText);

WorldText::WorldText()
{
    style.fontSize = 1.0f;
    style.minFontSize = 0.1f;
    style.wrap = false;
}

void WorldText::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("size", m_size);
    style.Describe(fields);
}

Rect WorldText::LocalBounds() const
{
    const Rect lines = Layout().Bounds();
    // The layout measures from the box's bottom left corner: in a box 4 wide, a line centred at 2
    // comes to 0.
    return Rect::FromCenter(lines.Center() - m_size / 2.0f, lines.Size());
}

void WorldText::DrawGeometry(Painter& painter)
{
    Layout().Draw(painter, -m_size / 2.0f);
}

const TextLayout& WorldText::Layout() const
{
    // `style` is public and can change unnoticed, so the layout is brought up to date before each
    // use.
    m_layout.SetText(m_text);
    m_layout.SetStyle(style);
    m_layout.SetBox(m_size);
    return m_layout;
}

} // namespace tarnwick
