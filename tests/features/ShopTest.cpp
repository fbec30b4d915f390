/*
 * Feeds listings to the shop and buys from it in a logged-in game, then reads the shop list, the
 * player's amounts and the popups to see what came of it. The first test hands its own bundles to
 * ProcessData, while the others work on the list the shop holds after login. A purchase needs
 * frames to finish, so the game is run between starting one and checking it.
 */
#include "features/shop/DynamicShopController.h"
#include "model/Inventory.h"
#include "platform/ui/TextLabel.h"
#include "support/SavesTest.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

using namespace ServerResponse;

class ShopTest : public SavesTest {
protected:
    void SetUp() override { LogIn(); }

    static Ref<DynamicShopController> Shop() { return DynamicShopController::Instance(); }
};

// Five bundles go in and two come out: the slingshot and mixed containers are left out, and so is
// a bundle with nothing but a "Mystery" item. Beside a usable item such an entry is merely
// skipped, which is why "pack" survives.
TEST_F(ShopTest, ListingBecomesOneItemPerSellableBundle)
{
    const auto bundle = [](std::string id, std::string container, std::vector<BundleItem> items) {
        return ShopBundle{id, "", id + "_TEXT", container, false, "IVC", "250", std::move(items)};
    };
    Shop()->ProcessData({{
        bundle("potions", "SingleContainer", {{"PowerUp", "BirdFood", 3}, {"Skin", "CapA", 1}}),
        bundle("sling", "SlingshotContainer", {{"PowerUp", "ExtraSpeed", 1}}),
        bundle("mixed", "BundleContainer", {{"PowerUp", "Hammer", 1}}),
        bundle("nothing", "PowerupPackContainer", {{"Mystery", "X", 1}}),
        bundle("pack", "PowerupPackContainer", {{"Mystery", "X", 1}, {"Currency", "VirtualCurrency", 500}}),
    }});

    const auto& table = Shop()->GetShopList();
    std::string ids;
    // The listing's bundles come first; the costumes and avatars of the carnival's catalogue follow them.
    for (const auto& [id, item] : table) {
        // The loop ends at the first id of the catalogue, so a test bundle with "Skin" or "Avatar"
        // in its id would end it too early.
        if (id.find("Skin") != std::string::npos || id.find("Avatar") != std::string::npos
            || id.starts_with("Carnival_")) {
            break;
        }
        ids += id + " ";
    }
    EXPECT_EQ(ids, "potions pack ");
    const ShopItemData& potions = *table.Find("potions");
    // The first item stands for the bundle: three BirdFood are listed and CapA is not, and the
    // price text "250" has become a number.
    EXPECT_EQ(std::tuple(potions.Type, potions.ItemId, potions.AmountToBuy, potions.Price, potions.BundleId),
        std::tuple(std::string("PowerUp"), std::string("BirdFood"), 3, 250.0f, std::string("potions")));
    EXPECT_EQ(table.Find("pack")->ItemId, "VirtualCurrency");
    EXPECT_TRUE(potions.Sprite);

    const ShopBundle repeated = bundle("twice", "SingleContainer", {{"PowerUp", "Hammer", 1}});
    EXPECT_THROW(Shop()->ProcessData({{repeated, repeated}}), ContentError);
}

TEST_F(ShopTest, PurchaseByBundleIdPaysTheListedPriceAndAFailedOneChangesNothing)
{
    Server().GrantItems("VirtualCurrency", 100);
    // The grant gets a few frames to arrive, so that the amounts read next are a settled starting
    // point.
    m_game->Frames(5);
    const int coins = Amount();
    const int hammers = Amount("Hammer");
    const ShopItemData hammer = *Shop()->GetShopList().Find("Hammer");
    int successes = 0;
    Shop()->PurchaseItemWithVirtualCurrency(hammer, [&] { ++successes; });
    m_game->Frames(30);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Amount(), coins - static_cast<int>(hammer.Price));
    EXPECT_EQ(Amount("Hammer"), hammers + 1);
    EXPECT_FALSE(PopupHost::Get<ShopLoadingPopup>());

    ShopItemData dear = hammer;
    // Without a bundle id the purchase goes by the item's own price, here one coin more than the
    // player has, so it must fail.
    dear.BundleId.clear();
    dear.Price = static_cast<float>(Amount() + 1);
    const Log::Capture log;
    Shop()->PurchaseItemWithVirtualCurrency(dear, [&] { ++successes; });
    m_game->Frames(30);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Virtual currency purchase error"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Amount("Hammer"), hammers + 1);
    EXPECT_FALSE(PopupHost::Get<ShopLoadingPopup>());
    EXPECT_FALSE(Shop()->NetworkHandler().PurchaseInProgress());
}

// As the carnival's costumes do, the shop says how many coins are missing rather than what the purchase costs.
TEST_F(ShopTest, NotEnoughCoinsSaysHowManyAreMissing)
{
    const auto text = [](std::string_view path) { return GameObject::Find(path)->GetComponent<TextLabel>()->Text(); };
    m_game->Run("scene LobbyScene\nwait 2\nclick SmallRoundButtonsPopup/Shop\nwait popup NewShopPopup\nclick Mallet\n"
                "wait popup NewShopConfirmationPopup\nwait 0.5");
    const int total = std::stoi(text("Prices/Total/Amount"));
    const int coins = Amount();
    // With enough coins the shortage popup would not come, and the script below would wait for it
    // in vain.
    ASSERT_GT(total, coins);
    m_game->Run("click NewShopConfirmationPopup/Buy\nwait popup NotEnoughCurrencyPopup\nwait 0.5");
    // With a total of 250 and 100 coins in hand the counter would read "x150".
    EXPECT_EQ(text("Case/Counter"), fmt::format("x{}", total - coins));
}

} // namespace tarnwick
