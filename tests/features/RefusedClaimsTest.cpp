#include "drive/Driver.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/VudiriRidozLevelButtonSpawner.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/events/EggHuntRewardPopup.h"
#include "features/events/EggHuntWeekPage.h"
#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "features/shop/HolidayCalendarRewardPopup.h"
#include "hud/results/PostGameCompleteDailyChallengePopup.h"
#include "menus/lobbies/VudiriRidozButtons.h"
#include "platform/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/TextLabel.h"
#include "support/Journeys.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// Makes the save cache refuse to write one document, as a full disk would, while it lives.
class BlockedWrites {
public:
    explicit BlockedWrites(const std::string& document)
        : m_staged(DataFolder::Path() / "CloudKitBridge/private/Staging" / (document + ".new"))
    {
        std::filesystem::create_directories(m_staged / "obstacle");
    }
    BlockedWrites(const BlockedWrites&) = delete;
    BlockedWrites& operator=(const BlockedWrites&) = delete;
    ~BlockedWrites() { std::filesystem::remove_all(m_staged); }

private:
    std::filesystem::path m_staged;
};

/// Presses `claim` while `document` cannot be saved; the refusal's own messages are expected.
void ClaimRefused(Driver& driver, const std::string& document, std::string_view claim)
{
    const BlockedWrites blocked(document);
    const Log::Capture log;
    driver.Run(fmt::format("{}\nwait 6", claim));
}

/// The error dialog that tells of a refusal is there; it is answered.
void DismissTheError(Driver& driver)
{
    ASSERT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    driver.Run("click MessageDialogPopup/Left\nwait closed MessageDialogPopup\nwait 1");
}

// A milestone's claim that cannot be saved pays nothing and says so; the reward stays to claim.
TEST(RefusedClaimsTest, AMilestoneSaysSoPaysNothingAndStaysToClaim)
{
    Driver driver;
    driver.Run(JourneyThrough("MilestoneClaim.play", "fits", ""));
    const int coins = driver.Report().At("coins").AsInt();
    ClaimRefused(driver, "milestonesRewardLog", "click BirdIslandRewardClaimPopup/Claim");
    EXPECT_FALSE(PopupHost::IsOpen<BirdIslandRewardClaimPopup>());
    EXPECT_EQ(driver.Report().At("coins").AsInt(), coins);
    DismissTheError(driver);

    driver.Run("click StarRewards/Reward1\nwait popup BirdIslandRewardClaimPopup\nwait 1\n"
               "click BirdIslandRewardClaimPopup/Claim\nwait closed BirdIslandRewardClaimPopup\nwait 3");
    EXPECT_GT(driver.Report().At("coins").AsInt(), coins);
    EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
    EXPECT_EQ(driver.Errors(), 0);
}

// A calendar day that cannot be saved keeps its hatch to open and never shows its reward.
TEST(RefusedClaimsTest, ACalendarDayShowsNoRewardAndOpensAgain)
{
    Driver driver;
    driver.Run(JourneyThrough("CalendarHatch.play", "click Hatch11\nwait 2\nexpect tickets == 0", ""));
    const auto shown = [](const char* part) {
        const Ref<GameObject> found = GameObject::Find(fmt::format("HolidayCalendarPopup(Clone)/Content/{}", part));
        return found && found->ActiveInHierarchy();
    };
    // Nothing of the reward shows while the hatch would swing open, nor after.
    {
        const BlockedWrites blocked("holidayCalendarLog");
        const Log::Capture log;
        for (int step = 0; step < 12; ++step) {
            driver.Run("wait 0.5");
            if (step == 0) {
                driver.Run("click Hatch3");
            }
            EXPECT_FALSE(shown("BigHatch/Reward")) << step;
            EXPECT_FALSE(shown("BigHatch/Sparkles")) << step;
        }
    }
    EXPECT_FALSE(PopupHost::IsOpen<HolidayCalendarRewardPopup>());
    driver.Run("expect tickets == 0");
    DismissTheError(driver);
    EXPECT_FALSE(PopupHost::IsOpen<HolidayCalendarRewardPopup>());

    driver.Run("click Hatch3\nwait popup HolidayCalendarRewardPopup\nwait 1\nexpect tickets == 5");
    EXPECT_EQ(driver.Errors(), 0);
}

