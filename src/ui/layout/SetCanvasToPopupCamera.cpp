/*
 * Gives the canvas the popup host's camera once, on start; both the canvas and the host must exist
 * by then.
 */
#include "ui/layout/SetCanvasToPopupCamera.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(SetCanvasToPopupCamera);

void SetCanvasToPopupCamera::Describe(Fields& fields)
{
    fields.Add("m_canvas", m_canvas);
}

void SetCanvasToPopupCamera::Start()
{
    m_canvas->SetWorldCamera(PopupHost::Instance()->GetCamera());
}

} // namespace tarnwick
