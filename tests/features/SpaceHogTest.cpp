#include "features/carnival/SpaceHogBirdieAnimationController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/SpaceHogLevelButtonSpawner.h"
#include "features/carnival/SpaceHogSpeechBubble.h"
#include "hud/results/PostGameCompleteSpaceHogPopup.h"
#include "menus/lobbies/SpaceHogButtons.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "model/level/LevelSerialization.h"
#include "model/play/LevelTest.h"
#include "platform/content/Resources.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/records/LevelSubmission.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

namespace {

using Animations = SpaceHogBirdieAnimationController::Animations;
using Zap = SpaceHogController::ZapModeState;
using RewardState = SpaceHogRewardButton::State;

} // namespace

TEST(SpaceHogTrackTest, LabelsSlidersAndTheRocketsMeasure)
{
    for (const auto& [points, label] : std::vector<std::pair<int, std::string>>{
             {1234567, "1.23M"}, {4500000, "4.50M"}, {5000000, "5.00M"}, {7500000, "7.50M"}, {9000000, "9.00M"}}) {
        EXPECT_EQ(SpaceHogLevelButtonSpawner::RoundToMillions(points), label);
    }
    // 6 000 000 earned of a track of 10 000 000: the second stretch runs from 5 000 000 to 7 500 000.
    EXPECT_FLOAT_EQ(SpaceHogLevelButtonSpawner::SliderValue(6e6f, 5e6f, 7.5e6f), 0.6f);
    EXPECT_FLOAT_EQ(SpaceHogLevelButtonSpawner::SliderValue(6e6f, 0.0f, 5e6f), 0.0f);
    EXPECT_FLOAT_EQ(SpaceHogLevelButtonSpawner::SliderValue(6e6f, 7.5e6f, 9e6f), 1.0f);
    EXPECT_EQ(PostGameCompleteSpaceHogPopup::MaxScore(0, 30000), 60000);
    EXPECT_EQ(PostGameCompleteSpaceHogPopup::MaxScore(45000, 30000), 45000);
}

TEST(SpaceHogBirdieTest, AZapTakesTheGunOutAndFiresOnceALevelIsChosen)
{
    // Pressed while ready: the button goes back, the gun comes out and idles until a level is chosen.
    bool pending = false;
    Animations next = SpaceHogBirdieAnimationController::NextOnZapState(Zap::WaitingForLevelSelection,
        SpaceHogBirdieAnimationController::NextAfter(Animations::ButtonIdle, false, 0), pending);
    EXPECT_EQ(next, Animations::ButtonGoesBack);
    next = SpaceHogBirdieAnimationController::NextAfter(next, pending, 0);
    EXPECT_EQ(next, Animations::GunAppears);
    next = SpaceHogBirdieAnimationController::NextAfter(next, pending, 0);
    EXPECT_EQ(next, Animations::GunIdle);
    EXPECT_EQ(
        SpaceHogBirdieAnimationController::NextOnZapState(Zap::ActiveForLevel, next, pending), Animations::GunBlasts);
    EXPECT_FALSE(pending);
    EXPECT_EQ(SpaceHogBirdieAnimationController::NextAfter(Animations::GunBlasts, false, 0), Animations::GunHides);
    EXPECT_EQ(SpaceHogBirdieAnimationController::NextAfter(Animations::GunHides, false, 1), Animations::SpaceIdleNoGun);

    // A level chosen before the gun is out: the shot waits for it and follows it at once.
    pending = false;
    EXPECT_EQ(SpaceHogBirdieAnimationController::NextOnZapState(Zap::ActiveForLevel, Animations::GunAppears, pending),
        Animations::GunAppears);
    EXPECT_TRUE(pending);
    EXPECT_EQ(SpaceHogBirdieAnimationController::NextAfter(Animations::GunAppears, pending, 0), Animations::GunBlasts);
    EXPECT_THROW(SpaceHogBirdieAnimationController::NextOnZapState(static_cast<Zap>(7), Animations::GunIdle, pending),
        std::out_of_range);
}

class SpaceHogBoothTest : public LevelTest {
protected:
    void OpenBooth(const std::string& before = "")
    {
        Play("login\nprogress 1 15 3\n" + before);
        SpaceHogController::Instance()->Synchronize(nullptr, 0);
        Play("scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\nclick CarnivalIntroductionPopup/Ok\nwait "
             "0.5");
        Play("click DailyChallengeLobbyPopup/SpaceHog\nwait popup SpaceHogPopup\nwait 1");
    }

    /// What the hog scores of the week's levels add up to: the whole of the reward track.
    static int WeeksHogScores()
    {
        int whole = 0;
        for (const auto& [key, level] : SpaceHogController::Instance()->GetCurrentLevels()) {
            whole += LevelSerialization::LoadLevelRaw(Resources::LoadText(level.LevelPath).value()).ScoreHog();
        }
        return whole;
    }

    /// Saves a score for each of the week's first levels.
    static void Score(const std::vector<int>& points, Driver& driver)
    {
        const Ref<SpaceHogController> spaceHog = SpaceHogController::Instance();
        int number = 1;
        for (const auto& [key, level] : spaceHog->GetCurrentLevels()) {
            if (number > std::ssize(points)) {
                break;
            }
            TournamentNetworkHandler::Instance()->SubmitScoreForTournament(spaceHog->CurrentChallengeId(), 3, 0,
                points[static_cast<std::size_t>(number - 1)], false, {}, key.substr(0, key.find('.')), number,
                ScoreType::Normal);
            driver.WaitUntil("the score to be saved", &TournamentNetworkHandler::IsSubmissionComplete);
            ++number;
        }
    }

