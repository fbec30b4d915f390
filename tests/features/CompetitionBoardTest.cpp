#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/LeaderboardsRewardPopup.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/Journeys.h"
#include "support/Languages.h"
#include "support/ScreenBoxes.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

constexpr auto Pages = "LeaderboardViewPopup(Clone)/Content/Pages/Viewport/Pages/";

Ref<GameObject> Part(std::string_view page, std::string_view part)
{
    return GameObject::Find(fmt::format("{}{}/{}", Pages, page, part));
}

// No one else has played the week's episode: the board holds the player's own row alone, in the middle of the space
// above the shortcut, and no empty list is shown beneath it.
TEST(CompetitionBoardTest, APlayerAloneOnTheBoardSeesTheirRowInItsMiddleAndNoEmptyList)
{
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Driver driver({.size = size});
        driver.Run("login\nprogress 1 15 3\nprogress 2 10 3\nscene MainMenuScene\nwait 2\n"
                   "wait closed FullscreenInputBlockerPopup\nclick Competition\nwait scene LeaderboardLobbyScene\n"
                   "wait popup LeaderboardViewPopup\nwait 2");
        ASSERT_TRUE(Part("Current", "Board/Self"));
        EXPECT_FALSE(Part("Current", "Board/List"));
        const Rect own = ScreenBox(Part("Current", "Board/Self"));
        const Rect board = ScreenBox(Part("Current", "Board"));
        const Rect shortcut = ScreenBox(Part("Current", "Shortcut"));
        EXPECT_GT(own.y, shortcut.YMax());
        EXPECT_NEAR(own.Center().y, (board.YMax() + shortcut.YMax()) / 2.0f, 1.0f);
        EXPECT_EQ(driver.Errors(), 0);
    }
}

// Once others have scores, the player's row goes back to the top, above the list of ranks.
TEST(CompetitionBoardTest, WithRanksOnTheBoardThePlayersRowStandsAboveTheirList)
{
    Driver driver({.size = {1280, 720}});
    driver.Run(CompetitionRewardScript()
        + "click LeaderboardsRewardPopup/Open\nwait 3\nclick LeaderboardsRewardPopup/Claim\n"
          "wait closed LeaderboardsRewardPopup\nwait 1");
    const Ref<GameObject> list = Part("Previous", "Board/List");
    ASSERT_TRUE(list);
    ASSERT_TRUE(Part("Previous", "Board/List/Viewport/Items/Rank1"));
    EXPECT_GT(ScreenBox(Part("Previous", "Board/Self")).y, ScreenBox(list).YMax() - 1.0f);
    EXPECT_EQ(driver.Errors(), 0);
}

// In Arabic last week's prizes come out of the chest from the right, and a rank of the board stands at its row's right
// with the player's name beside it and the score to the left; back in English the row reads from the left again.
TEST(CompetitionBoardTest, InArabicThePrizesAndTheRowsOfTheBoardReadFromTheRight)
{
    Driver driver({.size = {1280, 720}});
    driver.Run(CompetitionRewardScript() + "language ar\nclick LeaderboardsRewardPopup/Open\nwait 3");
    const Ref<GameObject> items = GameObject::Find("LeaderboardsRewardPopup(Clone)/Content/Items");
    ASSERT_TRUE(items);
    ASSERT_GE(items->GetTransform()->ChildCount(), 2);
    EXPECT_GT(ScreenBox(items->GetTransform()->Child(0)->GetGameObject()).x,
        ScreenBox(items->GetTransform()->Child(1)->GetGameObject()).XMax());
    driver.Run("click LeaderboardsRewardPopup/Claim\nwait closed LeaderboardsRewardPopup\nwait 1");
    const auto middle = [](std::string_view part) {
        return ScreenBox(Part("Previous", fmt::format("Board/Self/Face/Content/{}", part))).Center().x;
    };
    EXPECT_GT(middle("Rank"), middle("Avatar"));
    EXPECT_GT(middle("Avatar"), middle("Name"));
    EXPECT_GT(middle("Name"), middle("Score"));
    EXPECT_GT(middle("Score"), middle("Reward"));
    // A name in Latin letters and the score's digits are set left to right: each keeps to the side of its neighbour.
    const auto align = [](std::string_view part) {
        return Part("Previous", fmt::format("Board/Self/Face/Content/{}", part))
            ->GetComponent<TextLabel>()
            ->Style()
            .align;
    };
    EXPECT_EQ(align("Name"), TextAlign::Right);
    EXPECT_EQ(align("Score"), TextAlign::Left);
    driver.Run("language en\nwait 0.1");
    EXPECT_EQ(align("Name"), TextAlign::Left);
    EXPECT_EQ(align("Score"), TextAlign::Right);
    EXPECT_LT(middle("Rank"), middle("Avatar"));
    EXPECT_LT(middle("Avatar"), middle("Name"));
    EXPECT_LT(middle("Name"), middle("Score"));
    EXPECT_LT(middle("Score"), middle("Reward"));
    EXPECT_EQ(driver.Errors(), 0);
}

