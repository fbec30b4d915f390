/*
 * Opens the main shop from two kinds of button, one of which first hides the popups on screen.
 */
#include "features/shop/OpenShopButton.h"

#include "features/shop/DynamicShopController.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenShopButton);
REGISTER_COMPONENT(OpenShopMenuButton);

void OpenShopButton::OnClick()
{
    ButtonBase::OnClick();
    DynamicShopController::OpenMainShop();
}

void OpenShopMenuButton::OnClick()
{
    ButtonBase::OnClick();
    // Done before the shop is opened; NewShopPopup::Close turns the popups visible again.
    PopupHost::SetVisiblePopupsState(false);
    DynamicShopController::OpenMainShop();
}

} // namespace tarnwick
