/*
 * Shows one reward of the holiday calendar, together with the counter panel that the reward
 * belongs to. SetContent picks texts and sprites by the reward's type from the table in Looks,
 * decides which buttons are shown, and lets OpenPanel bring up the coins, tickets or power-up
 * panel, where a first opening also plays the payout. The button handlers run their stored
 * callback and then Close, which closes the panels held by this popup before the popup itself. A
 * second, smaller popup shows a message and the number of missing stars.
 */
#include "features/shop/HolidayCalendarRewardPopup.h"

#include "features/carnival/SkinsController.h"
#include "features/shop/ShopBuyItemBurst.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "hud/currency/CurrencyViews.h"
#include "hud/powerups/PowerupButtons.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

constexpr float PayOutDelay = 0.3f;
constexpr int CoinsPerIcon = 10;

// The title, description and button are localization keys, while tile and useLocation are names
// that the shop's UI data turns into sprites.
struct RewardLook {
    const char* title;
    const char* description;
    const char* button;
    const char* tile;
    const char* useLocation;
};

// Built on the first call and shared from then on. The key is a day's rewardType; for a type that
// is not listed, SetContent leaves the texts, the tile and the location icon as they are. The
// costume's title is empty because TitleKey takes it from the costume's shop data.
const OrderedMap<std::string, RewardLook>& Looks()
{
    static const OrderedMap<std::string, RewardLook> looks{
        {"CarnivalCurrency",
            {"CARNIVAL_TICKETS", "TICKETS_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg",
                "CarnivalShop_Icon"}},
        {"VirtualCurrency",
            {"SHOP_COINS", "COINS_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg", "Shop_Icon"}},
        {"ExtraSpeed",
            {"STORE_KING_SLING", "POWERUP_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg", "Shop_Icon"}},
        {"BoomBox", {"STORE_BOOMBOX", "POWERUP_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg", "Shop_Icon"}},
        {"LaserSight",
            {"STORE_SLING_SCOPE", "POWERUP_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg", "Shop_Icon"}},
        {"ExtraBird", {"STORE_VEDOROZ", "POWERUP_REWARD_DESCRIPTION", "BUTTON_CONTINUE", "ExtraSpeed_bg", "Shop_Icon"}},
        {"Level", {"NEW_LEVEL_REWARD_TITLE", "NEW_LEVEL_REWARD_DESCRIPTION", "PLAY_NOW", "Level_bg", "GoldenEgg_Icon"}},
        {"Costume", {"", "COSTUME_REWARD_DESCRIPTION", "CARNIVAL_ITEM_EQUIP", "ExtraBird_bg", "CarnivalShop_Icon"}},
    };
    return looks;
}

bool IsCurrency(const std::string& type)
{
    return type == Constants::Inventory::VirtualCurrency || type == Constants::Inventory::CarnivalCurrency;
}

bool IsPowerup(const std::string& type)
{
    // Asks GetPowerupId instead of keeping a second list, so a power-up added there is recognised
    // here as well.
    return HolidayCalendarRewardPopup::GetPowerupId(type) != PowerupId::Undefined;
}

// Gives null for any other type of reward, and also while there is no SkinsController, so callers
// must check the result.
const ShopItemData* CostumeOf(const ServerResponse::CalendarReward& day)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    return day.rewardType == "Costume" && skins ? skins->GetShopData(day.value) : nullptr;
}

/// A panel that is open already stays someone else's, and stays open when the reward closes.
template <class T>
Ref<T> OpenOwn()
{
    return PopupHost::Get<T>() ? nullptr : PopupHost::Show<T>();
}

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

REGISTER_COMPONENT(HolidayCalendarRewardPopup);
REGISTER_COMPONENT(RewardIntroductionPopup);

void HolidayCalendarRewardPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_titleText", m_titleText);
    fields.Add("m_descriptionText", m_descriptionText);
    fields.Add("m_quantityText", m_quantityText);
    fields.Add("m_buttonText", m_buttonText);
    fields.Add("m_singleItemImage", m_singleItemImage);
    fields.Add("m_tileBg", m_tileBg);
    fields.Add("m_useLocationIcon", m_useLocationIcon);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Add("m_closeButton", m_closeButton);
    fields.Add("m_confirmButton", m_confirmButton);
    fields.Add("m_glow", m_glow);
    fields.Add("m_powerupRewardAnimation", m_powerupRewardAnimation);
    fields.Method("EquipButtonClick", this, &HolidayCalendarRewardPopup::EquipButtonClick);
    fields.Method("OnCloseButtonClick", this, &HolidayCalendarRewardPopup::OnCloseButtonClick);
}

