/*
 * Drives a whole level through text scripts and checks what the screens around it show: the score
 * panel, the end countdown, the pause menu, the power-ups, the results and the loss. A test starts
 * a level, plays shots and clicks with Play, then reads the live objects, the model or the global
 * time scale. Many tests depend on the same stretch of play, in which the last shot or a win
 * brings up OutOfVudidOfferPopup and a countdown runs before the result popup. Waits are therefore
 * part of what is checked: a shorter one can look before a change, a longer one after the end. Two
 * plain tests at the top check pure calculations without a level.
 */
#include "cloud/profiles/PlayerProfile.h"
#include "framework/shell/GameEvents.h"
#include "hud/currency/CurrencyViews.h"
#include "hud/leaderboard/LeaderboardPopup.h"
#include "hud/menu/MenuStateController.h"
#include "hud/powerups/PowerupButton.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/results/PostGameCompletePopup.h"
#include "hud/results/PostGameCompleteViews.h"
#include "hud/score/ScoreFields.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/blocks/BlockObject.h"
#include "model/play/LevelTest.h"
#include "model/rules/Score.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/Languages.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"
#include "vudid/slingshot/SlingshotBase.h"
#include "world/cages/CageMechanic.h"

namespace tarnwick {

namespace {

// Adds the shortcuts shared by the tests below. The level itself, its model and the script driver
// come from LevelTest, and a test that needs a second run calls Reset and Start again.
class LevelScreensTest : public LevelTest {
protected:
    // Loses the level by using up its birds: the standard level has three, so three misses leave
    // none. It returns as soon as the offer is up, with the end countdown still ahead, so callers
    // can step into that countdown.
    void RunOutOfBirds()
    {
        for (int bird = 0; bird < 3; ++bird) {
            Play(Miss);
        }
        Play("wait popup OutOfVudidOfferPopup");
    }

