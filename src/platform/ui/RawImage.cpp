/*
 * Draws a texture across the graphic's rectangle in the given colour, using the part that m_uvRect
 * selects, by default all of it.
 */
#include "platform/ui/RawImage.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"

namespace tarnwick {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Add("texture", m_texture);
    fields.Add("uvRect", m_uvRect);
}

void RawImage::Paint(Painter& painter, const Rect& rect, Color color)
{
    painter.DrawRect(m_texture.get(), rect, color, m_uvRect);
}

} // namespace tarnwick
