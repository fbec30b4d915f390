/*
 * Stores fixed layout wishes for an object and marks its layout dirty whenever a setter changes
 * them.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields)
{
    fields.Add("min", m_min);
    fields.Add("preferred", m_preferred);
    fields.Add("flexible", m_flexible);
    fields.Add("ignoreLayout", m_ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    m_ignoreLayout = ignore;
    SetLayoutDirty();
}

void LayoutElement::SetMinSize(Vec2 size)
{
    m_min = size;
    SetLayoutDirty();
}

void LayoutElement::SetPreferredSize(Vec2 size)
{
    m_preferred = size;
    SetLayoutDirty();
}

void LayoutElement::SetFlexibleSize(Vec2 weights)
{
    m_flexible = weights;
    SetLayoutDirty();
}

// Returns the stored values unfiltered. The negative defaults count as no opinion, so an element
// with only a min leaves preferred and flexible to sources of lower priority.
LayoutSize LayoutElement::Measure(Axis axis)
{
    const int i = Index(axis);
    return {m_min[i], m_preferred[i], m_flexible[i]};
}

} // namespace tarnwick
