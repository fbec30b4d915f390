#include "cloud/VuzController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "model/play/LevelTest.h"
#include "server/NetworkProvider.h"

namespace tarnwick {

class CarnivalShopTest : public LevelTest {
protected:
    /// Opens the carnival's shop with that many tickets in the wheel's ledger.
    void OpenShopWith(int tickets)
    {
        Play("login\nprogress 1 15 3");
        NetworkProvider::ConnectionMethods().AddFortuneWheelTickets(tickets, {}, {});
        Play("wait 0.2");
        FortuneWheelController::Instance()->Synchronize(nullptr, 0);
        Play("scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\nwait 0.5");
        Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 0.5");
    }
};

TEST_F(CarnivalShopTest, ACostumeBoughtForTicketsIsWornInTheNextLevel)
{
    OpenShopWith(120);
    Play("expect tickets == 120\nclick CarnivalShopPopup/Regular/Item4\nwait popup ConfirmPurchasePopup\nshot "
         "/tmp/x/confirm.png");
    Play("click ConfirmPurchasePopup/Confirm\nwait 1\nshot /tmp/x/effect.png\nwait 3\nshot /tmp/x/bought.png\nexpect "
         "tickets == 60");
    EXPECT_EQ(
        SkinsController::Instance()->GetSkinStatus("Skin_skin_blackbird_tophat"), SkinsController::Status::Activated);
    Play("click CarnivalShopPopup/Regular/Item8\nwait popup NotEnoughCurrencyPopup\nshot /tmp/x/missing.png");
}

TEST_F(CarnivalShopTest, ABoughtAvatarIsTheProfilesAtOnce)
{
    OpenShopWith(40);
    Play("click CarnivalShopPopup/Tabs/Avatars\nwait 0.5\nclick CarnivalShopPopup/Avatars/Item1\nwait popup "
         "ConfirmPurchasePopup");
    Play("click ConfirmPurchasePopup/Confirm\nwait 4\nexpect tickets == 5");
    // The dearest avatars come first.
    EXPECT_EQ(VuzController::Instance()->SelectedProfile()->Avatar, "Avatar_avatar_space_owl");
}

} // namespace tarnwick
