/*
 * Shows one power-up as a shop tile and plays a burst on it after a purchase. RefreshButtonUI must
 * supply the offer first; OnClick then hands that stored offer and the owned amount to the
 * confirmation popup. The purchase result does not come back from the popup directly but through
 * the PowerupPurchaseDone event, which the tile hears while it is enabled and matches by power-up
 * id.
 */
#include "features/shop/NewShopPowerUpButton.h"

#include "features/shop/DynamicShopController.h"
#include "features/shop/NewShopConfirmationPopup.h"
#include "features/shop/ShopBuyItemBurst.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(NewShopPowerUpButton);

void NewShopPowerUpButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("priceText", m_priceText);
    fields.Add("amountText", m_amountText);
    fields.Add("titleText", m_titleText);
    fields.Add("backgroundImage", m_backgroundImage);
    fields.Add("powerUpIcon", m_powerUpIcon);
    fields.Add("powerUpId", m_powerUpId);
    fields.Add("purchaseSuccessEffectTemplate", m_purchaseSuccessEffectTemplate);
}

void NewShopPowerUpButton::OnEnable()
{
    GameEvents::Shop::PowerupPurchaseDone.Add(this, &NewShopPowerUpButton::OnPowerupPurchaseDone);
}

void NewShopPowerUpButton::OnDisable()
{
    // Balances OnEnable; without it, enabling the tile again would add a second handler and one
    // purchase would burst twice.
    GameEvents::Shop::PowerupPurchaseDone.RemoveAll(this);
}

void NewShopPowerUpButton::RefreshButtonUI(const ShopUiData& config, int amount)
{
    // The tile keeps its own copy, so OnClick does not depend on the caller's config staying
    // alive.
    m_shopUi = config;
    m_purchasedAmount = amount;
    // Replaces the id set through Describe, so the purchase event is matched against the offer now
    // on display.
    m_powerUpId = config.itemId;
    if (m_priceText) {
        m_priceText->SetText(std::to_string(config.price));
    }
    if (m_titleText) {
        m_titleText->SetShortLocalizationKey(config.titleLocalizationKey);
    }
    if (m_amountText) {
        m_amountText->SetText(std::to_string(amount));
    }
    // An offer without a background leaves the picture that the tile already has.
    if (m_backgroundImage && config.background) {
        m_backgroundImage->SetSprite(config.background);
    }
    if (m_powerUpIcon) {
        m_powerUpIcon->SetSprite(
            UseAlternativePowerUpIcon(config.itemId) ? config.alternativePowerUpIcon : config.powerUpIcon);
    }
}

bool NewShopPowerUpButton::UseAlternativePowerUpIcon(Constants::PowerUpId id)
{
    return id == Constants::PowerUpId::Vedoroz && DynamicShopController::IsLastPlayedSpaceLevel();
}

void NewShopPowerUpButton::OnClick()
{
    ButtonBase::OnClick();
    // Until RefreshButtonUI has run there is no offer to confirm, so a press does nothing more
    // than the base click.
    if (!m_shopUi) {
        return;
    }
    PopupHost::Show<NewShopConfirmationPopup>(
        NewShopConfirmationPopupContent{*m_shopUi, m_purchasedAmount, UseAlternativePowerUpIcon(m_shopUi->itemId)});
}

void NewShopPowerUpButton::OnPowerupPurchaseDone(Constants::PowerUpId id, int amount)
{
    // The event carries the id of what was bought, and tiles for other power-ups ignore it.
    if (id == m_powerUpId) {
        // The delay counts real time because the shop may have paused the level. `amount` is
        // captured by value, since the lambda runs after this handler has returned.
        RoutineRunner::DoAfterRealtimeDelay(this, BurstDelay, [this, amount] { Burst(amount); });
    }
}

void NewShopPowerUpButton::Burst(int amount)
{
    const Ref<PopupHost> host = PopupHost::Instance();
    if (!m_purchaseSuccessEffectTemplate || !host) {
        return;
    }
    // Created under the tile and then moved to the popup host, so the burst is no longer a child
    // of the tile while it plays.
    const Ref<ShopBuyItemBurst> burst = Instantiate(m_purchaseSuccessEffectTemplate, GetTransform());
    burst->GetTransform()->SetParent(host->GetTransform());
    // Comes after the move because Setup sets the local scale, which is relative to the parent.
    // The sprite is read from the tile, so an alternative icon on display is the one passed on.
    burst->Setup(amount, m_powerUpIcon ? m_powerUpIcon->GetSprite() : nullptr);
}

} // namespace tarnwick
