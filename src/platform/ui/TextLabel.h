#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace tarnwick {

/// A text in a rectangle. TextLayout.h lists the tags that it reads.
class TextLabel : public Graphic, public ILayoutSource {
public:
    /// Adds "text" and the members of `TextStyle`.
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override
    {
        UIComponent::OnFieldsChanged();
        SetLayoutDirty();
    }

    const std::string& Text() const { return m_text; }
    virtual void SetText(std::string_view text);
    /// The text's colour is the graphic's, not the style's.
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_style.fontSize; }
    void SetFontSize(float size);
    /// Switch it off for what a player typed.
    void SetRichText(bool readsTags);

    /// The width without wrapping, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The text as it is set in the rectangle now, measured from its bottom left corner.
    const TextLayout& Shaped() const;

    void Paint(Painter& painter, const Rect& rect, Color color) override;
    LayoutSize Measure(Axis axis) override;

protected:
    void OnEnable() override { SetLayoutDirty(); }

private:
    std::string m_text;
    TextStyle m_style;
    mutable TextLayout m_layout;
};

} // namespace tarnwick
