/*
 * Plays the carnival's shop and wheel by scripted clicks in a running game, then compares the
 * controllers, the birds' sprites and the popups with what the clicks should have done. Tickets
 * are put into the wheel's ledger on the server's side and reach the balance through a
 * Synchronize; purchases are then followed through their confirmation to the inventory, the
 * profile or the bird. The waits in the scripts matter, as popups, purchases and spins take game
 * time to finish.
 */
#include "cloud/VuzController.h"
#include "features/carnival/CarnivalShopItemButton.h"
#include "features/carnival/CarnivalWheelPopup.h"
#include "features/carnival/FortuneWheel.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "hud/currency/CurrencyViews.h"
#include "model/play/LevelTest.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"
#include "support/EngineTest.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {

class CarnivalShopTest : public LevelTest {
protected:
    /// Opens the carnival's shop with that many tickets in the wheel's ledger.
    void OpenShopWith(int tickets)
    {
        Play("login\nprogress 1 15 3");
        // Added before the shop opens and read by the Synchronize that follows, so that the
        // balance is there when the scene is.
        NetworkProvider::ConnectionMethods().AddFortuneWheelTickets(tickets, {}, {});
        Play("wait 0.2");
        FortuneWheelController::Instance()->Synchronize(nullptr, 0);
        Play("scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\nwait 0.5");
        Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 0.5");
    }
};

// The costume costs 60 of the 120 tickets and is put on by the purchase itself. Item8 costs more
// than the 60 left, so its click leads to the popup about missing currency and not to a
// confirmation.
TEST_F(CarnivalShopTest, ACostumeBoughtForTicketsIsWornInTheNextLevel)
{
    OpenShopWith(120);
    Play("expect tickets == 120\nclick CarnivalShopPopup/Regular/Item4\nwait popup ConfirmPurchasePopup");
    Play("click ConfirmPurchasePopup/Confirm\nwait 4\nexpect tickets == 60");
    EXPECT_EQ(
        SkinsController::Instance()->GetSkinStatus("Skin_skin_blackbird_tophat"), SkinsController::Status::Activated);
    Play("click CarnivalShopPopup/Regular/Item8\nwait popup NotEnoughCurrencyPopup");
}

// A commando bought its pirate costume drops runts that wear the costume's runt, and the game's own runt raises
// nothing about its poses.
TEST_F(CarnivalShopTest, ACostumedCommandosRuntsWearTheCostumeWithoutAWord)
{
    constexpr auto Costume = "Skin_skin_commando_pirate";
    OpenShopWith(120);
    Play("click CarnivalShopPopup/Tabs/Other\nwait 0.5");
    // The tile is looked up by its item's id and clicked by its path, so the test does not depend
    // on where the costume stands in the tab.
    const std::vector<Ref<CarnivalShopItemButton>> tiles = GameObject::FindObjectsOfType<CarnivalShopItemButton>();
    const auto pirate = std::ranges::find_if(
        tiles, [](const Ref<CarnivalShopItemButton>& tile) { return tile->Item().ItemId == Costume; });
    ASSERT_NE(pirate, tiles.end());
    Play(fmt::format("click {}\nwait popup ConfirmPurchasePopup", (*pirate)->GetGameObject()->Path()));
    Play("click ConfirmPurchasePopup/Confirm\nwait 4");
    ASSERT_EQ(SkinsController::Instance()->GetSkinStatus(Costume), SkinsController::Status::Activated);

    // The stored play taps as the commando flies, which drops its runts.
    std::string play = Files::Read(SourceFolder() / "tests/plays/PantryRaid/Airdrop.play");
    // Cuts the stored play before it waits for the level to settle, so that the runts are looked
    // at shortly after the drop.
    play = play.substr(0, play.find("wait settled"));
    Play(play + "wait 0.3");
    const Asset<Sprite> dressed = LoadAsset<Sprite>("birds/costume_runt_hurt");
    int runts = 0;
    for (const Ref<Bird>& bird : GameObject::FindObjectsOfType<Bird>()) {
        // Other birds of the level are passed over; the runts are known by this type.
        if (bird->GetBirdType() == BirdType::Lyvesh) {
            ++runts;
            EXPECT_EQ(bird->GetBirdAnimator()->GetSprite(BirdSprites::SpriteCollision), dressed);
        }
    }
    // Without a single runt the loop above would check nothing and still pass.
    EXPECT_GT(runts, 0);
}

