/*
 * Holds two components that fit a rectangle to a tablet, one by position and one by size. Each
 * records the original value in Awake and then sets the final one from it, so adjusting again does
 * not build on an earlier result.
 */
#include "ui/layout/TabletAdjusters.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

REGISTER_COMPONENT(RtCustomPositioning);
REGISTER_COMPONENT(UIItemSizeScaler);

void RtCustomPositioning::Describe(Fields& fields)
{
    fields.Add("m_tabletPosition", m_tabletPosition);
}

void RtCustomPositioning::AdjustPosition()
{
    RectTransform::Of(this)->SetAnchoredPosition(Constants::IsTab() ? m_tabletPosition : m_defaultPosition);
}

void RtCustomPositioning::Awake()
{
    m_defaultPosition = RectTransform::Of(this)->AnchoredPosition();
    AdjustPosition();
}

void UIItemSizeScaler::Describe(Fields& fields)
{
    fields.Add("m_scale", m_scale);
}

void UIItemSizeScaler::AdjustSize()
{
    // Always scaled from the stored size: with m_scale 1.5, a width of 200 becomes 300 however
    // often this runs.
    RectTransform::Of(this)->SetSizeDelta(m_defaultSize * (Constants::IsTab() ? m_scale : 1.0f));
}

void UIItemSizeScaler::Awake()
{
    m_defaultSize = RectTransform::Of(this)->SizeDelta();
    AdjustSize();
}

} // namespace tarnwick
