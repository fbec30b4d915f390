/*
 * Puts the rectangle at m_tabletPosition on a tablet and at its original position elsewhere.
 */
#include "ui/layout/RtCustomPositioning.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

REGISTER_COMPONENT(RtCustomPositioning);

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
    // Must be read before AdjustPosition, which overwrites the position on a tablet and would lose
    // the original.
    m_defaultPosition = RectTransform::Of(this)->AnchoredPosition();
    AdjustPosition();
}

} // namespace tarnwick