// The avatar costs 35 of the 40 tickets, and confirming the purchase also selects it in the
// profile, with no further click.
TEST_F(CarnivalShopTest, ABoughtAvatarIsTheProfilesAtOnce)
{
    OpenShopWith(40);
    Play("click CarnivalShopPopup/Tabs/Avatars\nwait 0.5\nclick CarnivalShopPopup/Avatars/Item1\nwait popup "
         "ConfirmPurchasePopup");
    Play("click ConfirmPurchasePopup/Confirm\nwait 4\nexpect tickets == 5");
    // The dearest avatars come first.
    EXPECT_EQ(VuzController::Instance()->SelectedProfile()->Avatar, "Avatar_avatar_space_owl");
}

TEST_F(CarnivalShopTest, ACostumeThatLacksASpriteKeepsTheBirdsOwnAndSaysSo)
{
    Play(fmt::format("level {}/tests/levels/abilities/RudeAwakening.json\nwait ready", SourceFolder().string()));
    const Ref<Bird> bird = GameObject::FindObjectOfType<Bird>();
    ASSERT_TRUE(bird);
    // Read before the costume is put on, as it is what the bird must still have afterwards.
    const Asset<Sprite> ownCollision = bird->GetBirdAnimator()->GetSprite(BirdSprites::SpriteCollision);
    SkinUIData costume;
    costume.skinID = "Partial";
    costume.birdID = bird->GetBirdType();
    // There is no entry for spriteCollision, which is the gap the test is about.
    costume.skinSprites.sprites = {{"sprite", LoadAsset<Sprite>("birds/costume_wren_idle")},
        {"spriteFlying", LoadAsset<Sprite>("birds/costume_wren_fly")}};
    const Log::Capture log;
    // The costume is copied into the shared pointer, so the local one stays usable for the
    // comparisons below.
    SkinsController::ApplySkin(*bird, std::make_shared<const SkinUIData>(costume));
    EXPECT_EQ(bird->GetBirdAnimator()->GetSprite(BirdSprites::SpriteFlying), costume.skinSprites.sprites[1].sprite);
    EXPECT_EQ(bird->GetBirdAnimator()->GetSprite(BirdSprites::SpriteCollision), ownCollision);
    const std::vector<std::string> warnings = log.Messages(Log::Level::Warning);
    // The warnings are counted by their exact text, so others about further missing sprites do not
    // disturb the test.
    EXPECT_EQ(std::ranges::count(warnings, "Could not find a replacement sprite for Varn's spriteCollision"), 1);
    // A costume with gaps still counts as the one worn.
    EXPECT_EQ(bird->BirdSkin()->skinID, "Partial");
}

