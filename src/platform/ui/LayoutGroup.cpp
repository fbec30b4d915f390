/*
 * Measures and places the children of a row or column, one axis at a time. Measure() sums what the
 * items ask for along the group's direction and takes the largest across it; Arrange() then gives
 * each item its inset and size. Both take their items from Items(), so a child that is left out
 * there neither claims room nor gets moved. The setters store a value and mark the layout dirty
 * without arranging anything themselves.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/Engine.h"
#include "platform/ui/LayoutElement.h"

namespace tarnwick {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LayoutGroup::Describe(Fields& fields)
{
    fields.Add("padding", m_padding);
    fields.Add("align", m_alignment);
}

void LayoutGroup::SetPadding(const Insets& padding)
{
    m_padding = padding;
    SetLayoutDirty();
}

void LayoutGroup::SetAlignment(Vec2 alignment)
{
    // Both corners get the same point. StartOffset() reads min.x and max.y, so a stretched name
    // from content works too: "Fill" gathers the children at the top left.
    m_alignment = {alignment, alignment};
    SetLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (Transform* child : GetTransform()->ChildSpan()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        bool takesPart = rect != nullptr && child->GetGameObject()->ActiveSelf() && !child->IsDoomed();
        // One enabled element that ignores the layout is enough to take the child out; a later one
        // cannot bring it back.
        ForEachEnabled<LayoutElement>(*child, [&](LayoutElement& element) { takesPart &= !element.IgnoreLayout(); });
        if (takesPart) {
            items.push_back(rect);
        }
    }
    return items;
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return (GetRectTransform()->Size() - m_padding.Total())[Index(axis)];
}

float LayoutGroup::StartOffset(Axis axis, float size) const
{
    // Negative when the items need more than the inner size; the alignment then decides at which
    // end they stick out. For width 200, paddings of 10 and size 100, 80 is spare, and a centred
    // row starts at 10 + 40 = 50.
    const float spare = InnerSize(axis) - size;
    if (axis == Axis::Horizontal) {
        return m_padding.left + spare * m_alignment.min.x;
    }
    // The offset counts down from the top while alignment counts up from the bottom, hence the
    // flip: alignment 1 starts right at the top padding.
    return m_padding.top + spare * (1.0f - m_alignment.max.y);
}

LinearLayoutGroup::LinearLayoutGroup(Axis direction)
    : m_direction(direction)
{
}

void LinearLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields.Add("spacing", m_spacing);
    fields.Add("reversed", m_reversed);
    fields.Add("controlWidth", m_controlWidth);
    fields.Add("controlHeight", m_controlHeight);
    fields.Add("expandWidth", m_expandWidth);
    fields.Add("expandHeight", m_expandHeight);
}

void LinearLayoutGroup::SetSpacing(float spacing)
{
    m_spacing = spacing;
    SetLayoutDirty();
}

void LinearLayoutGroup::SetReversed(bool reversed)
{
    m_reversed = reversed;
    SetLayoutDirty();
}

void LinearLayoutGroup::SetChildHeightControl(bool controls, bool expands)
{
    m_controlHeight = controls;
    m_expandHeight = expands;
    SetLayoutDirty();
}

LayoutSize LinearLayoutGroup::Measure(Axis axis)
{
    const std::vector<RectTransform*> items = Items();
    const bool isAlong = axis == m_direction;
    const auto combine = [isAlong](float total, float size) { return isAlong ? total + size : std::max(total, size); };

    LayoutSize total{0.0f, 0.0f, 0.0f};
    for (const RectTransform* item : items) {
        const LayoutSize size = MeasureItem(*item, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
            combine(total.flexible, size.flexible)};
    }
    float extra = Padding().Total()[Index(axis)];
    // Without the check for an empty group, size() - 1 would wrap round to a huge unsigned number.
    // Three items with a spacing of 10 add 20.
    if (isAlong && !items.empty()) {
        extra += m_spacing * static_cast<float>(items.size() - 1);
    }
    // Flexible is a weight for sharing room and not a length, so padding and spacing stay out of
    // it.
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (axis == m_direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

bool LinearLayoutGroup::Controls(Axis axis) const
{
    return axis == Axis::Horizontal ? m_controlWidth : m_controlHeight;
}

LayoutSize LinearLayoutGroup::MeasureItem(const RectTransform& item, Axis axis) const
{
    const float ownSize = item.Size()[Index(axis)];
    // An item whose size is not controlled reports its present size as both least and preferred,
    // so it is never squeezed.
    LayoutSize size{ownSize, ownSize, 0.0f};
    if (Controls(axis)) {
        size = Layout::Measure(item, axis);
    }
    if (axis == Axis::Horizontal ? m_expandWidth : m_expandHeight) {
        // Expanding gives a weight of at least 1; an item that already asks for more keeps its
        // own.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

void LinearLayoutGroup::ArrangeAlong()
{
    const int i = Index(m_direction);
    const LayoutSize total = Measure(m_direction);
    const float available = GetRectTransform()->Size()[i];
    // How far the items get from their least to their preferred size: with 100 and 200 in total
    // and 150 available, each gets half of its own difference. Equal totals would divide by zero,
    // so they count as fully grown.
    const float growth = total.preferred > total.min ? InverseLerp(total.min, total.preferred, available) : 1.0f;
    // Without a flexible item the room stays unshared, and StartOffset() places the row within it
    // by the alignment.
    const float spare = total.flexible > 0.0f ? std::max(available - total.preferred, 0.0f) : 0.0f;
    // The totals include the padding, but StartOffset() compares with the inner size, so it is
    // taken off again. The spacing stays in.
    const float used = Lerp(total.min, total.preferred, growth) + spare - Padding().Total()[i];

    std::vector<RectTransform*> items = Items();
    if (m_reversed) {
        std::ranges::reverse(items);
    }
    float offset = StartOffset(m_direction, used);
    for (RectTransform* item : items) {
        const LayoutSize wish = MeasureItem(*item, m_direction);
        // Weights 1 and 3 split a spare 100 into 25 and 75. Spare is above zero only when the
        // total weight is, so the division holds.
        const float share = spare > 0.0f ? spare * wish.flexible / total.flexible : 0.0f;
        const float slot = Lerp(wish.min, wish.preferred, growth) + share;
        const float size = Controls(m_direction) ? slot : wish.preferred;
        // An item that keeps its own size sits in the middle of its slot; a controlled one fills
        // it, and the shift is zero.
        item->SetInsetAndSize(m_direction, offset + (slot - size) / 2.0f, size);
        offset += slot + m_spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis)
{
    for (RectTransform* item : Items()) {
        const LayoutSize wish = MeasureItem(*item, axis);
        const bool stretches = Controls(axis) && wish.flexible > 0.0f;
        // With 100 inside, a least size of 20 and a preferred size of 60, the item gets 60, or 100
        // if it stretches. With 10 inside it still gets 20 and sticks out.
        const float size = Clamp(InnerSize(axis), wish.min, stretches ? Infinity : wish.preferred);
        item->SetInsetAndSize(axis, StartOffset(axis, size), size);
    }
}

HorizontalLayoutGroup::HorizontalLayoutGroup()
    : LinearLayoutGroup(Axis::Horizontal)
{
}

VerticalLayoutGroup::VerticalLayoutGroup()
    : LinearLayoutGroup(Axis::Vertical)
{
}

} // namespace tarnwick
