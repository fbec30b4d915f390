/*
 * Multiplies the rectangle's original size by m_scale on a tablet and restores it elsewhere.
 */
#include "ui/layout/UIItemSizeScaler.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

REGISTER_COMPONENT(UIItemSizeScaler);

void UIItemSizeScaler::Describe(Fields& fields)
{
    fields.Add("m_scale", m_scale);
}

void UIItemSizeScaler::AdjustSize()
{
    RectTransform::Of(this)->SetSizeDelta(m_defaultSize * (Constants::IsTab() ? m_scale : 1.0f));
}

void UIItemSizeScaler::Awake()
{
    // Taken before the first adjustment; read afterwards, it would already contain the scale.
    m_defaultSize = RectTransform::Of(this)->SizeDelta();
    AdjustSize();
}

} // namespace tarnwick
