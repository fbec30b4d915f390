#include "platform/ui/TextLabel.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(TextLabel);

void TextLabel::Describe(Fields& fields)
{
    // The graphic comes first, so that "color" names its colour and not the style's.
    Graphic::Describe(fields);
    fields.Add("text", m_text);
    m_style.Describe(fields);
}

void TextLabel::SetText(std::string_view text)
{
    if (text != m_text) {
        m_text = text;
        SetLayoutDirty();
    }
}

void TextLabel::SetStyle(const TextStyle& style)
{
    if (style != m_style) {
        m_style = style;
        SetLayoutDirty();
    }
}

void TextLabel::SetFontSize(float size)
{
    TextStyle style = m_style;
    style.fontSize = size;
    SetStyle(style);
}

void TextLabel::SetRichText(bool readsTags)
{
    TextStyle style = m_style;
    style.richText = readsTags;
    SetStyle(style);
}

float TextLabel::PreferredWidth() const
{
    // Rounded up, so that a box of this width never wraps the text.
    return std::ceil(Shaped().PreferredSize().x);
}

float TextLabel::PreferredHeight() const
{
    return std::ceil(Shaped().PreferredSize(GetRectTransform()->Size().x).y);
}

const TextLayout& TextLabel::Shaped() const
{
    m_layout.SetText(m_text);
    m_layout.SetStyle(m_style);
    m_layout.SetBox(GetRectTransform()->Size());
    return m_layout;
}

void TextLabel::Paint(Painter& painter, const Rect& rect, Color color)
{
    // The outline and the shadow fade with the text, but keep their own colours.
    m_style.color = color.WithAlpha(1.0f);
    Shaped().Draw(painter, rect.Min(), Color::White().WithAlpha(color.a));
}

LayoutSize TextLabel::Measure(Axis axis)
{
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

} // namespace tarnwick
