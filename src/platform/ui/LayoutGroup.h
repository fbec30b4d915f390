#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/UIComponent.h"

namespace tarnwick {

/// Arranges the active child rectangles of its object.
class LayoutGroup : public UIComponent, public ILayoutSource, public ILayoutController {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override
    {
        UIComponent::OnFieldsChanged();
        SetLayoutDirty();
    }
    bool ArrangesChildren() const override { return true; }

    const Insets& Padding() const { return m_padding; }
    void SetPadding(const Insets& padding);
    /// Where the children gather when space is left: (0, 0) is bottom left, (1, 1) top right.
    void SetAlignment(Vec2 alignment);

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnTransformChildrenChanged() override { SetLayoutDirty(); }

    std::vector<RectTransform*> Items() const;
    /// The size inside the padding.
    float InnerSize(Axis axis) const;
    /// The distance from the left or top edge at which something of that size starts.
    float StartOffset(Axis axis, float size) const;

private:
    Insets m_padding;
    Anchors m_alignment;
};

/// A row or a column. Along a controlled axis a child gets the size that it asks for; else it keeps its own.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    void SetReversed(bool reversed);
    /// Whether the children's heights follow the layout, and whether they share what room is left.
    void SetChildHeightControl(bool controls, bool expands);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction);

private:
    bool Controls(Axis axis) const;
    LayoutSize MeasureItem(const RectTransform& item, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_direction;
    float m_spacing = 0.0f;
    bool m_reversed = false;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = false;
    bool m_expandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup();
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup();
};

} // namespace tarnwick
