/*
 * Registers the input blocker and lets its black overlay be switched apart from the popup itself.
 */
#include "ui/popups/FullscreenInputBlockerPopup.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(FullscreenInputBlockerPopup);

void FullscreenInputBlockerPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_blackOverlay", m_blackOverlay);
}

// m_blackOverlay must be bound before this is called.
void FullscreenInputBlockerPopup::SetOverlayActive(bool active)
{
    m_blackOverlay->SetActive(active);
}

} // namespace tarnwick
