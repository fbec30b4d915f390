/*
 * Asks the player to confirm one shop purchase and reports the choice through a callback. Init
 * prepares the images and takes input focus, then SetContent fills in the item, its price and the
 * callback, so it must follow Init. Confirming passes the stored item back to the caller, directly
 * or after an offline popup has led to a reconnect; the popup itself neither charges nor grants
 * anything.
 */
#include "features/shop/ConfirmPurchasePopup.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/CarnivalShopButton.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/analytics/Analytics.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {
namespace {

using namespace Constants::Shop;

// Tells the types that are shown by their description from those shown by a quantity.
bool IsOwnedOnce(const std::string& type)
{
    return type == ItemTypeSkin || type == ItemTypeAvatar;
}

void ShowImage(const Ref<Image>& image, bool show)
{
    if (image) {
        image->GetGameObject()->SetActive(show);
    }
}

// A missing sprite leaves the image as it was rather than blanking it.
void SetSpriteIfAny(const Ref<Image>& image, const Asset<Sprite>& sprite)
{
    if (image && sprite) {
        image->SetSprite(sprite);
    }
}

} // namespace

REGISTER_COMPONENT(ConfirmPurchasePopup);

void ConfirmPurchasePopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_itemHeader", m_itemHeader);
    fields.Add("m_priceText", m_priceText);
    fields.Add("m_singleItemImage", m_singleItemImage);
    fields.Add("m_bundleImage", m_bundleImage);
    fields.Add("m_slingshotImage", m_slingshotImage);
    fields.Add("m_tileBg", m_tileBg);
    fields.Add("m_buttonBg", m_buttonBg);
    fields.Add("m_popupBg", m_popupBg);
    fields.Add("m_avatarOutline", m_avatarOutline);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Add("m_button", m_button);
    fields.Add("m_buttonOutline", m_buttonOutline);
    fields.Method("OnClick_ConfirmPurchase", this, &ConfirmPurchasePopup::OnClick_ConfirmPurchase);
}

void ConfirmPurchasePopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    m_imageMap = {};
    m_imageMap[ConfirmPurchaseType::SingleItem] = m_singleItemImage;
    m_imageMap[ConfirmPurchaseType::Bundle] = m_bundleImage;
    m_imageMap[ConfirmPurchaseType::Slingshot] = m_slingshotImage;
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(1.0f);
    }
    FocusInputs(true);
}

// Gives back the input focus taken in Init.
void ConfirmPurchasePopup::Close()
{
    Popup::Close();
    FocusInputs(false);
}

void ConfirmPurchasePopup::SetContent(
    ConfirmPurchaseType type, const ShopItemData& data, PurchaseCallback onPurchaseCallback)
{
    // Copied, because the confirmation comes later, when the caller's data may be gone.
    m_data = data;
    ShowImage(m_bundleImage, type == ConfirmPurchaseType::PowerupPack);
    ShowImage(m_singleItemImage, type == ConfirmPurchaseType::SingleItem);
    ShowImage(m_slingshotImage, type == ConfirmPurchaseType::Slingshot);

    const bool ownedOnce = IsOwnedOnce(data.Type);
    if (m_itemHeader) {
        // Five of a powerup read "x5" and an amount of 0 hides the header. A skin or avatar shows
        // its description whatever the amount.
        const bool showHeader = ownedOnce || data.AmountToBuy > 0;
        m_itemHeader->GetGameObject()->SetActive(showHeader);
        if (ownedOnce) {
            m_itemHeader->SetShortLocalizationKey(data.DescriptionLocalizationKey);
        } else if (showHeader) {
            m_itemHeader->SetTextWithoutLocalizing("x" + std::to_string(data.AmountToBuy));
        }
    }
    if (m_buttonOutline) {
        m_buttonOutline->SetActive(ownedOnce);
        // The outline rims the button from beneath its face, which carries the price.
        m_buttonOutline->GetTransform()->SetAsFirstSibling();
    }
    if (ownedOnce && m_button) {
        if (const Ref<ButtonBase> button = m_button->GetComponent<ButtonBase>()) {
            button->DisableShadows();
        }
    }
    if (const Ref<Image>* image = m_imageMap.Find(type); image != nullptr) {
        SetSpriteIfAny(*image, data.Sprite);
    }
    ShowCurrencyBackgrounds(Inventory::GetCurrencyItemId(data.CurrencyId));
    if (m_priceText) {
        m_priceText->SetText(PriceText(data));
    }
    m_purchaseCallback = std::move(onPurchaseCallback);
    SetSpriteIfAny(m_tileBg, data.TileBg);
    // Restored on every call, so a caller that wants the popup to stay open must clear it after
    // SetContent, not before.
    CloseOnConfirm = true;
    ShowImage(m_avatarOutline, data.Type == ItemTypeAvatar);
}

// Builds the sprite keys from the currency's item id: an id "abc" looks up "abc_button" for the
// button and "abc_bg" for the popup. A key without a sprite keeps the current background.
void ConfirmPurchasePopup::ShowCurrencyBackgrounds(const std::string& currencyItem)
{
    if (!m_shopUIData) {
        return;
    }
    SetSpriteIfAny(m_buttonBg, m_shopUIData->GetIconResource(currencyItem + "_button"));
    SetSpriteIfAny(m_popupBg, m_shopUIData->GetIconResource(currencyItem + "_bg"));
}

std::string ConfirmPurchasePopup::PriceText(const ShopItemData& data)
{
    using namespace Constants::TextSpriteTags;
    // Puts the sprite tag before the number. Every currency other than the carnival ticket is
    // shown with the coin.
    return fmt::format("{} {}", data.CurrencyId == CarnivalTicketCurrencyId ? CarnivalTicket : BirdCoin, data.Price);
}

Ref<GameObject> ConfirmPurchasePopup::TileBackground() const
{
    return m_tileBg ? m_tileBg->GetGameObject() : nullptr;
}

void ConfirmPurchasePopup::OnClick_ConfirmPurchase()
{
    // Consumables are confirmed with no online check. Anything else needs CanSpendOnline;
    // otherwise the offline popup takes over and receives Confirm as its first callback.
    if (m_data.IsConsumable() || CarnivalShopButton::CanSpendOnline()) {
        Confirm();
        return;
    }
    // The second callback only logs: it makes no purchase and leaves this popup open.
    CarnivalShopButton::ShowOfflinePopupAndReconnect(Guarded(this, [this] { Confirm(); }), [] {
        Analytics::LogRecoverableError("Attempt to spend tickets in offline mode");
        Log::Info("Failed to a purchase due to offline mode");
    });
}

void ConfirmPurchasePopup::Confirm()
{
    if (m_purchaseCallback) {
        m_purchaseCallback(m_data);
    }
    // Read after the callback, so the callback itself can clear the flag to keep the popup open.
    if (CloseOnConfirm) {
        Close();
    }
}

} // namespace tarnwick
