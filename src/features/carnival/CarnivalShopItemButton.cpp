/*
 * Shows one skin as a shop tile and turns a click into buying it, putting it on or taking it off.
 * Refresh asks SkinsController for the skin's status, keeps the answer in m_status and picks the
 * look from it; OnClick then acts on that kept value instead of asking again. Init has to come
 * first, since it supplies the item whose id goes into these requests.
 */
#include "features/carnival/CarnivalShopItemButton.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "server/analytics/Analytics.h"

#include <memory>
#include <mutex>

namespace tarnwick {

REGISTER_COMPONENT(CarnivalShopItemButton);

void CarnivalShopItemButton::Start()
{
    CarnivalShopButton::Start();
    GameEvents::CarnivalShop::SkinsInventoryUpdate.Add(this, &CarnivalShopItemButton::Refresh);
}

void CarnivalShopItemButton::Init(const ShopItemData& item, bool free)
{
    ShowItem(item);
    m_free = free;
    Refresh();
}

void CarnivalShopItemButton::Refresh()
{
    m_status = SkinsController::Instance()->GetSkinStatus(m_itemData.ItemId);
    switch (m_status) {
    case SkinsController::Status::Available:
        AvailableUIState();
        break;
    case SkinsController::Status::Unavailable:
        m_free ? AvailableUIState() : UnavailableUIState();
        break;
    case SkinsController::Status::Activated:
        ActivatedUIState();
        break;
    // An unknown status leaves the last look in place, and OnClick ignores clicks in that state.
    case SkinsController::Status::Unknown:
        break;
    }
}

void CarnivalShopItemButton::AvailableUIState()
{
    ShowLook(false, true, "CARNIVAL_ITEM_EQUIP", false);
}

void CarnivalShopItemButton::UnavailableUIState()
{
    ShowLook(true, false, nullptr, false);
}

void CarnivalShopItemButton::ActivatedUIState()
{
    ShowLook(false, true, "CARNIVAL_ITEM_UNEQUIP", true);
}

void CarnivalShopItemButton::OnClick()
{
    ButtonBase::OnClick();
    switch (m_status) {
    case SkinsController::Status::Unavailable:
        PurchaseItemOnline();
        break;
    case SkinsController::Status::Available:
        ActivateItem(true);
        break;
    case SkinsController::Status::Activated:
        ActivateItem(false);
        break;
    case SkinsController::Status::Unknown:
        break;
    }
}

void CarnivalShopItemButton::ActivateItem(bool enable)
{
    // The spinner shows only while the request still runs, whichever of the two ends first.
    struct Request {
        std::mutex lock;
        bool completed = false;
    };
    // The callback holds its own reference to the request, so the lock and flag outlive this call,
    // and it does not touch the button.
    const auto request = std::make_shared<Request>();
    const auto completed = [request] {
        const std::scoped_lock hold(request->lock);
        request->completed = true;
        SetLoadingState(false);
    };
    const Ref<SkinsController> skins = SkinsController::Instance();
    const bool started
        = enable ? skins->ActivateSkin(m_itemData.ItemId, completed) : skins->DisableSkin(m_itemData.ItemId, completed);
    // Taken only after the request was started: std::mutex is not recursive, so a callback that
    // ran inside the call above would deadlock if the lock were already held.
    const std::scoped_lock hold(request->lock);
    if (started && !request->completed) {
        SetLoadingState(true);
    }
}

void CarnivalShopItemButton::PurchaseItem()
{
    SetLoadingState(false);
    if (!CheckBalance()) {
        return;
    }
    // Noted before buying, so that OnPurchaseSuccess can still log which skin the new one
    // displaced.
    m_prevSkin = SkinsController::Instance()->HasConflict(m_itemData.ItemId);
    BuyThroughShop(Guarded(this, [this] { OnPurchaseSuccess(); }), Guarded(this, [this] { Refresh(); }));
}

void CarnivalShopItemButton::OnPurchaseSuccess()
{
    if (m_prevSkin) {
        // The exchange empties m_prevSkin as it is read, so one displaced skin is logged once,
        // ahead of the new one.
        Analytics::LogAppearanceChanged(*std::exchange(m_prevSkin, std::nullopt) + " - disabled");
    }
    Analytics::LogAppearanceChanged(m_itemData.ItemId);
    Celebrate();
    GameEvents::CarnivalShop::PurchaseDone.Raise(m_itemData.ItemId);
}

} // namespace tarnwick
