/*
 * Opens the magician's booth on a chosen amount of progress and checks what its map, rewards,
 * costume and speech bubble make of it. The booth tests write the progress, open the booth by
 * script, press its buttons and then read the controller or the views. Claims change the
 * controller's state for a set, which the next press builds on, so their order matters. The last
 * two tests need no game and call static functions with plain values.
 */
#include "features/carnival/VudiriRidozBirdieAnimationController.h"
#include "features/carnival/VudiriRidozLevelButtonSpawner.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/carnival/VudiriRidozSpeechBubble.h"
#include "menus/lobbies/VudiriRidozButtons.h"
#include "model/play/LevelTest.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

class VudiriRidozTest : public LevelTest {
protected:
    /// Opens the VudiriRidoz booth with the first levels won.
    void OpenMapWith(const std::string& progress)
    {
        // The caller's text completes the command: "5 3" wins five levels with three stars each.
        // The controller is synchronised after that and before the lobby opens, so the booth is
        // built on the new progress.
        Play("login\nprogress 1 15 3\nprogress 23 " + progress);
        VudiriRidozRewardsController::Instance()->Synchronize(nullptr, 0);
        Play("scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\nclick CarnivalIntroductionPopup/Ok\nwait "
             "0.5");
        Play("click DailyChallengeLobbyPopup/VudiriRidoz\nwait popup VudiriRidozPopup\nwait 1");
    }

    /// Presses the set's reward button, as a click does, wherever the map is scrolled to.
    void Claim(int set)
    {
        const Ref<VudiriRidozLevelButtonSpawner> map = VudiriRidozLevelButtonSpawner::Instance();
        map->OnRewardButtonClicked(map->RewardButtons().at(static_cast<std::size_t>(set - 1)));
        Play("wait 0.5");
    }
};

TEST_F(VudiriRidozTest, TheGoalsOfAThreeStarredSetAreClaimedOneByOne)
{
    OpenMapWith("5 3");
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    // Three stars on all five levels reach three goals, and each press claims just one, so the
    // state climbs from 1 to 3.
    for (int goal = 1; goal <= 3; ++goal) {
        Claim(1);
        EXPECT_EQ(sets->GetLevelSetState(1).state, goal);
    }
    // The next press tells of the next goal, and claims nothing.
    Claim(1);
    EXPECT_EQ(sets->GetLevelSetState(1).state, 3);
    // The claims pay 5, 6 and 7 tickets; the controller's sum and the player's tickets must both
    // come to 18.
    EXPECT_EQ(sets->TicketsGained(), 5 + 6 + 7);
    Play("expect tickets == 18");
    // Level 6 opens with level 5 beaten, and level 7 waits for it.
    const auto locked = [](int level) {
        // Five levels make a set: level 6 becomes set index 1, place 0, and level 7 set index 1,
        // place 1.
        return VudiriRidozLevelButtonSpawner::Instance()
            ->GetLevelButton((level - 1) / 5, (level - 1) % 5)
            ->GetComponent<VudiriRidozLevelButtonView>()
            ->Locked();
    };
    EXPECT_FALSE(locked(6));
    EXPECT_TRUE(locked(7));
}

TEST_F(VudiriRidozTest, EveryGoalClaimedUnlocksTheMagiciansCostume)
{
    OpenMapWith("30 3 destruction");
    // Six sets of five goals make 30 claims, which bring the costume to 100 percent. That alone
    // does not hand it over: its own button still has to be pressed.
    for (int set = 1; set <= 6; ++set) {
        for (int goal = 1; goal <= 5; ++goal) {
            Claim(set);
        }
    }
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    EXPECT_EQ(sets->RoskUnlockPercentage(), 100);
    EXPECT_FALSE(VudiriRidozRewardsController::RoskClaimed());
    Play("click VudiriRidozPopup/Rosk/Claim\nwait 4");
    EXPECT_TRUE(VudiriRidozRewardsController::RoskClaimed());
}

TEST_F(VudiriRidozTest, ANewPlayerMeetsTheMagicianOnce)
{
    OpenMapWith("0 3");
    // Looked up anew at each call, because the booth is left and opened again before the last
    // check.
    const auto bubble = [] { return GameObject::FindObjectOfType<VudiriRidozSpeechBubble>(); };
    ASSERT_TRUE(bubble()->IsVisible());
    Play("click VudiriRidozPopup/Next\nwait 0.6\nclick VudiriRidozPopup/Next\nwait 0.6\nclick "
         "VudiriRidozPopup/Next\nwait 0.6");
    EXPECT_FALSE(bubble()->IsVisible());
    Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nclick "
         "DailyChallengeLobbyPopup/VudiriRidoz\nwait popup VudiriRidozPopup\nwait 1");
    EXPECT_FALSE(bubble()->IsVisible());
}

TEST_F(VudiriRidozTest, AGoalNewlyReachedUnlocksItsRewardOnceWhileInputWaits)
{
    OpenMapWith("5 3");
    // The lock shakes off behind a blocker, and the reward can then be claimed.
    EXPECT_TRUE(PopupHost::IsOpen<FullscreenInputBlockerPopup>());
    Play("wait 3");
    EXPECT_FALSE(PopupHost::IsOpen<FullscreenInputBlockerPopup>());
    EXPECT_EQ(VudiriRidozRewardsController::Instance()->GetRewardButtonAnimState(1, 1), 2);
    // The next visit shows it unlocked at once.
    Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nclick "
         "DailyChallengeLobbyPopup/VudiriRidoz\nwait popup VudiriRidozPopup\nwait 1");
    // On the first visit the blocker was still open after the same one-second wait, so its absence
    // here means that no unlock is playing.
    EXPECT_FALSE(PopupHost::IsOpen<FullscreenInputBlockerPopup>());
}

TEST(VudiriRidozHostTest, TheMagicianDrawsNeitherItsLastNorAnExcludedAnimation)
{
    const std::vector<std::string> animations{"A", "B", "C"};
    using Host = VudiriRidozBirdieAnimationController;
    // The result holds indexes into the list, and the list's last entry is left out even when
    // nothing excludes it: without "A" only index 1 remains, and a list of one gives nothing.
    EXPECT_EQ(Host::DrawableAnimations(animations, {"C"}), (std::vector<int>{0, 1}));
    EXPECT_EQ(Host::DrawableAnimations(animations, {"A"}), std::vector<int>{1});
    // Nothing left: the magician stands still, and the checker refuses such a list.
    EXPECT_TRUE(Host::DrawableAnimations(animations, {"A", "B"}).empty());
    EXPECT_TRUE(Host::DrawableAnimations({"A"}, {}).empty());
}

TEST(VudiriRidozMapTest, TheLastPlayedLevelIsFocusedOnlyWhenTheMapHasIt)
{
    // Level numbers start at 1 and indexes at 0, so 7 gives 6. Numbers beyond the map, such as 45,
    // and 0 itself fall back to the first level.
    EXPECT_EQ(VudiriRidozLevelButtonSpawner::FocusedLevelIndex(7, 30), 6);
    EXPECT_EQ(VudiriRidozLevelButtonSpawner::FocusedLevelIndex(45, 30), 0);
    EXPECT_EQ(VudiriRidozLevelButtonSpawner::FocusedLevelIndex(0, 30), 0);
}

} // namespace tarnwick
