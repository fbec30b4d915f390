#pragma once

#include "features/shop/ShopItemData.h"
#include "platform/core/Callback.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;

/// A tile of the carnival shop. Spending tickets works online only: offline, the tile offers to reconnect.
class CarnivalShopButton : public ButtonBase {
public:
    /// Shows the carnival's offline dialog; its try-again button reconnects and then runs `onSuccess`.
    static void ShowOfflinePopupAndReconnect(Callback<> onSuccess, Callback<> onFailure);
    static void AttemptReconnect(Callback<> onSuccess, Callback<> onFailure);
    /// The open carnival shop's spinner, and the input while it turns.
    static void SetLoadingState(bool state);
    /// Tickets can be spent now.
    static bool CanSpendOnline();

    void Describe(Fields& fields) override;
    const ShopItemData& Item() const { return m_itemData; }
    /// Buys the item once it is sure to be online.
    void PurchaseItemOnline();

protected:
    virtual void PurchaseItem() = 0;
    /// Tells the player how many tickets are missing, and answers whether there are enough.
    bool CheckBalance() const;
    void ShowLook(bool priceShown, bool activationShown, const char* activationKey, bool border);
    void ShowItem(const ShopItemData& item);
    /// The one purchase path, with a confirmation that stays open for the celebration.
    void BuyThroughShop(Callback<> onSuccess, Callback<> onClosed);
    /// Flies the item from the confirmation into this tile, and fades the confirmation out.
    void Celebrate();

    Ref<Image> m_icon;
    Ref<Image> m_tileBg;
    Ref<GameObject> m_priceGroup;
    Ref<LocalizedRichTextText> m_priceText;
    Ref<GameObject> m_activationGroup;
    Ref<LocalizedRichTextText> m_activationLabel;
    Ref<GameObject> m_activeBorder;
    Ref<GameObject> m_contestTag;
    ShopItemData m_itemData;
};

} // namespace tarnwick
