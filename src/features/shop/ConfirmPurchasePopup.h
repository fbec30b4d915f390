#pragma once

#include "features/shop/DynamicShopController.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class TextLabel;

/// Asks before a purchase, and runs it once the player confirms.
class ConfirmPurchasePopup final : public Popup {
public:
    using PurchaseCallback = std::function<void(const ShopItemData&)>;

    /// Set again by every `SetContent`; a shop that closes the popup itself after its own effect clears it.
    bool CloseOnConfirm = true;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void SetContent(ConfirmPurchaseType type, const ShopItemData& data, PurchaseCallback onPurchaseCallback);
    void OnClick_ConfirmPurchase();
    Ref<GameObject> GetConfirmationButton() const { return m_button; }
    Ref<GameObject> TileBackground() const;
    const ShopItemData& Data() const { return m_data; }

    /// The price with the sprite of its currency.
    static std::string PriceText(const ShopItemData& data);

private:
    void Confirm();
    void ShowCurrencyBackgrounds(const std::string& currencyItem);

    Ref<LocalizedRichTextText> m_itemHeader;
    Ref<TextLabel> m_priceText;
    Ref<Image> m_singleItemImage;
    Ref<Image> m_bundleImage;
    Ref<Image> m_slingshotImage;
    Ref<Image> m_tileBg;
    Ref<Image> m_buttonBg;
    Ref<Image> m_popupBg;
    Ref<Image> m_avatarOutline;
    Ref<GameObject> m_button;
    Asset<ShopUIData> m_shopUIData;
    Ref<GameObject> m_buttonOutline;
    OrderedMap<ConfirmPurchaseType, Ref<Image>> m_imageMap;
    PurchaseCallback m_purchaseCallback;
    ShopItemData m_data;
};

} // namespace tarnwick
