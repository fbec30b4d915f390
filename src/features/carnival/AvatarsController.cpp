/*
 * Combines the avatar catalogue with the player's inventory and selected profile to tell which
 * avatars are owned and which is in use. OnInventoryUpdate rebuilds the status map from these
 * three sources and then raises events; the status queries and the ticket total read that map. It
 * runs on inventory updates and after a successful activation. The shop list and the purchase
 * order are instead worked out afresh on each call.
 */
#include "features/carnival/AvatarsController.h"

#include "cloud/VuzController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/analytics/Analytics.h"

#include <algorithm>

namespace tarnwick {
namespace {

using NonConsumable = ServerResponse::Inventory::NonConsumable;

ShopItemData ShopItemOf(const AvatarUIData& avatar)
{
    return {
        .DescriptionLocalizationKey = "AVATAR",
        .Sprite = avatar.icon,
        .TileBg = avatar.shopIcon,
        .Type = Constants::Shop::ItemTypeAvatar,
        .Price = static_cast<float>(avatar.price),
        .CurrencyId = Constants::Shop::CarnivalTicketCurrencyId,
        .ItemId = avatar.avatarId,
        .UseConfirmPopup = avatar.avatarType == AvatarType::Purchasable,
        .IsEventReward = avatar.avatarType == AvatarType::Reward,
        .BundleId = avatar.avatarId,
        .Tag = avatar.tag == CarnivalShopTag::None ? "" : EnumName(avatar.tag),
    };
}

} // namespace

REGISTER_COMPONENT(AvatarsController);

void AvatarsController::Describe(Fields& fields)
{
    fields.Add("_avatarConfig", m_avatarConfig);
}

void AvatarsController::OnLoaded()
{
    // DefaultAvatar takes the first entry without a check, so an empty catalogue must not get past
    // loading.
    if (!m_avatarConfig || m_avatarConfig->avatars.empty()) {
        throw ContentError("There must be at least one avatar");
    }
    m_avatarConfig->Validate();
}

void AvatarsController::Awake()
{
    SetSingletonName();
    Inventory::Instance()->OnInventoryUpdate.Add(this, &AvatarsController::OnInventoryUpdate);
}

std::vector<ShopItemData> AvatarsController::AvatarShopList() const
{
    std::vector<ShopItemData> items;
    // This list sets the order of the groups in the shop; a type left out of it would not be
    // offered at all.
    for (const AvatarType type : {AvatarType::Purchasable, AvatarType::Reward, AvatarType::Free, AvatarType::Legacy}) {
        const std::ptrdiff_t groupStart = std::ssize(items);
        for (const AvatarUIData& avatar : AvatarData()) {
            if (avatar.avatarType == type) {
                items.push_back(ShopItemOf(avatar));
            }
        }
        // Purchasable and free avatars appear in reverse catalogue order, so A, B becomes B, A.
        // Reversing from groupStart leaves the groups already added untouched.
        if (type == AvatarType::Purchasable || type == AvatarType::Free) {
            std::reverse(items.begin() + groupStart, items.end());
        }
    }
    return items;
}

std::vector<AvatarUIData> AvatarsController::AvatarByPurchaseOrder() const
{
    std::vector<AvatarUIData> avatars = AvatarData();
    for (const NonConsumable& owned : Inventory::Instance()->GetInventory().NonConsumables) {
        const auto avatar = std::ranges::find(avatars, owned.Name, &AvatarUIData::avatarId);
        if (avatar != avatars.end() && Strings::Contains(owned.Name, "Avatar")) {
            // Moves the owned avatar to the front and shifts those before it back by one. With
            // catalogue A, B, C, D and C then B in the inventory, the list becomes C, A, B, D and
            // then B, C, A, D, so the last inventory entry ends up first.
            std::rotate(avatars.begin(), avatar, avatar + 1);
        }
    }
    return avatars;
}

Asset<Sprite> AvatarsController::GetAvatarById(std::string_view avatarId) const
{
    const auto avatar = std::ranges::find(AvatarData(), avatarId, &AvatarUIData::avatarId);
    return avatar != AvatarData().end() ? avatar->icon : nullptr;
}

AvatarsController::Status AvatarsController::GetAvatarStatus(const std::string& avatarId) const
{
    const Avatar* avatar = m_avatars.Find(avatarId);
    // Unknown covers an id outside the catalogue and also any id asked for before the map is first
    // built.
    return avatar != nullptr ? avatar->Status : Status::Unknown;
}

bool AvatarsController::IsAvatarAvailableOrActivated(const std::string& avatarId) const
{
    const Status status = GetAvatarStatus(avatarId);
    return status == Status::Available || status == Status::Activated;
}

bool AvatarsController::IsPlayerSelectedAvatar(std::string_view avatarId)
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    if (!profile) {
        Log::Warning("IsPlayerSelectedAvatar: SelectedProfile is null");
    }
    return profile && profile->Avatar == avatarId;
}

int AvatarsController::TicketsSpent() const
{
    int tickets = 0;
    for (const auto& [id, avatar] : m_avatars) {
        // Counts the price recorded as paid, not the catalogue's present price, and only for
        // avatars that are still in the catalogue.
        tickets += avatar.CurrencyId == Constants::Inventory::CarnivalCurrency ? avatar.PaidPrice : 0;
    }
    return tickets;
}

void AvatarsController::ActivateAvatar(const std::string& avatarId, Callback<> onComplete, Callback<> onFail)
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    if (!profile) {
        onFail();
        return;
    }
    const auto failed = [onFail](const ManagedError::ErrorData&) { onFail(); };
    // The caller's callback runs before the map is rebuilt, so inside onComplete the statuses are
    // still the old ones.
    const auto activated = [=, this] {
        Log::Info("Avatar activated:{}", avatarId);
        onComplete();
        OnInventoryUpdate();
    };
    const auto saved = [=] {
        Analytics::LogAppearanceChanged(avatarId);
        VuzController::Instance()->SelectPlayer(profile->OriginalName, activated, failed);
    };
    // Activation takes two requests in sequence: the profile is saved with the new avatar, then
    // selected again by its original name. A failure of either ends in onFail.
    profile->Avatar = avatarId;
    VuzController::Instance()->CreateOrUpdateProfile(profile, saved, failed);
}

void AvatarsController::OnInventoryUpdate()
{
    const std::vector<NonConsumable>& ownedItems = Inventory::Instance()->GetInventory().NonConsumables;
    m_avatars.clear();
    for (const AvatarUIData& data : AvatarData()) {
        // Every catalogue entry starts as Unavailable, so an avatar that has left the inventory
        // loses its earlier status.
        Avatar& avatar = m_avatars[data.avatarId] = {data.avatarId};
        const auto owned = std::ranges::find(ownedItems, data.avatarId, &NonConsumable::Name);
        if (owned != ownedItems.end()) {
            avatar = {data.avatarId, owned->CurrencyId, Status::Available, owned->Price, owned->PaidPrice};
        }
        // Free and legacy avatars need no inventory record to be usable. Only an avatar that
        // passes this test can become Activated, even if the profile names it.
        if (owned != ownedItems.end() || data.IsFreeOrLegacy()) {
            avatar.Status = IsPlayerSelectedAvatar(data.avatarId) ? Status::Activated : Status::Available;
        }
    }
    // Raised only once the map is complete, because listeners such as the shop's avatar button
    // read their status from it straight away.
    GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
    GameEvents::CarnivalShop::AvatarsInventoryUpdate.Raise();
}

} // namespace tarnwick