// Right after its spin the wheel goes dark and counts down to the next UTC midnight, its button deaf; the next day
// it spins again, as a game started afresh that day would.
TEST_F(CarnivalShopTest, AfterASpinTheWheelWaitsForTheNextDayAndThenSpinsAgain)
{
    Play("login\nprogress 1 15 3\nscene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup");
    // The introduction opens over the wheel on this first visit and must be closed before the
    // wheel can be clicked.
    Play("click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1");
    const Ref<CarnivalWheelPopup> popup = PopupHost::Get<CarnivalWheelPopup>();
    ASSERT_TRUE(popup);
    const Ref<FortuneWheel> wheel = popup->Wheel();
    const Ref<Selectable> button = popup->ArrowButton()->GetComponent<Selectable>();
    const auto part = [&](const char* name) { return wheel->GetTransform()->Find(name)->GetGameObject(); };
    ASSERT_TRUE(wheel->Enabled());
    EXPECT_TRUE(button->IsInteractable());

    // While the wheel turns, its Spin button cannot be pressed either.
    Play("click CarnivalWheelPopup/Spin\nwait 0.5");
    // Half a second in, the wheel is still turning.
    EXPECT_EQ(wheel->State(), FortuneWheel::WheelState::Engaged);
    EXPECT_FALSE(button->IsInteractable());
    const Ref<Image> face = popup->ArrowButton()->GetTransform()->Find("Face")->GetGameObject()->GetComponent<Image>();
    // The button's face is darkened as well, so the player sees that it does not respond.
    EXPECT_LT(face->GetColor().r, 0.9f);
    // Five seconds after the click the spin is over and the cooldown shows.
    Play("wait 4.5");
    EXPECT_FALSE(wheel->Enabled());
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(part("Cooldown")->ActiveInHierarchy());
    EXPECT_TRUE(part("Reward")->ActiveInHierarchy());
    EXPECT_NEAR(part("Overlay")->GetComponent<Image>()->GetColor().a, 0.65f, 0.01f);
    // From 12:00 and a few seconds of spinning, about twelve hours are left.
    EXPECT_EQ(
        part("Cooldown")->GetTransform()->Find("Time")->GetGameObject()->GetComponent<TextLabel>()->Text().substr(0, 3),
        "11h");
    ASSERT_EQ(FortuneWheelController::Instance()->RewardLog()->size(), 1u);

    // Moves the clock past midnight with the popup left open, so the wheel has to open again by
    // itself and not by being built anew.
    Play("date 2026-05-05T08:00:00Z\nwait 1");
    EXPECT_TRUE(wheel->Enabled());
    EXPECT_TRUE(button->IsInteractable());
    // No message popup means that the second spin was accepted, and the log's second entry shows
    // that it paid.
    Play("click CarnivalWheelPopup/Spin\nwait 5\nexpect popups lacks MessageDialogPopup");
    EXPECT_FALSE(wheel->Enabled());
    EXPECT_EQ(FortuneWheelController::Instance()->RewardLog()->size(), 2u);
}

// The counter can learn of tickets in two ways, from the balance and from a trail landing on it.
// Both orders are played, and neither may count the same tickets twice.
TEST_F(CarnivalShopTest, TheTicketCounterCountsATrailsTicketsOnce)
{
    Play("login\nprogress 1 15 3\nscene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup");
    Play("click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup");
    const Ref<CarnivalTicketsView> counter = CarnivalTicketsView::Instance();
    ASSERT_TRUE(counter);
    // Raises the balance without any trail.
    const auto win = [](int tickets) {
        FortuneWheelController::Instance()->AddReward({Constants::Inventory::CarnivalCurrency, tickets});
    };
    // Flies a trail that ends at the counter and leaves the balance as it is; it starts at the
    // counter too, as the path does not matter here.
    const auto fly = [&counter](int tickets) {
        RoutineExtensions::RunRoutine(
            RoutineRunner::Instance(), counter->TrailFrom(counter->GetTransform(), tickets, 0.0f, false));
    };
    // The balance is read before the tickets fly: the landing must not add them again.
    win(5);
    // Gives the counter time to show the 5 before they fly.
    Play("wait 0.5");
    fly(5);
    Play("wait 4\nexpect tickets == 5\nexpect ticketsShown == 5");
    // The balance rises while they fly: the counter waits for them, then shows it.
    fly(7);
    // Called right after the trail starts, so the balance changes in mid-flight. 5 + 7 must show
    // as 12, and not as 19.
    FortuneWheelController::Instance()->AddExtraCarnivalTickets(7);
    Play("wait 4\nexpect tickets == 12\nexpect ticketsShown == 12");
}

} // namespace tarnwick