    // The path has to name an object that exists and carries a TextLabel, as both results are used
    // without a check. Wait for the screen to be there before calling this.
    static std::string TextOf(std::string_view path)
    {
        return GameObject::Find(path)->GetComponent<TextLabel>()->Text();
    }
    // Reads aiming from the input side: the gameplay map is the last active one only when no menu
    // has taken over the input. Tests use it to show that a closed popup gave the controls back.
    static bool IsAiming() { return InputManager::Instance()->LastActiveMap() == JoyStickMap::Gameplay; }
};

TEST(StarBar, IsHalfFullAtSilverAndFullAtGold)
{
    // The bar has two halves, one for each gap between the three limits. With limits 5000, 15000
    // and 25000, a score of 10000 is halfway through the first gap, so it fills half of the first
    // half, 0.25. Scores below the first limit give 0 and scores above the last stay at 1.
    EXPECT_EQ(ScoreFields::StarBarFill(4000, 5000, 15000, 25000), 0.0f);
    EXPECT_EQ(ScoreFields::StarBarFill(10000, 5000, 15000, 25000), 0.25f);
    EXPECT_EQ(ScoreFields::StarBarFill(15000, 5000, 15000, 25000), 0.5f);
    EXPECT_EQ(ScoreFields::StarBarFill(99000, 5000, 15000, 25000), 1.0f);
    // Three equal limits leave gaps of zero width. A score that reaches them has to give a full
    // bar, not the result of a division by zero.
    EXPECT_EQ(ScoreFields::StarBarFill(5000, 5000, 5000, 5000), 1.0f);
}

TEST(Rewards, AreCountedAndSplitIntoIcons)
{
    // The second number is what was reached before, so only an improvement pays: going from 1 to 3
    // gives 10, and 2 after 3 gives nothing. A golden egg pays its 6 for the first success alone,
    // whatever is added later.
    EXPECT_EQ(PostGameCompleteDefault::CoinsReceived(3, 1), 10);
    EXPECT_EQ(PostGameCompleteDefault::CoinsReceived(2, 3), 0);
    EXPECT_EQ(PostGameCompleteGoldenEgg::CoinsReceived(3, 0), 6);
    EXPECT_EQ(PostGameCompleteGoldenEgg::CoinsReceived(3, 1), 0);

    EXPECT_EQ(CoinsView::SplitIntoIcons(40, 0), std::vector{40});
    EXPECT_TRUE(CoinsView::SplitIntoIcons(0, 0).empty());
    EXPECT_TRUE(CoinsView::SplitIntoIcons(7, 10).empty());
    const std::vector<int> many = CoinsView::SplitIntoIcons(1000, 0);
    // Large sums are spread over many icons and the last one carries the remainder. The expected
    // values fit 82 icons of 12, which make 984, and a last one of 16, which brings the sum to
    // 1000.
    EXPECT_EQ(many.size(), 83u);
    EXPECT_EQ(many.back(), 16);

    EXPECT_EQ(PowerupButton::FormatAmount(999), "999");
    // Amounts are cut, not rounded: rounding 999999 to thousands would give 1000K, a text that
    // belongs to the next unit.
    EXPECT_EQ(PowerupButton::FormatAmount(999999), "999K");
    EXPECT_EQ(PowerupButton::FormatAmount(1000000), "1M");
}

TEST_F(LevelScreensTest, AWinFlipsThePanelEndsByItselfAndShowsTheScore)
{
    Start();
    EXPECT_EQ(TextOf("Goals/Track/Count"), "0/1");
    Play(Hit);
    // The offer popup comes up after a win too, because the level still has birds. The extra wait
    // gives the panel time to flip from the goals to the score counter.
    Play("wait popup OutOfVudidOfferPopup\nwait 1");
    EXPECT_EQ(ScoreFields::Current()->GetPanelState(), ScoreFields::PanelState::ScoreCounter);
    Play("wait popup PostGameCompletePopup\nwait 6\nexpect focus == Next");
    std::string shown = TextOf("Card/Points");
    // The card groups its digits with commas, while to_string writes none, so they have to go
    // before the texts can be compared.
    std::erase(shown, ',');
    EXPECT_EQ(shown, std::to_string(Model().CurrentScore()));
}

// The bird in the slingshot is the win's bonus: pulling it, or any press, neither shoots it nor holds the end back.
TEST_F(LevelScreensTest, AWonLevelTakesNoShotDuringItsCountdownAndEndsByItselfWithEveryBirdLeft)
{
    // The presses come once as soon as the level is ready and once 1.5 later, well inside the
    // countdown. Each pass needs a new level, since the previous one has run to its end.
    for (const std::string_view pressFrom : {"", "wait 1.5\n"}) {
        Reset();
        Start();
        Play(Hit);
        Play("wait popup OutOfVudidOfferPopup\nwait ready");
        const Vec2 anchor = Model().Slingshot()->SlingAnchorPosition();
        int grabs = 0;
        // The handler counts into a local of this pass. A grab would raise the event even if no
        // shot followed, so the count catches a pull that the bird count alone would miss.
        GameEvents::GamePlay::SlingshotAiming.Add(Model().Slingshot(), [&grabs] { ++grabs; });
        Play(fmt::format("{}draw {} {} {} {}\nwait 0.3\nlift\nkey Space\ntap", pressFrom, anchor.x, anchor.y,
            anchor.x - 4, anchor.y - 1));
        // Three birds less the one that hit leaves two. The same two are paid out at the end as
        // twice BirdSpare, which shows that the presses cost neither a bird nor its bonus.
        EXPECT_EQ(Model().UnusedVudidCount(), 2) << pressFrom;
        EXPECT_FALSE(Model().Slingshot()->IsAiming());
        EXPECT_EQ(grabs, 0) << "a press on the sling grabbed the bird and held the camera for a pull";
        Play("wait 7.5");
        EXPECT_TRUE(GameController::IsGameEnding()) << pressFrom;
        Play("wait finished\nexpect endReason == GoalsCompleted\nexpect birdsLeft == 2");
        EXPECT_EQ(Model().EndBonus(), 2 * Score::BirdSpare);
    }
}

// A power-up is a second chance: the slingshot shoots again, its bird's ability works, and the next end counts down.
TEST_F(LevelScreensTest, APowerUpTakenAfterAWinLetsTheSlingshotShootAndTheNextEndEndsByItself)
{
    Start();
    Play(Hit);
    Play("wait popup OutOfVudidOfferPopup\nclick PowerupButtons/Toggle\nclick PowerupButtons/KingSling\nwait 1");
    // Miss is followed directly by the next command, so its script has to end with a line break.
    // The tap comes while the bird is in flight and is meant for its ability.
    Play(fmt::format("{}wait 0.4\ntap\nwait 12", Miss));
    EXPECT_TRUE(GameController::IsGameEnding());
    Play("wait finished\nexpect endReason == GoalsCompleted");
    // One bird went on the hit and one on the shot after the power-up, so of three only one is
    // left to pay a bonus.
    EXPECT_EQ(Model().EndBonus(), Score::BirdSpare);
}

// Looking at the power-ups and closing the panel again takes none, so the won level's end counts down anew.
TEST_F(LevelScreensTest, APowerUpPanelOpenedAndClosedAfterAWinLetsTheEndRunOutByItself)
{
    Start();
    Play(Hit);
    Play("wait popup OutOfVudidOfferPopup\nwait 1\nclick PowerupButtons/Toggle\nwait 3");
    // With the panel open the wait of 3 must not end the level. The longer wait after closing it
    // lets a full new countdown run out.
    EXPECT_FALSE(GameController::IsGameEnding());
    Play("click PowerupButtons/Toggle\nwait 8");
    EXPECT_TRUE(GameController::IsGameEnding());
    Play("wait finished\nexpect endReason == GoalsCompleted");
}

// A freed bird could still turn a loss around; a won level only keeps it as a bonus, so its end runs on.
TEST_F(LevelScreensTest, ACagedBirdFreedDuringTheCountdownHoldsOnlyALostLevelsEnd)
{
    Start();
    Play(Hit);
    Play("wait popup OutOfVudidOfferPopup\nwait 1.5");
    // Raising the event by hand stands for a cage breaking open, so the level needs no cage. It
    // has to come after the offer appears and before the countdown is over, or it would have
    // nothing to hold.
    CageMechanic::OnCageUnlockedEvent.Raise();
    Play("wait 7");
    EXPECT_TRUE(GameController::IsGameEnding());

    Reset();
    Start();
    RunOutOfBirds();
    Play("wait 6");
    CageMechanic::OnCageUnlockedEvent.Raise();
    Play("wait 15");
    // Even a wait of 15 does not end the lost level once the bird is free. The player can still
    // give up with the End button, which the last step uses to reach the loss popup.
    EXPECT_FALSE(GameController::IsGameEnding());
    Play("click OutOfVudidOfferPopup/End\nwait popup PostGameFailedPopup");
}

TEST_F(LevelScreensTest, EveryScreenOfALevelFitsInEveryLanguageFromFourThirdsToUltraWide)
{
    // Plays the fit check for one screen in two shapes, 4:3 and 7:3, and in all game languages. A
    // failed check throws out of Play, and catching it here lets the other combinations run too.
    // The last size and language stay set afterwards, so the steps that follow run in them.
    const auto expectToFit = [this](std::string_view screen) {
        for (const char* size : {"1024 768", "1680 720"}) {
            for (const char* language : GameLanguages) {
                EXPECT_NO_THROW(Play(fmt::format("resize {}\nlanguage {}\nfits", size, language)))
                    << screen << " at " << size << " in " << language;
            }
        }
    };
    Start();
    expectToFit("the level");
    Play("click PauseButtonPopup/Pause\nwait popup PauseMenu");
    expectToFit("the pause menu");
    Play("key Escape\nwait closed PauseMenu");
    Play(Hit);
    Play("wait popup PostGameCompletePopup\nwait 6");
    expectToFit("the results");

    Reset();
    Start();
    RunOutOfBirds();
    expectToFit("the offer of one more bird");
    Play("click OutOfVudidOfferPopup/End\nwait popup PostGameFailedPopup\nwait 1");
    expectToFit("the loss");
}

TEST_F(LevelScreensTest, InArabicTheLossTipReadsFromItsOwlOnTheRight)
{
    Start();
    RunOutOfBirds();
    Play("click OutOfVudidOfferPopup/End\nwait popup PostGameFailedPopup\nlanguage ar\nwait 0.2");
    // Compares centres on the screen, not local positions, so the result holds however the row is
    // mirrored. The short wait after a language change lets the layout settle first.
    const auto middle
        = [](std::string_view path) { return RectTransform::Of(GameObject::Find(path))->ScreenBounds().Center().x; };
    EXPECT_GT(middle("Card/Tip/Owl"), middle("Card/Tip/Text"));
    Play("language de\nwait 0.2");
    EXPECT_LT(middle("Card/Tip/Owl"), middle("Card/Tip/Text"));
}

TEST_F(LevelScreensTest, ALeaderboardRowShowsTheDefaultPictureForAProfileWithoutOne)
{
    Start();
    LeaderboardPopup::Entries entries;
    // Covers a profile with no picture name, one whose name leads to no picture, and one with a
    // real picture. The entries keep this order, and the checks by index below rely on it.
    for (const char* avatar : {"", "Avatar_avatar_gone", "Avatar_avatar_owl"}) {
        const auto profile = std::make_shared<PlayerProfile>();
        profile->OriginalName = profile->PlayerName = fmt::format("Player {}", entries.size());
        profile->Avatar = avatar;
        entries.push_back({profile, 100});
    }
    const Ref<LeaderboardPopup> board = PopupHost::Show<LeaderboardPopup>(entries);
    std::vector<Ref<Image>> pictures = board->GetComponentsInChildren<Image>();
    // A row holds other images too, so only those on objects named Avatar are kept. Removing the
    // rest does not change the order of those that stay.
    std::erase_if(pictures, [](const Ref<Image>& image) { return image->GetGameObject()->Name() != "Avatar"; });
    ASSERT_EQ(pictures.size(), 3u);
    const Asset<Sprite> standard = AvatarsHost::GetAvatar(AvatarsHost::GetDefaultAvatarName());
    EXPECT_EQ(pictures[0]->GetSprite(), standard);
    EXPECT_EQ(pictures[1]->GetSprite(), standard);
    EXPECT_EQ(pictures[2]->GetSprite(), AvatarsHost::GetAvatar("Avatar_avatar_owl"));
    // If the owl were the default picture, the checks above could not tell a found avatar from a
    // missing one.
    EXPECT_NE(standard, AvatarsHost::GetAvatar("Avatar_avatar_owl"));
}

TEST_F(LevelScreensTest, ALossSpeedsUpAndItsCountdownStandsStillDuringAPause)
{
    Start();
    RunOutOfBirds();
    EXPECT_EQ(Time::TimeScale(), GameModelTarnwick::LevelEndSpeedup);
    // The pause sets the time scale to 0, so a wait far longer than the countdown brings the end
    // no closer. After Resume the countdown goes on and leads to the loss popup without a click,
    // and by then the speed-up has to be gone.
    Play("click PauseButtonPopup/Pause\nwait 15");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GameController::IsGameEnding());
    Play("click PauseMenu/Resume\nwait popup PostGameFailedPopup\nexpect focus == Replay");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Each replay is double-clicked; the second click lands on whatever the first one left there.
TEST_F(LevelScreensTest, AReplayFromTheSpedUpLossRunsTheNewLevelAtItsOwnPace)
{
    Start();
    RunOutOfBirds();
    EXPECT_EQ(Time::TimeScale(), GameModelTarnwick::LevelEndSpeedup);
    // The bare mouse press repeats the click at the same spot, which may by then belong to a popup
    // that is closing or to the new level. It must neither start a second replay nor leave a
    // blocking shade, and the speed of the old loss must not carry over.
    Play("click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nmouse Left\nwait 3\nwait "
         "ready\nwait 1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(PopupHost::Blocking());
    Play("wait 1");
    RunOutOfBirds();
    Play("click OutOfVudidOfferPopup/End\nmouse Left\nwait popup PostGameFailedPopup\nclick "
         "PostGameFailedPopup/Replay\nmouse Left\nwait 3\nwait ready\nwait 1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(PopupHost::Blocking());
}

TEST_F(LevelScreensTest, OpeningThePowerUpsStopsTheCountdown)
{
    Start();
    RunOutOfBirds();
    Play("click PowerupButtons/Toggle\nwait 15");
    // Opening the panel also takes back the speed-up of the loss, so the player chooses at normal
    // speed.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GameController::IsGameEnding());
    Play("click OutOfVudidOfferPopup/End\nwait popup PostGameFailedPopup");
}

TEST_F(LevelScreensTest, KeysAndControllerPauseResumeAndReachThePowerUps)
{
    // Holds the script command for each action, so that one run of checks serves both devices.
    struct Device {
        std::string pause, back, hud, right, submit;
    };
    for (const Device& device : {Device{"key Escape", "key Escape", "key Tab", "key Right", "key Enter"},
             Device{"pad Start", "pad East", "pad Up", "pad Right", "pad South"}}) {
        Reset();
        Start();
        Play("wait 1\n" + device.pause + "\nwait popup PauseMenu\nexpect focus == Resume");
        EXPECT_FALSE(IsAiming());
        Play(device.back + "\nwait closed PauseMenu");
        EXPECT_TRUE(IsAiming());
        EXPECT_EQ(Time::TimeScale(), 1.0f);

        // The hud command moves the focus from the slingshot to the buttons, landing on Pause. One
        // step right reaches Toggle, and submit opens the panel.
        Play(device.hud + "\nexpect focus == Pause\n" + device.right + "\nexpect focus == Toggle\n" + device.submit);
        EXPECT_TRUE(PowerupButtons::PanelVisible());
        Play(device.back + "\nwait 0.5");
        EXPECT_FALSE(PowerupButtons::PanelVisible());
        EXPECT_TRUE(IsAiming());
        // On the keyboard Escape stands for both pause and back. The press that closes the panel
        // must therefore be used up there and not open the pause menu as well.
        EXPECT_FALSE(MenuStateController::IsGameMenuVisible());
    }
}

TEST_F(LevelScreensTest, ThePauseMenusShopOpensAboveItAndLeavesTheLevelPausedWhenItCloses)
{
    Start();
    Play("click PauseButtonPopup/Pause\nwait popup PauseMenu");
    // The shop's own back press closes only the shop, from the keys as from a controller.
    for (const char* back : {"key Escape", "pad East", "click NewShopPopup/Close"}) {
        Play("click PauseMenu/Shop\nwait popup NewShopPopup\nexpect popups has PauseMenu\nexpect paused == true");
        Play(fmt::format("{}\nwait closed NewShopPopup\nwait 0.5", back));
        Play("expect popups has PauseMenu\nexpect paused == true");
    }
    Play("click PauseMenu/Resume\nwait closed PauseMenu\nexpect paused == false");
}

TEST_F(LevelScreensTest, HammeringOnPauseLeavesNoShadeAndNoStoppedTime)
{
    Start();
    for (int press = 0; press < 12; ++press) {
        Play("key Escape\nwait 0.05");
    }
    Play("wait 1");
    // The presses are 0.05 apart, quicker than a menu opens or closes, so it is not fixed whether
    // the menu is open at the end. If it is, one more press closes it, and both ways must lead to
    // the same clean state.
    Play(MenuStateController::IsGameMenuVisible() ? "key Escape\nwait 1" : "wait 1");
    EXPECT_FALSE(PopupHost::Blocking());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(IsAiming());
}

TEST_F(LevelScreensTest, RestartNeedsTheWholeHold)
{
    Start();
    const Ref<GameModelTarnwick> firstRun = LevelPlay::Model();
    // Two holds of 0.5 with a gap do not add up to a restart, while a single one of 0.7 is enough.
    // A restart shows as a different model object, which is why the first one is kept for
    // comparison.
    Play("wait 1\npad North 0.5\nwait 0.5\npad North 0.5\nwait 0.5");
    EXPECT_EQ(LevelPlay::Model(), firstRun);
    Play("pad North 0.7\nwait 0.5\nwait ready");
    EXPECT_NE(LevelPlay::Model(), firstRun);
}

TEST_F(LevelScreensTest, AGoldenEggsFirstStarShowsItsSixCoinsAndAReplayNone)
{
    Start();
    // Turns the standard level into a golden egg through its options. The restart inside the loop
    // makes the change count, and the first win has to come before the replay because its saved
    // result is what leaves the second without coins.
    Controller().Options()->World = EpisodeWorld::GoldenEgg;
    for (const bool isFirstWin : {true, false}) {
        Controller().RestartGame(false);
        Play("wait 3\nwait ready");
        Play(Hit);
        Play("wait popup PostGameCompletePopup\nwait 4");
        const Ref<Transform> result = PopupHost::Get<PostGameCompletePopup>()->GetTransform();
        EXPECT_EQ(result->Find("Content/Card/GoldenEgg/Coins/New")->GetGameObject()->ActiveSelf(), isFirstWin);
        // A golden egg leads to no next level.
        Play("expect focus == Menu");
    }
}

TEST_F(LevelScreensTest, AnEpisodesLevelPaysItsCoinsOnceAndNextStartsTheFollowingOne)
{
    Play("level Levels/BrambleMeadow/Level1");
    Controller().QuitGame(false, false);
    Controller().SetGameMode(GameMode::BirdIsland);
    BirdIslandController::Instance()->LoadLevelDirect(BirdIslandController::Instance()->EpisodeID(), 2, false);
    Play("wait 3\nwait ready");
    const int coinsBefore = m_driver->Report()["coins"].AsInt();
    // Wins by destroying the goal blocks directly, so the test does not depend on how a shot
    // flies. The number of goals is read once, before the first is destroyed.
    for (int pig = Model().GoalsLeft(); pig > 0; --pig) {
        const auto goal
            = std::ranges::find_if(Model().Blocks(), [](const auto& block) { return block->IsLevelGoal(); });
        Model().DestroyBlock(*goal);
    }
    Play("wait popup PostGameCompletePopup\nwait 8");
    const int coins = m_driver->Report()["coins"].AsInt();
    EXPECT_GT(coins, coinsBefore);
    // The wait before this lets the coins finish counting up, so the label has to show the same
    // total as the driver's report.
    EXPECT_EQ(TextOf("Coins_Amount_Text"), std::to_string(coins));

    // Enter is pressed twice, like an impatient player. The second press must not skip past the
    // following level.
    Play("key Down\nkey Right\nexpect focus == LeaderboardEntry\nkey Left\nexpect focus == Next\nkey Enter\nkey "
         "Enter\nwait 3\nwait ready");
    EXPECT_EQ(Controller().Options()->LevelIndex, 2);
}

} // namespace

} // namespace tarnwick