// A claim that cannot be saved tells the player so and gives nothing: the prizes stay in the open chest, nothing flies
// off, and the chest is claimed once the save goes through.
TEST(CompetitionRewardTest, ARefusedClaimKeepsThePrizesInTheChestToClaimAgain)
{
    constexpr auto Popup = "LeaderboardsRewardPopup(Clone)/Content/";
    Driver driver({.size = {1280, 720}});
    driver.Run(CompetitionRewardScript() + "click LeaderboardsRewardPopup/Open\nwait 3");
    const int coins = driver.Report().At("coins").AsInt();
    const auto claimed = [] {
        const auto& logs = LeaderboardsController::Instance()->RewardLogs();
        return logs ? std::ssize(*logs) : 0;
    };
    const std::filesystem::path staged
        = DataFolder::Path() / "CloudKitBridge/private/Staging/leaderboardsRewardLog.new";
    std::filesystem::create_directories(staged / "obstacle");
    int claimSounds = 0;
    SoundSystem::Get().Posted.Add(AudioWrapper::Instance(), [&](const std::string& name, SoundCommand command) {
        claimSounds += name == "UI/Leaderboard/RewardChest/Claim" && command == SoundCommand::Play ? 1 : 0;
    });
    {
        const Log::Capture log;
        driver.Run("click LeaderboardsRewardPopup/Claim\nwait 3");
    }
    EXPECT_EQ(claimSounds, 0);
    EXPECT_TRUE(PopupHost::IsOpen<LeaderboardsRewardPopup>());
    ASSERT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    const Ref<GameObject> claim = GameObject::Find(fmt::format("{}Buttons/Claim", Popup));
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->ActiveInHierarchy());
    EXPECT_EQ(claim->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    const Ref<GameObject> items = GameObject::Find(fmt::format("{}Items", Popup));
    EXPECT_EQ(items->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(items->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(claimed(), 0);
    EXPECT_EQ(driver.Report().At("coins").AsInt(), coins);

    std::filesystem::remove_all(staged);
    driver.Run("click MessageDialogPopup/Left\nwait closed MessageDialogPopup\nclick LeaderboardsRewardPopup/Claim\n"
               "wait closed LeaderboardsRewardPopup\nwait 1");
    EXPECT_EQ(claimSounds, 1);
    EXPECT_EQ(claimed(), 1);
    EXPECT_GT(driver.Report().At("coins").AsInt(), coins);
    EXPECT_EQ(driver.Errors(), 0);
}

// Offline, the chest offers to try again; trying again reconnects the game, and the chest then opens as if it had
// been online all along.
TEST(CompetitionRewardTest, TryingAgainWhileOfflineReconnectsAndOpensTheChest)
{
    Driver driver({.size = {1280, 720}});
    driver.Run(CompetitionRewardScript());
    VuzController::Instance()->SetGameInOfflineMode();
    driver.Run("expect offline == true\nclick LeaderboardsRewardPopup/Open\nwait popup MessageDialogPopup");
    EXPECT_TRUE(GameObject::Find("LeaderboardsRewardPopup(Clone)/Content/Chest")->ActiveInHierarchy());
    driver.Run("click MessageDialogPopup/Left\nwait closed MessageDialogPopup\nwait 3\n"
               "expect offline == false\nexpect popups lacks MessageDialogPopup");
    EXPECT_EQ(GameObject::Find("LeaderboardsRewardPopup(Clone)/Content/Items")->GetTransform()->ChildCount() > 0, true);
    driver.Run("click LeaderboardsRewardPopup/Claim\nwait closed LeaderboardsRewardPopup\nwait 1");
    const auto& logs = LeaderboardsController::Instance()->RewardLogs();
    EXPECT_EQ(logs ? logs->size() : 0u, 1u);
    EXPECT_EQ(driver.Errors(), 0);
}

// Below the chests' bands a player is given coins for taking part, which the journeys do not reach: one player on a
// device's board always places in the first band.
TEST(CompetitionRewardTest, TheCoinsForTakingPartFitInEveryLanguageFromFourThirdsToUltraWide)
{
    constexpr std::int64_t BelowTheChests = 4;
    Driver driver({.size = {1024, 768}});
    driver.Run("login\nwait 1");
    const int week = LeaderboardsController::CompetitionsSinceStart();
    PopupHost::Show<LeaderboardsRewardPopup>(
        LeaderboardsRewardPopup::Content{LeaderboardsController::GetPreviousCompetitionId(), BelowTheChests, week});
    driver.Run("wait popup LeaderboardsRewardPopup\nwait 1");
    ASSERT_TRUE(GameObject::Find("LeaderboardsRewardPopup(Clone)/Content/Coins/Count"));
    EXPECT_FALSE(GameObject::Find("LeaderboardsRewardPopup(Clone)/Content/Chest"));
    for (const char* size : {"1024 768", "1680 720"}) {
        for (const char* language : GameLanguages) {
            EXPECT_NO_THROW(driver.Run(fmt::format("resize {}\nlanguage {}\nwait 0.1\nfits", size, language)))
                << size << " in " << language;
        }
    }
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
} // namespace tarnwick
