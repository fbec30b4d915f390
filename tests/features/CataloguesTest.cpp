/*
 * Checks how the avatar and costume catalogues combine their configuration with the inventory to
 * tell what is owned, worn and paid for, and how the event rewards report a faulty configuration.
 * The controllers are spawned from short JSON with invented ids, and the purchases are set
 * directly in the inventory. The rewards need neither: they are built in place and judged by the
 * errors they log.
 */
#include "cloud/VuzController.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/SkinsController.h"
#include "features/events/EventRewardsSO.h"
#include "model/Inventory.h"
#include "support/EngineTest.h"

namespace tarnwick {

using CataloguesTest = EngineTest;

TEST_F(CataloguesTest, AvatarsAreOrderedAndOwnedByKind)
{
    Make<Inventory>("Inventory");
    Make<VuzController>("Cloud");
    const auto avatars = Spawn(R"({"components": {"AvatarsController": {"_avatarConfig": {"avatars": [
        {"avatarId": "L", "avatarType": "Legacy"}, {"avatarId": "F1"}, {"avatarId": "F2"},
        {"avatarId": "AvatarP1", "avatarType": "Purchasable"}, {"avatarId": "AvatarP2", "avatarType": "Purchasable"},
        {"avatarId": "R", "avatarType": "Reward"}]}}}})")
                             ->GetComponent<AvatarsController>();
    // The first amount is the listed price and the second what was paid, so AvatarP1 was bought
    // for 20 instead of 30.
    Inventory::Instance()->SetInventory(
        {{}, {{"AvatarP1", "CarnivalCurrency", 30, 20}, {"AvatarP2", "CarnivalCurrency", 35, 35}}});

    std::string shopOrder;
    for (const ShopItemData& item : avatars->AvatarShopList()) {
        shopOrder += item.ItemId + " ";
    }
    std::string pickerOrder;
    for (const AvatarUIData& avatar : avatars->AvatarByPurchaseOrder()) {
        pickerOrder += avatars->IsAvatarAvailableOrActivated(avatar.avatarId) ? avatar.avatarId + " " : "";
    }
    // The shop lists the purchasable avatars first, then the reward, the untyped ones and the
    // legacy one, with the later configured ahead within a kind.
    EXPECT_EQ(shopOrder, "AvatarP2 AvatarP1 R F2 F1 L ");
    // The picker also starts with the purchasable ones but keeps the rest in configured order. R
    // is left out, as a reward must be owned and the inventory lacks it.
    EXPECT_EQ(pickerOrder, "AvatarP2 AvatarP1 L F1 F2 ");
    // 20 + 35, the amounts paid; the listed prices would give 65.
    EXPECT_EQ(avatars->TicketsSpent(), 55);
}

TEST_F(CataloguesTest, CostumesAreOwnedThroughTheInventoryAndOneIsWornPerBird)
{
    using Status = SkinsController::Status;
    Make<Inventory>("Inventory");
    const auto skins = Spawn(R"({"components": {"SkinsController": {"skinsConfig": {"birdSkins": [
        {"skinID": "first", "birdID": "Varn", "price": 30}, {"skinID": "second", "birdID": "Varn", "price": 45},
        {"skinID": "third", "birdID": "Trillo", "category": "SpaceBirdSkin", "price": 45},
        {"skinID": "fourth", "birdID": "Zesk", "skinType": "Free"},
        {"skinID": "fifth", "birdID": "Zesk", "price": 500}]}}}})")
                           ->GetComponent<SkinsController>();
    // The last flag marks the costume as worn. The fifth costume is paid for in another currency
    // than tickets.
    Inventory::Instance()->SetInventory({{},
        {{"first", "CarnivalCurrency", 30, 0, true}, {"third", "CarnivalCurrency", 45},
            {"fifth", "VirtualCurrency", 500}}});

    std::vector<Status> statuses;
    for (const char* id : {"first", "second", "third", "fourth", "fifth", "sixth"}) {
        statuses.push_back(skins->GetSkinStatus(id));
    }
    // A free costume is not owned until the inventory holds it, so the fourth is Unavailable. The
    // sixth is not configured at all, which is Unknown.
    const std::vector expected{Status::Activated, Status::Unavailable, Status::Available, Status::Unavailable,
        Status::Available, Status::Unknown};
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(skins->ActiveSkins(), std::vector<std::string>{"first"});
    // The second costume is for the same bird as the first, which is worn; the third's bird wears
    // nothing.
    EXPECT_EQ(skins->HasConflict("second"), "first");
    EXPECT_EQ(skins->HasConflict("third"), std::nullopt);
    EXPECT_EQ(skins->GetSkinCategory("third"), SkinsController::SkinCategory::SpaceBirdSkin);
    // 30 + 45. The first costume has 0 as its paid amount and counts at its listed price, and the
    // fifth's 500 are not tickets.
    EXPECT_EQ(skins->TicketsSpent(), 75);

    const ShopItemData* free = skins->GetShopData("fourth");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->CurrencyId, "ICC");
    EXPECT_FALSE(free->UseConfirmPopup);
    EXPECT_TRUE(skins->GetShopData("second")->UseConfirmPopup);
    EXPECT_TRUE(skins->IsFreeOrLegacySkin("fourth"));

    const Log::Capture log;
    // Both calls are refused, but only the costume that exists and is not owned gets a message;
    // the unknown one adds none at this level.
    EXPECT_FALSE(skins->ActivateSkin("second", [] {}));
    EXPECT_FALSE(skins->DisableSkin("sixth", [] {}));
    EXPECT_EQ(log.Messages(Log::Level::Info),
        std::vector<std::string>{"second skin can't be activated as it is not available"});
}

TEST_F(CataloguesTest, EventRewardsReportEveryMistake)
{
    // The avatar's id is not looked up among the items, so it adds no error below.
    const RewardBundle sound{"a", {{"Hammer", 1}, {"anything", 1, RewardType::Avatar}}};
    // One week where two are expected, with two bundles that share the id a.
    const EventRewardsSO rewards{{{"spring", {{{sound, {"a", {{"Spoon", 0}}}}}}}}};
    const Log::Capture log;
    rewards.Validate({"winter"});
    // The whole list is compared, so the order counts as well. A mistake does not end the check:
    // Spoon is reported both as unknown and for its amount of 0.
    const std::vector<std::string> expected{"Event ID 'spring' is not known by EventController",
        "Event 'spring' has 1 weeks configured instead of expected number of 2", "Reward bundle ID 'a' is a duplicate",
        "Event 'spring' week #1 reward a grants an unknown item Spoon",
        "Event 'spring' week #1 reward a grants 0 of Spoon"};
    EXPECT_EQ(log.Messages(Log::Level::Error), expected);
}

} // namespace tarnwick
