/*
 * Drives an avatar's shop button from its status in AvatarsController. Refresh turns the status
 * into a look and remembers it, and a click then either activates the avatar or starts the
 * purchase. A completed purchase activates the avatar without another click. The button also
 * refreshes on the avatars' inventory event, which follows each rebuild of the statuses.
 */
#include "features/carnival/CarnivalShopAvatarItemButton.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "server/analytics/Analytics.h"

namespace tarnwick {

REGISTER_COMPONENT(CarnivalShopAvatarItemButton);

void CarnivalShopAvatarItemButton::Start()
{
    CarnivalShopButton::Start();
    GameEvents::CarnivalShop::AvatarsInventoryUpdate.Add(this, &CarnivalShopAvatarItemButton::Refresh);
}

void CarnivalShopAvatarItemButton::Init(const ShopItemData& item)
{
    ShowItem(item);
    Refresh();
}

void CarnivalShopAvatarItemButton::Refresh()
{
    m_status = AvatarsController::Instance()->GetAvatarStatus(m_itemData.ItemId);
    switch (m_status) {
    case AvatarsController::Status::Activated:
        ShowLook(false, true, "IN_USE", true);
        break;
    case AvatarsController::Status::Available:
        ShowLook(false, true, "SELECT", false);
        break;
    case AvatarsController::Status::Unavailable:
        ShowLook(true, false, nullptr, false);
        break;
    // An unknown status leaves the look as it was, and OnClick does nothing for it.
    case AvatarsController::Status::Unknown:
        break;
    }
}

void CarnivalShopAvatarItemButton::OnClick()
{
    ButtonBase::OnClick();
    if (m_status == AvatarsController::Status::Available) {
        ActivateAvatar();
    } else if (m_status == AvatarsController::Status::Unavailable) {
        PurchaseItemOnline();
    }
}

void CarnivalShopAvatarItemButton::ActivateAvatar()
{
    SetLoadingState(true);
    // Serves as both the success and the failure callback, so the loading state ends either way.
    const auto done = [] { SetLoadingState(false); };
    AvatarsController::Instance()->ActivateAvatar(m_itemData.ItemId, done, done);
}

void CarnivalShopAvatarItemButton::PurchaseItem()
{
    SetLoadingState(false);
    if (!CheckBalance()) {
        return;
    }
    // If the shop reports that it was closed, the button is drawn again from the current status.
    BuyThroughShop(Guarded(this, [this] { OnPurchaseSuccess(); }), Guarded(this, [this] { Refresh(); }));
}

void CarnivalShopAvatarItemButton::OnPurchaseSuccess()
{
    AvatarsController::Instance()->ActivateAvatar(m_itemData.ItemId, nullptr, nullptr);
    Analytics::LogAppearanceChanged(m_itemData.ItemId);
    Celebrate();
    GameEvents::CarnivalShop::PurchaseDone.Raise(m_itemData.ItemId);
}

} // namespace tarnwick
