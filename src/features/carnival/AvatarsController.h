#pragma once

#include "features/carnival/AvatarUIDataSO.h"
#include "features/shop/ShopItemData.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

/// Knows the profile pictures, and which of them the player owns. The one in use is a field of the profile.
class AvatarsController final : public Singleton<AvatarsController> {
public:
    enum class Status { Unavailable, Available, Activated, Unknown };

    struct Avatar {
        std::string Id;
        std::string CurrencyId;
        AvatarsController::Status Status = Status::Unavailable;
        int Price = 0;
        int PaidPrice = 0;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<AvatarUIData>& AvatarData() const { return m_avatarConfig->avatars; }
    std::vector<ShopItemData> AvatarShopList() const;
    /// The latest purchase first, then the rest of the catalogue.
    std::vector<AvatarUIData> AvatarByPurchaseOrder() const;
    /// Null for an unknown id.
    Asset<Sprite> GetAvatarById(std::string_view avatarId) const;
    const std::string& DefaultAvatar() const { return AvatarData().front().avatarId; }

    Status GetAvatarStatus(const std::string& avatarId) const;
    bool IsAvatarAvailableOrActivated(const std::string& avatarId) const;
    static bool IsPlayerSelectedAvatar(std::string_view avatarId);
    static bool IsFreeOrLegacyAvatar(const AvatarUIData& data) { return data.IsFreeOrLegacy(); }
    int TicketsSpent() const;

    /// Makes it the selected profile's picture, and saves the profile.
    void ActivateAvatar(const std::string& avatarId, Callback<> onComplete, Callback<> onFail);
    /// Works out every avatar's status anew.
    void OnInventoryUpdate();

private:
    void Awake() override;

    Asset<AvatarUIDataSO> m_avatarConfig;
    OrderedMap<std::string, Avatar> m_avatars;
};

} // namespace tarnwick
