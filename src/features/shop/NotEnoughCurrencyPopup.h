#pragma once

#include "features/shop/ShopUIData.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class TextLabel;

/// Tells the player that coins or tickets are missing, in place of a purchase.
class NotEnoughCurrencyPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    /// In a level the shop's own input handles back instead, and the popup host does not ask.
    bool OnBackButtonPressed() override;

    /// `requiredCoins` is what the screen asks for: the power-up shop gives the whole price.
    void ShowForCurrency(const std::string& currencyItemId, int requiredCoins);
    void OnClick_OpenShop() { Close_PopUp(); }
    void Close_PopUp();
    Ref<GameObject> GetNotEnoughCoinsButton() const { return m_button; }

private:
    Ref<LocalizedRichTextText> m_genericTitle;
    Ref<GameObject> m_genericCaseGroup;
    Ref<Image> m_genericCaseIcon;
    Ref<TextLabel> m_genericCoinCounter;
    Ref<GameObject> m_button;
    Asset<ShopUIData> m_shopUIData;
};

} // namespace tarnwick
