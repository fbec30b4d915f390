/*
 * Binds the lower picture, the one above it and a default sprite to field names; it does no fading
 * of its own.
 */
#include "menus/lobbies/CrossFadeBackground.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(CrossFadeBackground);

void CrossFadeBackground::Describe(Fields& fields)
{
    fields.Add("m_backgroundImage", m_backgroundImage);
    fields.Add("m_overlayImage", m_overlayImage);
    fields.Add("m_defaultBackgroundImage", m_defaultBackgroundImage);
}

} // namespace tarnwick
