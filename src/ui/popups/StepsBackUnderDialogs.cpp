#include "ui/popups/StepsBackUnderDialogs.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(StepsBackUnderDialogs);

void StepsBackUnderDialogs::LateUpdate()
{
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) {
        return;
    }
    // A message dialog, a question or a lesson over the screen: each has a card with a ribbon on it.
    const Ref<Popup> top = PopupHost::TopmostPopup();
    const bool underDialog = top && top != GetComponentInParent<Popup>()
        && (top.As<MessageDialogPopup>() || top->GetTransform()->Find("Content/Card/Title"));
    group->SetAlpha(underDialog ? 0.0f : 1.0f);
}

} // namespace tarnwick
