#pragma once

#include "features/shop/ShopUiConfigSO.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class LocalizedRichTextText;
class ShopBuyItemBurst;
class TextLabel;

/// A tile of the power-up shop: what one costs and how many the player has. A press asks how many to buy.
class NewShopPowerUpButton final : public ButtonBase {
public:
    /// Seconds of real time between a purchase and the tile's burst.
    static constexpr float BurstDelay = 0.1f;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void RefreshButtonUI(const ShopUiData& config, int amount);
    /// After a space level, the space one of the power-ups that have one.
    static bool UseAlternativePowerUpIcon(Constants::PowerUpId id);
    Constants::PowerUpId PowerUpId() const { return m_powerUpId; }
    int PurchasedAmount() const { return m_purchasedAmount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPowerupPurchaseDone(Constants::PowerUpId id, int amount);
    void Burst(int amount);

    Ref<TextLabel> m_priceText;
    Ref<TextLabel> m_amountText;
    Ref<LocalizedRichTextText> m_titleText;
    Ref<Image> m_backgroundImage;
    Ref<Image> m_powerUpIcon;
    Constants::PowerUpId m_powerUpId = Constants::PowerUpId::Boombox;
    Ref<ShopBuyItemBurst> m_purchaseSuccessEffectTemplate;
    std::optional<ShopUiData> m_shopUi;
    int m_purchasedAmount = 0;
};

} // namespace tarnwick
