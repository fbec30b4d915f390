/*
 * Tests the rules behind the in-level display and its popups. The first cases feed tables of
 * scores and level names to functions that work out what is shown. The HudRulesTest cases start a
 * level, play scripted input and check what stays open, interactable or paused, often while an
 * animation is still running. The last two work from the main menu with a Driver of their own.
 * Waits in the scripts are part of the checks, since they decide in which phase the next step
 * lands.
 */
#include "drive/Driver.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/AimingHintPopups.h"
#include "hud/currency/CurrencyViews.h"
#include "hud/eagle/PostGameZephrokHighscorePopup.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/effects/PowerupEffectDisplayer.h"
#include "hud/hold/SkipIndicatorPopup.h"
#include "hud/menu/MenuStateController.h"
#include "hud/powerups/PowerupButton.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/score/ScoreFields.h"
#include "model/Inventory.h"
#include "model/level/LevelData.h"
#include "model/play/LevelTest.h"
#include "platform/render/Camera.h"
#include "platform/time/DateTime.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"
#include "vudid/eagle/ZephrokController.h"

namespace tarnwick {

namespace {

// Everything except the limits is value-initialised, so a limit left out of a table row counts as
// zero.
LevelData WithScores(StarScoreLimits limits)
{
    LevelData level{};
    level.scores = limits;
    return level;
}

TEST(Destruction, CountsAgainstTheLimitOfTheModeAndNeverDividesByNothing)
{
    struct Case {
        std::string_view what;
        StarScoreLimits limits;
        int score;
        bool eagleMode, eggHunt;
        ScoreFields::Destruction shown;
    };
    // The normal mode counts to 200 percent: 15000 of 20000 fills the bar to 0.75 and shows 150.
    // Without a hog score the limit is twice the eagle score, so 10000 of 2 x 10000 shows 100.
    // Eagle mode and egg hunt count to 100; eagle mode ignores the hog score, and 30000 of 40000
    // shows 75. A missing limit gives a full bar, except in eagle mode with a score of 0, where it
    // stays empty.
    const Case cases[] = {
        {"hog score reached", {.HogScore = 20000}, 20000, false, false, {200, 1.0f}},
        {"three quarters of the hog score", {.HogScore = 20000}, 15000, false, false, {150, 0.75f}},
        {"no hog score: twice the eagle's", {.eagleScore = 10000}, 10000, false, false, {100, 0.5f}},
        {"no scores at all", {}, 500, false, false, {200, 1.0f}},
        {"eagle mode", {.eagleScore = 40000, .HogScore = 1}, 30000, true, false, {75, 0.75f}},
        {"eagle mode without an eagle score", {}, 0, true, false, {0, 0.0f}},
        {"egg hunt past gold", {.Gold = 20000}, 30000, false, true, {100, 1.0f}},
        {"egg hunt without gold", {}, 10, false, true, {100, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreFields::DestructionAt(c.score, WithScores(c.limits), c.eagleMode, c.eggHunt), c.shown) << c.what;
    }
}

TEST(EagleResult, SharesTheEagleScoreAndSurvivesALevelWithoutOne)
{
    using Shares = PostGameZephrokHighscorePopup::Shares;
    struct Case {
        int finalScore, previousBest, eagleScore;
        Shares shown;
    };
    // The shares are percentages of the eagle score, capped at 100, so 12000 of 10000 shows 100.
    // The flag is set when the final score beats the previous best, and the best share then rises
    // to the new one: 7500 after 6000 gives 75 for both. A tie at 0 is no new best. Without an
    // eagle score, any points count as 100 and none as 0.
    const Case cases[] = {
        {4500, 6000, 10000, {45, 60, false}},
        {7500, 6000, 10000, {75, 75, true}},
        {12000, 0, 10000, {100, 100, true}},
        {1000, -5, 10000, {10, 10, true}},
        {8000, 0, 0, {100, 100, true}},
        {0, 0, 0, {0, 0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PostGameZephrokHighscorePopup::SharesOf(c.finalScore, c.previousBest, c.eagleScore), c.shown)
            << c.finalScore << " after " << c.previousBest << " of " << c.eagleScore;
    }
}

TEST(BossIcon, FollowsTheBossAndTheStageOfTheFinalFight)
{
    struct Case {
        std::string_view level;
        int stage;
        std::string_view icon;
    };
    // In the second part of the final fight the stage decides as well: stage 1 shows the drone,
    // stage 3 the machine.
    const Case cases[] = {
        {"LevelBossTheme4", 1, "fatPig"},
        {"level_FinalBossPart1", 1, "beakImpactDrone"},
        {"level_FinalBossPart2", 1, "beakImpactDrone"},
        {"level_FinalBossPart2", 3, "wormholeMachine"},
        {"LevelBossTheme1", 1, ""},
        {"Levels/BrambleMeadow/Level1", 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreFields::BossIconFor(c.level, c.stage), c.icon) << c.level << " " << c.stage;
    }
}

using HudRulesTest = LevelTest;

TEST_F(HudRulesTest, ThePigPufferStaysGreyOnceTheLevelHasEnded)
{
    Start();
    const Ref<PowerupButton> puffer = PopupHost::Get<PowerupButtons>()->GetButtonByType(PowerupId::PigPuffer);
    ASSERT_TRUE(puffer);
    Play("wait 0.2");
    // Without this the last check would prove nothing, as a button that was grey from the start
    // would pass too.
    ASSERT_TRUE(puffer->IsInteractable()) << "a pig to inflate stands in the level";

    PopupHost::Get<PowerupButtons>()->LevelEnded();
    // The pig that made the button usable is still a reason to enable it, so the wait gives later
    // updates the chance to do so wrongly.
    Play("wait 0.5");
    EXPECT_FALSE(puffer->IsInteractable());
}

TEST_F(HudRulesTest, OverlappingPowerupIntrosEachStartTheirOwnPowerupOnce)
{
    Start();
    const Ref<PowerupEffectDisplayer> intro = PowerupEffectDisplayer::Instance();
    int first = 0;
    int second = 0;
    intro->BeginPowerupEffect([&first] { ++first; });
    Play("wait 1");
    // Begins 1 s into the first intro. That must neither swallow the first callback nor replace it
    // with the second.
    intro->BeginPowerupEffect([&second] { ++second; });
    Play("wait 1");
    // Two seconds after the first start and one after the second, only the first has run its
    // callback.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Play("wait 3");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Now 5 s after the first start and 4 s after the second. The end of the first intro must not
    // have switched off the camera that the second still needs; half a second later it has to be
    // off. If there is no particle camera, this part is skipped.
    if (const Ref<Camera> camera = intro->ParticleCamera()) {
        EXPECT_TRUE(camera->Enabled()) << "the second intro's particles are still in sight";
        Play("wait 0.5");
        EXPECT_FALSE(camera->Enabled());
    }
}

TEST_F(HudRulesTest, TheEagleCooldownClosesByItselfAndSaysSoOnce)
{
    Start();
    int closes = 0;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    GameEvents::Zephrok::CooldownPopupClosed.Add(listener, [&closes] { ++closes; });
    Controller().Options()->AvailableEagle = EagleType::Zephrok;
    ZephrokController::Instance()->ActivateCooldown(EagleType::Zephrok);
    const Ref<ZephrokCooldownPopup> cooldown = PopupHost::Show<ZephrokCooldownPopup>();
    ASSERT_TRUE(PopupHost::IsOpen<ZephrokCooldownPopup>());
    // Moves the end to 1 s from now, so the popup is seen open at 0.5 s and has to close without
    // input soon after.
    cooldown->CooldownEnd = WallClock::UtcNow().AddSeconds(1);
    Play("wait 0.5");
    EXPECT_TRUE(PopupHost::IsOpen<ZephrokCooldownPopup>());
    EXPECT_EQ(closes, 0);
    // The last second is there to catch a second closing event.
    Play("wait 1\nwait closed ZephrokCooldownPopup\nwait 1");
    EXPECT_EQ(closes, 1);
    // The event outlives this function but the counter does not, and the listener's callback
    // refers to it.
    GameEvents::Zephrok::CooldownPopupClosed.RemoveAll(listener);
}

TEST_F(HudRulesTest, AnAimingHintNeverShadesTheLevelAndGoesAtTheFirstClose)
{
    Start();
    // The parameter carries no data; it only tells the lambda which popup class to use, so both
    // hints go through identical steps.
    const auto showAndCloseTwice = [this]<class Hint>(std::type_identity<Hint>) {
        const Ref<Hint> hint = PopupHost::Show<Hint>();
        // Its own close skips the host's, which would lift a shade.
        EXPECT_FALSE(hint->IsBlocking());
        Play("wait 0.7");
        hint->Close();
        Play("wait 0.2");
        // Comes 0.2 s after the first close, while the hint may still be on its way out. It must
        // not keep the hint open or disturb the host.
        hint->Close();
        Play("wait 0.5");
        EXPECT_FALSE(PopupHost::IsOpen<Hint>());
        EXPECT_FALSE(PopupHost::Blocking());
    };
    showAndCloseTwice(std::type_identity<HammerPowerupPopup>());
    showAndCloseTwice(std::type_identity<SkarraPopup>());
}

// Presses that land while a menu or panel is still moving: afterwards the level runs at its own pace, nothing shades
// it, and the slingshot has the controller again.
TEST_F(HudRulesTest, PressesDuringAnimationsLeaveNoShadeStoppedTimeOrLostFocus)
{
    // A click leaves the mouse where it was, so a second press lands on whatever is there now.
    const std::string_view sequences[] = {
        "click PauseButtonPopup/Pause\nkey Escape\nkey Escape\n",
        "click PauseButtonPopup/Pause\nmouse Left\nwait 0.05\nmouse Left\nkey Escape\n",
        "pad Start\nwait 0.1\npad East\npad Start\nwait 0.1\npad East\n",
        "click PowerupButtons/Toggle\nmouse Left\nwait 0.2\nmouse Left\n",
        "click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Resume\nkey Escape\nwait 0.1\nkey "
        "Escape\n",
        "click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nmouse Left\nwait 3\nwait ready\n",
    };
    for (const std::string_view presses : sequences) {
        SCOPED_TRACE(presses);
        // Each sequence gets a fresh level, so a leftover from one cannot spoil or hide the result
        // of the next.
        Reset();
        Start();
        Play("wait 0.5\n");
        // The wait is appended as a script line of its own, which is why each sequence has to end
        // with a line break.
        Play(std::string(presses) + "wait 1.5");
        // Depending on where the presses landed, the menu may rightly be open at this point. Time
        // must then stand still and the focus be on Resume, and Escape must close it. From here
        // on, both outcomes have to meet the same conditions.
        if (MenuStateController::IsGameMenuVisible()) {
            EXPECT_EQ(Time::TimeScale(), 0.0f);
            Play("expect focus == Resume\nkey Escape\nwait 1");
        }
        EXPECT_FALSE(MenuStateController::IsGameMenuVisible());
        EXPECT_FALSE(PopupHost::Blocking());
        EXPECT_FALSE(PowerupButtons::PanelVisible());
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_EQ(InputManager::Instance()->LastActiveMap(), JoyStickMap::Gameplay);
        // One full pause and return with the controller shows that the focus and the pad still
        // work after the presses.
        Play("pad Start\nwait popup PauseMenu\nexpect focus == Resume\npad East\nwait closed PauseMenu");
        EXPECT_EQ(Time::TimeScale(), 1.0f);
    }
}

TEST_F(HudRulesTest, TheSkipRingSkipsOnceHoweverLongTheButtonIsHeld)
{
    Start();
    // Each input is held for 3 s, well beyond the first skip, so a ring that filled again would
    // count twice.
    for (const std::string_view hold : {"key Space 3", "pad South 3", "mouse Left 3"}) {
        int skips = 0;
        PopupHost::Show<SkipIndicatorPopup>(std::function<void()>([&skips] { ++skips; }));
        Play(fmt::format("wait 0.2\n{}\nwait 0.5", hold));
        EXPECT_EQ(skips, 1) << hold;
        // The callback refers to this round's counter, so the popup has to be gone before the next
        // round begins.
        EXPECT_FALSE(PopupHost::IsOpen<SkipIndicatorPopup>()) << hold;
    }
}

TEST(CoinCounter, CountsCoinsThatFlewInOnceWhenTheBalanceCatchesUp)
{
    Driver driver;
    driver.Run("login\nscene MainMenuScene\nwait 2");
    const Ref<CoinsView> counter = CoinsView::Instance();
    ASSERT_TRUE(counter);
    const auto shown = [] {
        std::string text = GameObject::Find("Coins_Amount_Text")->GetComponent<TextLabel>()->Text();
        // std::stoi stops at the first character that is not a digit, so "1,240" would be read as
        // 1.
        std::erase(text, ',');
        return std::stoi(text);
    };
    ServerResponse::Inventory::Item& coins = *Inventory::Instance()->FindItem(Constants::Inventory::VirtualCurrency);
    // Read before any coins are added; the checks below compare with this number.
    const int balance = coins.Quantity();

    // A count above zero tells the view that coins are in flight, and it then holds back its own
    // refresh. Each increment needs its decrement, or the shown amount would stay behind.
    ++counter->AnimationControllersActive;
    counter->AddToShownAmount(40);
    EXPECT_EQ(shown(), balance + 40);
    // The balance now catches up with what is already shown. With 100 coins to start, the view
    // says 140 before and after; counting the same 40 again would make it 180.
    coins.GainedQuantity += 40;
    Inventory::Instance()->OnInventoryUpdate.Raise();
    driver.Run("wait 0.2");
    EXPECT_EQ(shown(), balance + 40) << "the refresh waits for the flight";
    --counter->AnimationControllersActive;
    // With the flight over, the refresh may run, and it has to arrive at the same amount.
    driver.Run("wait 0.2");
    EXPECT_EQ(shown(), balance + 40);
}

TEST(PowerupPanel, ShownOutsideALevelGreysNothingAndSkipsMissingButtons)
{
    Driver driver;
    driver.Run("login\nscene MainMenuScene\nwait 2");
    const Ref<PowerupButtons> panel = PopupHost::Show<PowerupButtons>(PowerupButtonsContent{.Forced = true});
    driver.Run("wait 0.5");
    ASSERT_TRUE(PopupHost::IsOpen<PowerupButtons>());
    // Outside a level there is no pig or bird to judge by, so even the puffer, which a level can
    // grey out, stays usable.
    for (const PowerupId powerup : {PowerupId::SuperSeed, PowerupId::Vedoroz, PowerupId::PigPuffer}) {
        EXPECT_TRUE(panel->GetButtonByType(powerup)->IsInteractable()) << static_cast<int>(powerup);
    }

    // The unused powerups have no button in the panel. These calls have to pass over them and
    // still deal with Hammer, which stands in the same list; getting through without a crash is
    // the check.
    panel->BirdLaunched({PowerupId::Unused1, PowerupId::Hammer}, false);
    panel->NewBirdSet();
    panel->AutoactivatePowerup(PowerupId::Unused2, false);
    panel->PlayPowerupsPurchasedEffects(PowerupId::Unused2);
    panel->OnToggleButtonClicked();
    driver.Run("wait 0.5");
    // The panel still opens after those calls, and its buttons are as usable as before.
    EXPECT_TRUE(PowerupButtons::PanelVisible());
    EXPECT_TRUE(panel->GetButtonByType(PowerupId::SuperSeed)->IsInteractable());
}

} // namespace

} // namespace tarnwick
