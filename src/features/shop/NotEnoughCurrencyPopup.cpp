/*
 * Fills and closes the popup that names a missing currency and the amount asked for.
 * ShowForCurrency sets the title, icon and count, skipping widgets that are not assigned. The back
 * button, the shop button and outside callers leave through Close_PopUp, which also tells
 * listeners such as ShopInputManager that the popup is gone.
 */
#include "features/shop/NotEnoughCurrencyPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(NotEnoughCurrencyPopup);

void NotEnoughCurrencyPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_genericTitle", m_genericTitle);
    fields.Add("m_genericCaseGroup", m_genericCaseGroup);
    fields.Add("m_genericCaseIcon", m_genericCaseIcon);
    fields.Add("m_genericCoinCounter", m_genericCoinCounter);
    fields.Add("m_button", m_button);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Method("OnClick_OpenShop", this, &NotEnoughCurrencyPopup::OnClick_OpenShop);
    fields.Method("Close_PopUp", this, &NotEnoughCurrencyPopup::Close_PopUp);
}

void NotEnoughCurrencyPopup::ShowForCurrency(const std::string& currencyItemId, int requiredCoins)
{
    if (m_genericTitle) {
        // Only the carnival currency has its own title; any other id gets the coin title.
        m_genericTitle->SetShortLocalizationKey(currencyItemId == Constants::Inventory::CarnivalCurrency
                ? "MISSING_TICKETS_TITLE"
                : "PLAY_GAMEPLAY_POWERUP_GET_COINS_TITLE");
    }
    if (m_genericCaseGroup) {
        m_genericCaseGroup->SetActive(true);
    }
    if (m_genericCoinCounter) {
        // The amount is shown as given, so 250 reads "x250"; the player's balance is not
        // subtracted here.
        m_genericCoinCounter->SetText(fmt::format("x{}", requiredCoins));
    }
    if (m_genericCaseIcon && m_shopUIData) {
        // An id without a picture yields null, and the icon then keeps its present sprite.
        if (const Asset<Sprite> icon = m_shopUIData->GetIconResource(currencyItemId)) {
            m_genericCaseIcon->SetSprite(icon);
        }
    }
}

bool NotEnoughCurrencyPopup::OnBackButtonPressed()
{
    Close_PopUp();
    return true;
}

void NotEnoughCurrencyPopup::Close_PopUp()
{
    Close();
    // Raised after Close, so listeners run once closing has been requested. Calling Close directly
    // does not raise this event.
    GameEvents::Shop::NotEnoughPopUpClosed.Raise();
}

} // namespace tarnwick
