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
    const Ref<Popup> top = PopupHost::TopmostPopup();
    const bool underDialog = top && top.As<MessageDialogPopup>() && top != GetComponentInParent<Popup>();
    group->SetAlpha(underDialog ? 0.0f : 1.0f);
}

} // namespace tarnwick