    static Ref<SpaceHogRewardButton> Reward(int id)
    {
        for (const Ref<SpaceHogRewardButton>& button : GameObject::FindObjectsOfType<SpaceHogRewardButton>()) {
            if (button->RewardId() == id) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(SpaceHogBoothTest, AFirstVisitTeachesTheZapAndTheZappedLevelScoresDouble)
{
    OpenBooth("unsee SpaceHog");
    const Ref<SpaceHogController> spaceHog = SpaceHogController::Instance();
    ASSERT_TRUE(GameObject::FindObjectOfType<SpaceHogSpeechBubble>()->InTutorial());
    Play("click BubbleNext\nwait 0.6\nclick BubbleNext\nwait 0.6\nclick BubbleNext\nwait 2");
    // The birdie has brought out its button; the lessons wait for the player to press it.
    Play("click Zap\nwait 3");
    EXPECT_EQ(spaceHog->ZapMode(), Zap::WaitingForLevelSelection);
    Play("click SpaceHogPopup/Level2\nwait 3");
    EXPECT_EQ(spaceHog->ZapMode(), Zap::ActiveForLevel);
    EXPECT_TRUE(spaceHog->IsZapModeActive(2));
    EXPECT_TRUE(SpaceHogController::IsTutorialShown());
    // Pressing the chosen level again, once the birdie has had its say, starts it with the doubled score.
    Play("click BubbleNext\nwait 0.6\nclick BubbleNext\nwait 0.6");
    EXPECT_FALSE(GameObject::FindObjectOfType<SpaceHogSpeechBubble>()->InTutorial());
    Play("click SpaceHogPopup/Level2\nwait scene GameScene\nwait ready\nexpect scoreMultiplier == 2");
    // Its own result screen, whose next button goes on to the week's next level, unzapped.
    Play("shots tests/plays/SpaceHog/CraterHop.play\nwait popup PostGameCompleteSpaceHogPopup\nwait 4");
    Play("click PostGameCompleteSpaceHogPopup/Next\nwait scene GameScene\nwait ready\nexpect level == "
         "SolarSwine\nexpect scoreMultiplier == 1");
}

TEST_F(SpaceHogBoothTest, RewardsUnlockOnceARunAndPayOnlyWhenTheClaimIsAccepted)
{
    // Four fifths of what the week's hog scores add up to reach the first reward and the second, not the third.
    Play("login\nprogress 1 15 3");
    const int whole = WeeksHogScores();
    const int earned = whole / 5 * 4;
    Score({earned / 2, earned - earned / 2}, *m_driver);
    OpenBooth();
    ASSERT_EQ(SpaceHogController::Instance()->GetCurrentChallengeEarnedPoints(), earned);
    // Each plays its unlock while input is held, and only then can be claimed.
    EXPECT_EQ(Reward(0)->RewardState(), RewardState::Locked);
    Play("wait 4");
    EXPECT_EQ(Reward(0)->RewardState(), RewardState::Claimable);
    EXPECT_EQ(Reward(1)->RewardState(), RewardState::Claimable);
    EXPECT_EQ(Reward(2)->RewardState(), RewardState::Locked);

    // A claim that the server refuses leaves the reward to claim: here another device has claimed it meanwhile.
    const int coins = Inventory::Instance()->GetItemAmount("VirtualCurrency");
    NetworkProvider::ConnectionMethods().AddSpaceHogReward(
        {SpaceHogController::Instance()->CurrentChallengeId(), 0, "VirtualCurrency", 200}, [](const auto&) {},
        [](const ManagedError::ErrorData&) { FAIL() << "the first claim is refused"; });
    {
        const Log::Capture log;
        Play("wait 0.5\nclick SpaceHogPopup/Stretch1/Reward\nwait 1\nwait popup MessageDialogPopup");
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Attempting to reclaim Space Hog reward second time"));
    }
    EXPECT_EQ(Reward(0)->RewardState(), RewardState::Claimable);
    EXPECT_FALSE(SpaceHogController::Instance()->IsRewardClaimed(SpaceHogController::RewardId::First));
    Play("click MessageDialogPopup/Right\nwait 0.5");
    // The second reward pays at once.
    Play("click SpaceHogPopup/Stretch2/Reward\nwait 3");
    EXPECT_EQ(Reward(1)->RewardState(), RewardState::Claimed);
    EXPECT_EQ(Inventory::Instance()->GetItemAmount("VirtualCurrency"), coins + 200);
    Play("expect tickets == 4");

    // Back again in the same run: no second unlock, the second reward is claimable at once.
    Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 1\nclick "
         "DailyChallengeLobbyPopup/SpaceHog\nwait popup SpaceHogPopup\nwait 1.5");
    EXPECT_EQ(Reward(1)->RewardState(), RewardState::Claimed);
    EXPECT_EQ(Reward(0)->RewardState(), RewardState::Claimable);
}

TEST_F(SpaceHogBoothTest, TheLastLevelPlayedIsHighlightedOnlyWhenTheWeekHasIt)
{
    const auto selected = [] {
        const Ref<GameObject> object = EventSystemManager::CurrentSelectedSceneObject();
        return object ? object->ObjectName() : std::string("nothing");
    };
    const auto reopen = [this](int lastLevelPlayed) {
        GameController::SetLastPlayedLevelNumber(lastLevelPlayed);
        Play("click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 0.5\nclick "
             "DailyChallengeLobbyPopup/SpaceHog\nwait popup SpaceHogPopup\nwait 1");
    };
    OpenBooth();
    // The number is shared with every list of levels: 40 lies beyond this week's.
    reopen(40);
    EXPECT_EQ(selected(), "Level1");
    reopen(3);
    EXPECT_EQ(selected(), "Level3");
}

} // namespace tarnwick