// The reward's name and the id can differ: "BoomBox" gives Tnt, for example. A name that is not
// listed gives Undefined, which is how IsPowerup tells the other rewards apart.
PowerupId HolidayCalendarRewardPopup::GetPowerupId(std::string_view reward)
{
    if (reward == "ExtraSpeed") {
        return PowerupId::KingSling;
    }
    if (reward == "LaserSight") {
        return PowerupId::SlingScope;
    }
    if (reward == "BoomBox") {
        return PowerupId::Tnt;
    }
    if (reward == "ExtraBird") {
        return PowerupId::Vedoroz;
    }
    return PowerupId::Undefined;
}

std::string HolidayCalendarRewardPopup::TitleKey(const ServerResponse::CalendarReward& day)
{
    // A costume without shop data falls through to the table, where its title is the empty string.
    if (const ShopItemData* costume = CostumeOf(day)) {
        return costume->DescriptionLocalizationKey;
    }
    const RewardLook* look = Looks().Find(day.rewardType);
    return look != nullptr ? look->title : std::string{};
}

std::string HolidayCalendarRewardPopup::QuantityText(const ServerResponse::CalendarReward& day)
{
    // The value is joined as text and not parsed, so "5" becomes "+5".
    return day.rewardType == "Level" || day.rewardType == "Costume" ? std::string{} : "+" + day.value;
}

void HolidayCalendarRewardPopup::SetContent(const ServerResponse::CalendarReward& data, bool openFirstTime,
    std::function<void()> onConfirmCallback, std::function<void()> onCloseCallback)
{
    const std::string& type = data.rewardType;
    const std::optional<long long> amount = Strings::ParseInteger(data.value);
    // A value that is not a number, such as a costume's skin id, becomes -1. OpenPanel takes a
    // negative amount as nothing to pay out: a panel may still open, but no reward flies to it.
    OpenPanel(type, openFirstTime, amount ? static_cast<int>(*amount) : -1);

    const bool levelOrCostume = type == "Level" || type == "Costume";
    const bool paysOut = IsCurrency(type) || IsPowerup(type);
    // A level or costume shows both buttons, since the player may accept or leave it. Coins,
    // tickets and power-ups show only the confirm button the first time and only the close button
    // later. An unknown type shows only the confirm button, so there is always one way out.
    const bool confirmShown = levelOrCostume || !paysOut || openFirstTime;
    SetShown(m_confirmButton, confirmShown);
    SetShown(m_closeButton, levelOrCostume || (paysOut && !openFirstTime));
    SetShown(m_glow, openFirstTime);
    const Ref<EventSystem> events = EventSystem::Current();
    // The focus must go to a button that is shown, and the confirm button comes first when both
    // are.
    if (events && !confirmShown) {
        events->SetSelected(m_closeButton);
    } else if (events) {
        events->SetSelected(m_confirmButton);
    }

    if (m_quantityText) {
        m_quantityText->GetGameObject()->SetActive(!levelOrCostume);
        m_quantityText->SetTextWithoutLocalizing(QuantityText(data));
    }
    const RewardLook* look = Looks().Find(type);
    if (look != nullptr) {
        m_titleText->SetShortLocalizationKey(TitleKey(data));
        m_descriptionText->SetShortLocalizationKey(look->description);
        const bool worn = type == "Costume" && SkinsController::Find()
            && SkinsController::Instance()->GetSkinStatus(data.value) == SkinsController::Status::Activated;
        // A costume that is being worn offers to take it off, but only when the popup is opened
        // again; the first time the button keeps the table's text.
        m_buttonText->SetShortLocalizationKey(worn && !openFirstTime ? "CARNIVAL_ITEM_UNEQUIP" : look->button);
        if (m_shopUIData) {
            m_tileBg->SetSprite(m_shopUIData->GetIconResource(look->tile));
            m_useLocationIcon->SetSprite(m_shopUIData->GetIconResource(look->useLocation));
        }
    }
    if (m_singleItemImage) {
        SetShown(m_singleItemImage->GetGameObject(), type != "Level");
        if (const ShopItemData* costume = CostumeOf(data); costume != nullptr && costume->Sprite) {
            // A costume's picture comes from its shop data. If it has none the image keeps its
            // sprite, because the branch below leaves costumes out and looks up icons by type only
            // for the other rewards.
            m_singleItemImage->SetSprite(costume->Sprite);
        } else if (m_shopUIData && type != "Costume") {
            if (const Asset<Sprite> icon = m_shopUIData->GetIconResource(type)) {
                m_singleItemImage->SetSprite(icon);
            }
        }
    }
    // Either callback may be empty; the button handlers check before they call.
    m_confirmCallback = std::move(onConfirmCallback);
    m_closeCallback = std::move(onCloseCallback);
}