// An egg-hunt bundle that cannot be saved is not claimed on the week's page: it glows, and opens again.
TEST(RefusedClaimsTest, AnEggHuntBundleStaysUnclaimedOnItsPage)
{
    Driver driver;
    driver.Run(JourneyThrough(
        "EggHunt.play", "click EggHuntMenuPopup/Week1/First/Three", "wait popup EggHuntRewardPopup\nwait 3"));
    ClaimRefused(driver, "eventRewardLog", "click EggHuntRewardPopup/Claim");
    EXPECT_FALSE(PopupHost::IsOpen<EggHuntRewardPopup>());
    const std::vector<Ref<EggHuntRewardElement>> elements = GameObject::FindObjectsOfType<EggHuntRewardElement>();
    const auto first = std::ranges::find_if(elements, [](const Ref<EggHuntRewardElement>& each) {
        return each->GetGameObject()->Path().find("/Week1/Progress/First/") != std::string::npos;
    });
    ASSERT_NE(first, elements.end());
    const Ref<EggHuntRewardElement> element = *first;
    EXPECT_FALSE(element->IsClaimed());
    driver.Run("expect powerups has ,BirdFood=3,");
    DismissTheError(driver);
    EXPECT_FALSE(element->IsClaimed());

    driver.Run("click EggHuntMenuPopup/Week1/First/Three\nwait popup EggHuntRewardPopup\nwait 3\n"
               "click EggHuntRewardPopup/Claim\nwait closed EggHuntRewardPopup\nexpect powerups has ,BirdFood=5,");
    EXPECT_TRUE(element->IsClaimed());
    EXPECT_EQ(driver.Errors(), 0);
}

// A goal of the magician's trail whose claim cannot be saved is not claimed: its button shows it to claim still, the
// player is told, and the next press claims it.
TEST(RefusedClaimsTest, ATrailGoalStaysToClaimOnItsButton)
{
    Driver driver;
    driver.Run(JourneyThrough(
        "WholeGame6Carnival.play", "click Host/Next\nwait 1\nclick Host/Next\nwait 1\nclick Host/Next\nwait 1", ""));
    driver.Run("progress 23 5 3\nclick DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 1\n"
               "click DailyChallengeLobbyPopup/VudiriRidoz\nwait popup VudiriRidozPopup\nwait 2\nmark tickets");
    const Ref<VudiriRidozLevelButtonSpawner> map = VudiriRidozLevelButtonSpawner::Instance();
    const Ref<VudiriRidozRewardButtonView> button = map->RewardButtons().at(0);
    ASSERT_FALSE(button->MaxClaimed());
    const std::string press = fmt::format("click {}\nwait 2", button->GetGameObject()->Path());
    {
        const BlockedWrites blocked("vudiriRidozLog");
        const Log::Capture log;
        driver.Run(press);
    }
    EXPECT_EQ(button->LevelSetState().state, 0);
    EXPECT_EQ(VudiriRidozRewardsController::Instance()->GetLevelSetState(1).state, 0);
    driver.Run("expect tickets gained 0");
    ASSERT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    // The game is online: the dialog tells of the failed claim, not of a lost connection.
    const Ref<MessageDialogPopup> dialog = PopupHost::Get<MessageDialogPopup>();
    for (const Ref<TextLabel>& text : dialog->GetComponentsInChildren<TextLabel>()) {
        EXPECT_NE(text->Text(), "Not connected");
    }
    DismissTheError(driver);

    driver.Run(press);
    EXPECT_EQ(button->LevelSetState().state, 1);
    EXPECT_EQ(VudiriRidozRewardsController::Instance()->GetLevelSetState(1).state, 1);
    EXPECT_EQ(driver.Errors(), 0);
}

// The bird toss pays for the first three levels of a day; a day that the server gives a fourth has it pay nothing, and
// its result says no tickets were won.
TEST(BirdTossPayTest, ADaysFourthLevelPaysNoTickets)
{
    const std::string journey = Files::Read(SourceFolder() / "tests/journeys/WholeGame12BirdToss.play");
    const auto between = [&journey](std::string_view from, std::string_view to) {
        const std::size_t start = journey.find(from);
        return journey.substr(start, journey.find(to, start) - start);
    };
    Driver driver;
    driver.Run(JourneyThrough("WholeGame12BirdToss.play", "drag 540 520 760 520\nwait 6", ""));
    // 27 April with a fourth level, which another day's stored play wins.
    const Ref<DailyChallengeController> tosses = DailyChallengeController::Instance();
    std::vector<ServerResponse::DailyChallenge> days = *tosses->DailyChallengeData();
    const auto day = std::ranges::find(days, 10000, &ServerResponse::DailyChallenge::Id);
    ASSERT_NE(day, days.end());
    day->Levels.push_back({"Levels/BirdToss/CoconutShy", day->Levels.front().Theme});
    tosses->SetDailyChallengeData(days);

    driver.Run(between("click DailyChallengeLobbyPopup/BirdToss", "# The next day comes"));
    const int tickets = driver.Report().At("tickets").AsInt();
    driver.Run(
        "click PostGameCompleteDailyChallengePopup/Next\nwait scene GameScene\nwait ready\nexpect level == CoconutShy\n"
        "shots tests/plays/BirdToss/CoconutShy.play\nwait settled\nwait popup PostGameCompleteDailyChallengePopup\n"
        "wait 3");
    EXPECT_EQ(tosses->LastTicketsGained(), 0);
    const Ref<PostGameCompleteDailyChallengePopup> result = PopupHost::Get<PostGameCompleteDailyChallengePopup>();
    ASSERT_TRUE(result);
    const Ref<Transform> won = result->GetTransform()->Find("Content/Card/Tickets/Count");
    ASSERT_TRUE(won);
    EXPECT_FALSE(won->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(driver.Report().At("ticketsShown").AsInt(), tickets);
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
} // namespace tarnwick
