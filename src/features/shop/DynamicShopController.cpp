/*
 * Builds the shop's table of offers and starts purchases from it. A fetched listing goes through
 * ProcessData, which filters and flattens the server's bundles, then adds skins and avatars under
 * the same kind of key. A purchase goes through the confirmation popup or straight on, and in both
 * cases ends in the three-argument overload, which hands it to the network handler. Apart from the
 * table, the code keeps a stored flag per profile that is refreshed at each level start.
 */
#include "features/shop/DynamicShopController.h"

#include "cloud/VuzController.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/SkinsController.h"
#include "features/shop/ConfirmPurchasePopup.h"
#include "features/shop/NewShopPopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/AskServer.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>
#include <charconv>

namespace tarnwick {
namespace {

using namespace Constants::Shop;

constexpr auto LastPlayedSpaceLevelKey = "is_last_played_space_level";

// Bundles in other containers are left out of the table by ProcessData.
bool IsShopContainer(const std::string& container)
{
    return container == SingleContainer || container == PowerupPackContainer;
}

bool IsShopItemType(const std::string& type)
{
    return type == ItemTypeBirdCoin || type == ItemTypePowerup || type == ItemTypeSkin || type == ItemTypeAvatar;
}

/// A price is decimal text; what does not read as a number costs nothing.
float ParsePrice(const std::string& text)
{
    float price = 0.0f;
    // On failure from_chars leaves price at its initial 0, and it stops at the first character
    // that does not fit: "4.5" gives 4.5, "12abc" gives 12, "abc" gives 0. It ignores the locale,
    // so the decimal mark is a point.
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

// The profile is looked up at each call, so switching profiles switches the flag that is read and
// written. Without a cloud controller or a selected profile the key is the bare prefix.
std::string LastPlayedSpaceLevelKeyOfProfile()
{
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    return std::string(LastPlayedSpaceLevelKey) + (profile ? profile->OriginalName : "");
}

} // namespace

REGISTER_COMPONENT(DynamicShopController);

void DynamicShopController::Describe(Fields& fields)
{
    fields.Add("m_shopUIData", m_shopUIData);
}

void DynamicShopController::Awake()
{
    SetSingletonName();
    GameEvents::GamePlay::LevelStarted.Add(this, &DynamicShopController::OnLevelStarted);
}

void DynamicShopController::SetUIConfigs(const ServerResponse::ManageConfig& config)
{
    m_carnivalUIConfig = config.CarnivalShopOrderConfig;
}

// Only the request sits inside the try block. ProcessData runs after it, so the old table is not
// touched until a new listing has arrived, and a ContentError from a repeated id is not swallowed
// as a network failure.
Task<> DynamicShopController::GetShopListingDataAsync()
{
    std::optional<ServerResponse::ShopList> list;
    try {
        const auto request = AskServer(&IConnectionMethods::GetShopListing);
        list = co_await request;
    } catch (const ManagedException& exception) {
        Log::Warning("Failed to load shop data: {}", exception.what());
        co_return;
    }
    ProcessData(*list);
}

void DynamicShopController::ProcessData(const ServerResponse::ShopList& list)
{
    // Starting from an empty table lets the same listing be processed again without its ids
    // counting as duplicates.
    m_refinedItemDataMap = {};
    for (const ServerResponse::ShopBundle& bundle : list.Bundles) {
        if (!IsShopContainer(bundle.ContainerType)) {
            continue;
        }
        // The first item of a known type stands for the whole bundle: its id, type, icon and
        // amount fill the entry. A bundle without such an item is skipped. Buying still goes by
        // BundleId.
        const auto item = std::ranges::find_if(bundle.Items, IsShopItemType, &ServerResponse::BundleItem::ItemType);
        if (item == bundle.Items.end()) {
            continue;
        }
        const ShopUIData& icons = ShopIcons();
        Add(bundle.BundleId,
            {
                .DescriptionLocalizationKey = bundle.DescriptionKey,
                .Sprite = icons.GetIconResource(item->ItemId),
                .TileBg = icons.GetTileBg(item->ItemId, item->ItemType),
                .Type = item->ItemType,
                .Price = ParsePrice(bundle.Price),
                .CurrencyId = bundle.CurrencyId,
                .ItemId = item->ItemId,
                .UseConfirmPopup = bundle.UseConfirmPopup,
                .BundleId = bundle.BundleId,
                .AmountToBuy = item->Amount,
            });
    }
    // Skins and avatars are added only if their controllers exist. They share the key space with
    // the bundles, so a skin id equal to a bundle id throws in Add.
    if (const Ref<SkinsController> skins = SkinsController::Find()) {
        for (const auto& [id, skin] : skins->GetSkinsShopList()) {
            Add(id, skin);
        }
    }
    if (const Ref<AvatarsController> avatars = AvatarsController::Find()) {
        for (const ShopItemData& avatar : avatars->AvatarShopList()) {
            Add(avatar.BundleId, avatar);
        }
    }
}

void DynamicShopController::Add(const std::string& key, ShopItemData item)
{
    // Checked first because the assignment below would silently replace the earlier offer.
    if (m_refinedItemDataMap.contains(key)) {
        throw ContentError("The shop lists the bundle id \"" + key + "\" twice");
    }
    m_refinedItemDataMap[key] = std::move(item);
}

void DynamicShopController::PurchaseItemWithVirtualCurrency(const ShopItemData& data, ConfirmPurchaseType confirmType,
    Callback<> onPurchaseSuccess, Callback<> onPurchaseCanceled, DynamicShopNetworkHandler::FailAction onPurchaseFailed)
{
    if (!data.UseConfirmPopup) {
        // The second argument is a callback, not a ConfirmPurchaseType, so this picks the overload
        // that buys at once and does not recurse.
        PurchaseItemWithVirtualCurrency(data, std::move(onPurchaseSuccess), std::move(onPurchaseFailed));
        return;
    }
    const Ref<ConfirmPurchasePopup> popup = PopupHost::Show<ConfirmPurchasePopup>();
    if (!popup) {
        // Nothing was asked, so nothing was bought.
        if (onPurchaseCanceled) {
            onPurchaseCanceled();
        }
        return;
    }
    GameEvents::Shop::ConfirmationPopUpActivated.Raise();
    // The callbacks are copied into the lambda because it runs later, when the player confirms and
    // this call has long returned. The item to buy is the one the popup passes in.
    const auto purchase = [this, onPurchaseSuccess, onPurchaseFailed](const ShopItemData& item) {
        PurchaseItemWithVirtualCurrency(item, onPurchaseSuccess, onPurchaseFailed);
    };
    popup->SetContent(confirmType, data, Guarded(this, purchase));
    if (onPurchaseCanceled) {
        popup->onClose.emplace_back([onPurchaseCanceled] { onPurchaseCanceled(); });
    }
}

void DynamicShopController::PurchaseItemWithVirtualCurrency(
    const ShopItemData& data, Callback<> onSuccessAction, DynamicShopNetworkHandler::FailAction onFailAction)
{
    // An offer with a bundle id is bought by that id alone; one without is sent as the full item
    // data.
    if (!data.BundleId.empty()) {
        m_networkHandler.PurchaseItem(data.BundleId, std::move(onSuccessAction), std::move(onFailAction));
    } else {
        m_networkHandler.PurchaseItem(data, std::move(onSuccessAction), std::move(onFailAction));
    }
}

const ShopUIData& DynamicShopController::ShopIcons() const
{
    // A static empty object gives the returned reference something lasting to point at when no
    // icon asset is set.
    static const ShopUIData none;
    return m_shopUIData ? *m_shopUIData : none;
}

void DynamicShopController::OpenMainShop()
{
    PopupHost::Show<NewShopPopup>();
}

bool DynamicShopController::IsVirtualCurrency(std::string_view currencyId)
{
    return std::ranges::find(VirtualCurrencyIds, currencyId) != VirtualCurrencyIds.end();
}

bool DynamicShopController::IsLastPlayedSpaceLevel()
{
    return KeyValueStore::GetInt(LastPlayedSpaceLevelKeyOfProfile()) == 1;
}

void DynamicShopController::SetIsLastPlayedSpaceLevel(bool value)
{
    KeyValueStore::SetInt(LastPlayedSpaceLevelKeyOfProfile(), value ? 1 : 0);
}

void DynamicShopController::OnLevelStarted()
{
    const Ref<GameController> game = GameController::Find();
    // A level start without a game or options leaves the stored flag as it was.
    if (game && game->Options()) {
        SetIsLastPlayedSpaceLevel(game->Options()->IsSpaceLevel);
    }
}

} // namespace tarnwick