void HolidayCalendarRewardPopup::OpenPanel(const std::string& type, bool firstTime, int amount)
{
    // The payout starts at the item's picture, or at the popup itself when there is no picture.
    const Ref<Transform> source = m_singleItemImage ? m_singleItemImage->GetTransform() : GetTransform();
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    if (type == Constants::Inventory::CarnivalCurrency) {
        m_ticketsPopup = OpenOwn<CarnivalTicketsPopup>();
        const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance();
        if (firstTime && amount >= 0 && tickets) {
            // The trail is handed to the shared runner and not started on this popup, which can be
            // closed while the tickets are still flying. The coins below do the same.
            RoutineExtensions::RunRoutine(runner, tickets->TrailFrom(source, amount, PayOutDelay, true));
        }
    } else if (type == Constants::Inventory::VirtualCurrency) {
        m_coinsPopup = OpenOwn<CoinsPopup>();
        const Ref<CoinsView> coins = CoinsView::Instance();
        if (firstTime && amount >= 0 && coins) {
            RoutineExtensions::RunRoutine(runner, coins->TrailFrom(source, amount, PayOutDelay, CoinsPerIcon, true));
        }
    } else if (IsPowerup(type)) {
        // The panel is here to receive the effects of PlayPowerupReward, so its buttons are
        // disabled right after they are set up. It must be stored before that call, which reads
        // m_powerupsPopup.
        m_powerupsPopup = PopupHost::Show<PowerupButtons>(PowerupButtonsContent{.Forced = true});
        if (m_powerupsPopup) {
            m_powerupsPopup->InitButtons({});
            m_powerupsPopup->DisableAll();
        }
        if (firstTime && amount >= 0) {
            PlayPowerupReward(type, amount);
        }
    }
}

// The burst and the panel's effects do not depend on each other; if the parts for one are missing,
// the other still plays.
void HolidayCalendarRewardPopup::PlayPowerupReward(const std::string& type, int amount)
{
    if (m_powerupRewardAnimation && m_host) {
        const Ref<ShopBuyItemBurst> burst = Instantiate(m_powerupRewardAnimation, GetTransform());
        // Moved under the popup's host, so the burst is no longer a child of this popup and does
        // not go away with it.
        burst->GetTransform()->SetParent(m_host->GetTransform());
        burst->Setup(amount, m_shopUIData ? m_shopUIData->GetIconResource(type) : nullptr);
    }
    if (m_powerupsPopup) {
        m_powerupsPopup->PlayPowerupsPurchasedEffects(GetPowerupId(type));
    }
}

void HolidayCalendarRewardPopup::EquipButtonClick()
{
    if (m_confirmCallback) {
        // The callback runs before Close, while the popup and its panels are still open. The close
        // button keeps the same order.
        m_confirmCallback();
    }
    Close();
}

void HolidayCalendarRewardPopup::OnCloseButtonClick()
{
    if (m_closeCallback) {
        m_closeCallback();
    }
    Close();
}

void HolidayCalendarRewardPopup::Close()
{
    // An entry is null when this reward did not need that panel, or when OpenOwn found it already
    // open and left it to its owner.
    for (const Ref<Popup>& panel :
        {Ref<Popup>(m_coinsPopup), Ref<Popup>(m_ticketsPopup), Ref<Popup>(m_powerupsPopup)}) {
        if (panel) {
            panel->Close();
        }
    }
    Popup::Close();
}

void RewardIntroductionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("_closeButton", m_closeButton);
    fields.Add("_messageText", m_messageText);
    fields.Add("_missingStars", m_missingStars);
}

void RewardIntroductionPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The base takes the content first, because GetContent below reads it from there.
    Popup::Init(host, std::move(content));
    if (const Ref<EventSystem> events = EventSystem::Current(); events && m_closeButton) {
        events->SetSelected(m_closeButton);
    }
    // With content of another kind, or none, both texts stay as they were.
    if (const RewardIntroductionPopupContent* shown = GetContent<RewardIntroductionPopupContent>()) {
        m_missingStars->SetTextWithoutLocalizing(std::to_string(shown->MissingStars));
        m_messageText->SetShortLocalizationKey(shown->MessageLocalizationKey);
    }
}

} // namespace tarnwick
