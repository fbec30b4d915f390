/*
 * Lets the player choose how many of a power-up to buy and pays for them with coins. Init takes
 * the power-up and its price from the content, ChangeAmount moves the amount, and OnPurchaseClick
 * either tells how many coins are missing or hands the purchase to DynamicShopController. The
 * amount is not a member but lives in KeyValueStore, so each use reads it anew and the next
 * opening starts with the last choice. After a purchase the popup raises the shop's events and
 * closes once it is on top.
 */
#include "features/shop/NewShopConfirmationPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "features/shop/DynamicShopController.h"
#include "features/shop/NotEnoughCurrencyPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Each profile remembers its own amount, because the profile's name is added to the key. Without a
// selected profile the bare key is used.
std::string PurchaseAmountKey()
{
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    return std::string(NewShopConfirmationPopup::LastPurchaseAmountKey) + (profile ? profile->OriginalName : "");
}

void SetText(const Ref<TextLabel>& label, int value)
{
    if (label) {
        label->SetText(std::to_string(value));
    }
}

} // namespace

REGISTER_COMPONENT(NewShopConfirmationPopup);

void NewShopConfirmationPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("closeButton", m_closeButton);
    fields.Add("amountText", m_amountText);
    fields.Add("priceText", m_priceText);
    fields.Add("totalPriceText", m_totalPriceText);
    fields.Add("ownedAmountText", m_ownedAmountText);
    fields.Add("titleText", m_titleText);
    fields.Add("backgroundImage", m_backgroundImage);
    fields.Add("powerUpIcon", m_powerUpIcon);
    fields.Method("OnIncreaseClick", this, &NewShopConfirmationPopup::OnIncreaseClick);
    fields.Method("OnDecreaseClick", this, &NewShopConfirmationPopup::OnDecreaseClick);
    fields.Method("OnPurchaseClick", this, &NewShopConfirmationPopup::OnPurchaseClick);
}

int NewShopConfirmationPopup::PurchaseAmount()
{
    // Starts at 1 when nothing is stored. The stored number is clamped here too, so an entry
    // outside 1 to MaxAmount cannot reach the price.
    return std::clamp(KeyValueStore::GetInt(PurchaseAmountKey(), 1), 1, MaxAmount);
}

void NewShopConfirmationPopup::SetPurchaseAmount(int amount)
{
    KeyValueStore::SetInt(PurchaseAmountKey(), std::clamp(amount, 1, MaxAmount));
}

void NewShopConfirmationPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const NewShopConfirmationPopupContent* shown = GetContent<NewShopConfirmationPopupContent>();
    // Without content m_shopUi is not filled in here, and OnPurchaseClick does nothing while it is
    // empty.
    if (shown == nullptr) {
        return;
    }
    m_shopUi = shown->UiConfig;
    m_price = shown->UiConfig.price;
    if (m_titleText) {
        m_titleText->SetShortLocalizationKey(m_shopUi->titleLocalizationKey);
    }
    if (m_backgroundImage && m_shopUi->background) {
        m_backgroundImage->SetSprite(m_shopUi->background);
    }
    SetText(m_ownedAmountText, shown->OwnedAmount);
    SetText(m_amountText, PurchaseAmount());
    if (m_powerUpIcon) {
        // The alternative icon needs both the request and a sprite; otherwise the usual icon is
        // shown.
        const bool alternative = shown->AlternativeIcon && m_shopUi->alternativePowerUpIcon;
        m_powerUpIcon->SetSprite(alternative ? m_shopUi->alternativePowerUpIcon : m_shopUi->powerUpIcon);
    }
}

void NewShopConfirmationPopup::OnStart()
{
    Popup::OnStart();
    RefreshTexts();
    if (const Ref<EventSystem> events = EventSystem::Current(); events && m_closeButton) {
        events->SetSelected(m_closeButton);
    }
}

void NewShopConfirmationPopup::ChangeAmount(int change)
{
    // The setter clamps, so going down from 1 stays at 1 and going up from MaxAmount stays there.
    SetPurchaseAmount(PurchaseAmount() + change);
    RefreshTexts();
}

void NewShopConfirmationPopup::RefreshTexts()
{
    SetText(m_amountText, PurchaseAmount());
    SetText(m_priceText, m_price);
    // A price of 50 and an amount of 3 show 150 as the total.
    SetText(m_totalPriceText, m_price * PurchaseAmount());
}

void NewShopConfirmationPopup::OnPurchaseClick()
{
    if (!m_shopUi) {
        return;
    }
    const int coins = Inventory::Instance()->GetItemAmount(Constants::Inventory::VirtualCurrency);
    const int total = m_price * PurchaseAmount();
    // Having exactly the total is enough. With 120 coins and a total of 150, the other popup is
    // told that 30 are missing, and this one stays open.
    if (coins < total) {
        if (const Ref<NotEnoughCurrencyPopup> notEnough = PopupHost::GetOrShow<NotEnoughCurrencyPopup>()) {
            // As for tickets, it says what is missing.
            notEnough->ShowForCurrency(Constants::Inventory::VirtualCurrency, total - coins);
        }
        GameEvents::Shop::NotEnoughPopUpActivated.Raise();
        return;
    }
    // Price holds the total for all pieces, not the price of one, and AmountToBuy tells how many
    // that pays for.
    const ShopItemData item{
        .Sprite = m_shopUi->powerUpIcon,
        .TileBg = m_shopUi->backgroundBig,
        .Type = Constants::Shop::ItemTypePowerup,
        .Price = static_cast<float>(total),
        .CurrencyId = Constants::Shop::BirdCoinCurrencyId,
        .ItemId = Constants::PowerUpTypeToString.at(m_shopUi->itemId),
        .UseConfirmPopup = false,
        .AmountToBuy = PurchaseAmount(),
    };
    DynamicShopController::Instance()->PurchaseItemWithVirtualCurrency(
        item, ConfirmPurchaseType::SingleItem, Guarded(this, [this] { OnPurchased(); }), nullptr);
}

void NewShopConfirmationPopup::OnPurchased()
{
    AudioWrapper::Instance()->PostEvent("SFX/UI/ShopPurchase");
    // The amount is read before the wait and passed by value, so changing the stored amount
    // meanwhile does not alter what is announced.
    StartRoutine(AnnounceWhenOnTop(PurchaseAmount()));
}

Routine NewShopConfirmationPopup::AnnounceWhenOnTop(int amount)
{
    // Looks again each frame while another popup lies on top, so the events and the closing wait
    // until that one is gone.
    while (PopupHost::TopmostPopup() != Ref<Popup>(this)) {
        co_await NextFrame();
    }
    // PurchaseDone also makes NewShopButtonSpawner refresh its tiles. Both events are raised
    // before Close, while m_shopUi is still in use.
    GameEvents::Shop::PurchaseDone.Raise(Constants::PowerUpTypeToString.at(m_shopUi->itemId));
    GameEvents::Shop::PowerupPurchaseDone.Raise(m_shopUi->itemId, amount);
    Close();
}

} // namespace tarnwick
