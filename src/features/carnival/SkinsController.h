#pragma once

#include "features/carnival/SkinUIDataSO.h"
#include "features/shop/ShopItemData.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"

#include <optional>

namespace tarnwick {

class Bird;
class SpriteRenderer;

/// Knows the costumes, which of them the player owns and which are worn. Ownership lives in the inventory: an owned
/// costume is a non-consumable item named after it, and a worn one is enabled. A bird wears at most one.
class SkinsController final : public Singleton<SkinsController> {
public:
    using SkinCategory = tarnwick::SkinCategory;
    enum class Status { Unavailable, Available, Activated, Unknown };

    struct Skin {
        std::string Id;
        std::string BirdId;
        std::string CurrencyId;
        SkinsController::Status Status = Status::Unavailable;
        int Price = 0;
        int PaidPrice = 0;
        SkinCategory Category = SkinCategory::Unknown;
    };

    /// From the controller's creation until its destruction.
    static bool IsInitialized();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Status GetSkinStatus(const std::string& skinId) const;
    SkinCategory GetSkinCategory(const std::string& skinId) const;
    const OrderedMap<std::string, ShopItemData>& GetSkinsShopList() const { return m_shopItems; }
    /// Null for an unknown id.
    const ShopItemData* GetShopData(const std::string& skinId) const { return m_shopItems.Find(skinId); }
    bool IsFreeOrLegacySkin(const std::string& skinId) const;
    /// The worn costumes, in the catalogue's order.
    std::vector<std::string> ActiveSkins() const;
    /// The costume that the bird of that name wears.
    std::optional<std::string> ActiveSkin(const std::string& birdId) const;
    std::optional<std::string> CharacterId(const std::string& skinId) const;
    /// The costume that the same bird already wears.
    std::optional<std::string> HasConflict(const std::string& skinId) const;
    /// The catalogue's entry, or null.
    Asset<SkinUIData> FindSkin(const std::string& skinId) const;
    const std::vector<Asset<SkinUIData>>& BirdSkins() const;

    /// Answers whether a request to the server was started; `onComplete` runs when it ends, also on failure.
    bool ActivateSkin(const std::string& skinId, Callback<> onComplete);
    bool DisableSkin(const std::string& skinId, Callback<> onComplete);
    /// The carnival tickets paid for the costumes that the player owns.
    int TicketsSpent() const;

    /// Dresses the bird in the costume, or undresses it for null.
    static void ApplySkin(Bird& bird, const Asset<SkinUIData>& costume);
    /// Dresses the bird in the costume that its kind wears, if any.
    void ApplyActiveSkin(Bird& bird) const;
    /// Answers false when no worn costume is for that kind: the cage then shows its own bird.
    bool ApplyCageBirdSkin(SpriteRenderer& renderer, BirdType birdType) const;
    /// Gives the runt that a costumed commando drops the costume's companion sprites.
    static void ApplyLyveshSkin(Bird& lyvesh, const Asset<SkinUIData>& costume);

    /// Works out every costume's status anew.
    void OnInventoryUpdate();

private:
    void Awake() override;
    void OnDestroy() override;

    Asset<SkinUIData> WornCostumeOf(BirdType birdType) const;

    Asset<SkinUIDataSO> m_skinsConfig;
    OrderedMap<std::string, Skin> m_skins;
    OrderedMap<std::string, ShopItemData> m_shopItems;
};

} // namespace tarnwick
