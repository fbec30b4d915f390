#pragma once

#include "features/shop/ShopUiConfigSO.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class TextLabel;

struct NewShopConfirmationPopupContent {
    ShopUiData UiConfig;
    int OwnedAmount = 0;
    bool AlternativeIcon = false;
};

/// How many of a power-up to buy, from 1 to 9, and the buy button. The amount is kept for the profile.
class NewShopConfirmationPopup final : public Popup {
public:
    static constexpr int MaxAmount = 9;
    static constexpr auto LastPurchaseAmountKey = "purchase_items_amount_";

    void Describe(Fields& fields) override;
    /// In a level the shop's own input handles back instead, and the popup host does not ask.
    bool OnBackButtonPressed() override
    {
        Close();
        return true;
    }
    void Init(Ref<PopupHost> host, std::any content) override;

    void OnIncreaseClick() { ChangeAmount(1); }
    void OnDecreaseClick() { ChangeAmount(-1); }
    /// Buys the chosen amount, or says how many coins it takes.
    void OnPurchaseClick();
    Ref<GameObject> CloseButton() const { return m_closeButton; }

    /// The stored amount, taken within 1 to 9.
    static int PurchaseAmount();
    static void SetPurchaseAmount(int amount);

private:
    void OnStart() override;
    void ChangeAmount(int change);
    void RefreshTexts();
    void OnPurchased();
    Routine AnnounceWhenOnTop(int amount);

    Ref<GameObject> m_closeButton;
    Ref<TextLabel> m_amountText;
    Ref<TextLabel> m_priceText;
    Ref<TextLabel> m_totalPriceText;
    Ref<TextLabel> m_ownedAmountText;
    Ref<LocalizedRichTextText> m_titleText;
    Ref<Image> m_backgroundImage;
    Ref<Image> m_powerUpIcon;
    int m_price = 0;
    std::optional<ShopUiData> m_shopUi;
};

} // namespace tarnwick
