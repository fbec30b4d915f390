#include "cloud/VuzController.h"
#include "features/carnival/AvatarsController.h"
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
    EXPECT_EQ(shopOrder, "AvatarP2 AvatarP1 R F2 F1 L ");
    EXPECT_EQ(pickerOrder, "AvatarP2 AvatarP1 L F1 F2 ");
    EXPECT_EQ(avatars->TicketsSpent(), 55);
}

TEST_F(CataloguesTest, EventRewardsReportEveryMistake)
{
    const RewardBundle sound{"a", {{"Hammer", 1}, {"anything", 1, RewardType::Avatar}}};
    const EventRewardsSO rewards{{{"spring", {{{sound, {"a", {{"Spoon", 0}}}}}}}}};
    const Log::Capture log;
    rewards.Validate({"winter"});
    const std::vector<std::string> expected{"Event ID 'spring' is not known by EventController",
        "Event 'spring' has 1 weeks configured instead of expected number of 2", "Reward bundle ID 'a' is a duplicate",
        "Event 'spring' week #1 reward a grants an unknown item Spoon",
        "Event 'spring' week #1 reward a grants 0 of Spoon"};
    EXPECT_EQ(log.Messages(Log::Level::Error), expected);
}

} // namespace tarnwick
