/*
 * Drives the milestone and holiday calendar controllers inside a logged-in game and checks what a
 * claim leaves behind: the coin balance, the claimed state and the stored documents. The tests win
 * levels or pick a calendar day, claim, let a few frames pass so that the result can arrive, and
 * only then look. The refusal tests block the writes of one named document, expect nothing to be
 * claimed, then unblock it and claim again. Both controllers are reached through their shared
 * instances, so each test goes by the state that login and its own steps leave.
 */
#include "features/shop/EpisodeMilestonesController.h"
#include "features/shop/HolidayCalendarController.h"
#include "menus/episodes/EpisodeController.h"
#include "server/NetworkProvider.h"
#include "support/SavesTest.h"

namespace tarnwick {

using Milestones::MilestoneId;
using Milestones::State;

class MilestonesTest : public SavesTest {
protected:
    void SetUp() override { LogIn(); }

    static Ref<EpisodeMilestonesController> Milestones() { return EpisodeMilestonesController::Instance(); }

    /// How many times the stored inventory holds the costume.
    static int StoredCopies(const std::string& costume)
    {
        // Reads the saved inventory rather than asking a controller, so the count shows what would
        // survive a restart. A document that is no object, or one without the list, counts as zero
        // copies. Duplicates are counted one by one, so a costume given twice shows up as 2.
        const Json document = Document("getitems");
        const Json* owned = document.IsObject() ? document.Find("nonConsumables") : nullptr;
        return owned == nullptr ? 0 : static_cast<int>(std::ranges::count_if(owned->Items(), [&](const Json& item) {
            return item.Get("name") == Json(costume);
        }));
    }

    static ServerResponse::CalendarReward CostumeDay()
    {
        const auto& days = HolidayCalendarController::Instance()->Rewards();
        // Finds the first day by its reward type, so the tests depend on no fixed date. With no
        // such day the expectation fails and a default reward is returned, which keeps the end
        // iterator from being read.
        const auto day = std::ranges::find(days, std::string("Costume"), &ServerResponse::CalendarReward::rewardType);
        EXPECT_NE(day, days.end());
        return day != days.end() ? *day : ServerResponse::CalendarReward();
    }

    /// Wins the first levels of episode 1 with three stars each.
    void Reach(int levels)
    {
        // Every call starts again at level 1, so a second call with a higher number replays the
        // earlier levels before it wins the new one.
        for (int level = 1; level <= levels; ++level) {
            Win(level, 3);
        }
        m_game->Frames(5);
    }
};

TEST_F(MilestonesTest, AMilestoneOpensAtItsThresholdAndIsClaimedOnce)
{
    const int threshold = Milestones()->GetEpisodeMilestones(1).star1Reward.starsCountReq;
    // Each win brings three stars, so the threshold must be a multiple of three to be met exactly.
    // With a threshold of 15, say, four levels stop at 12 stars and stay locked, and the fifth
    // reaches 15.
    ASSERT_EQ(threshold % 3, 0);
    Reach(threshold / 3 - 1);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Locked);
    Reach(threshold / 3);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Claimable);
    EXPECT_TRUE(Milestones()->HasUnclaimedRewardsForEpisode(1));
    EXPECT_TRUE(Milestones()->HasUnclaimedRewardsForWorld(AreaType::BirdIsland));
    EXPECT_FALSE(Milestones()->HasUnclaimedRewardsForWorld(AreaType::Space));

    // Taken after the wins, so that nothing but the claim can account for the difference below.
    const int coins = Amount();
    bool stored = false;
    Milestones()->ClaimReward(1, MilestoneId::Stars1, [&] { stored = true; });
    m_game->Frames(5);
    EXPECT_TRUE(stored);
    EXPECT_EQ(Amount(), coins + Milestones()->GetEpisodeMilestones(1).star1Reward.reward.value);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Claimed);

    // The claim must hold through another synchronization, and the episode must no longer report
    // anything to collect.
    Milestones()->Synchronize();
    m_game->Frames(5);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Claimed);
    EXPECT_FALSE(Milestones()->HasUnclaimedRewardsForEpisode(1));
}

TEST_F(MilestonesTest, ARefusedClaimPaysNothingAndStaysClaimable)
{
    Reach(Milestones()->GetEpisodeMilestones(1).star1Reward.starsCountReq / 3);
    const int coins = Amount();
    // Only the reward log is blocked, not the balance. Coins that stay the same therefore show
    // that payment depends on the log being saved.
    BlockWritesOf("milestonesRewardLog");
    std::optional<ManagedError::ErrorData> refusal;
    const Log::Capture log;
    // The success callback is left empty. The failure callback fills the optional, so the
    // assertion below also catches a refusal that is never reported.
    Milestones()->ClaimReward(
        1, MilestoneId::Stars1, {}, [&](const ManagedError::ErrorData& error) { refusal = error; });
    m_game->Frames(5);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(Amount(), coins);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Claimable);
    EXPECT_TRUE(Milestones()->RewardLogs().empty());

    BlockWritesOf("milestonesRewardLog", false);
    // The same claim is made again without any repair in between: a refusal must leave nothing
    // behind that blocks the next attempt.
    Milestones()->ClaimReward(1, MilestoneId::Stars1);
    m_game->Frames(5);
    EXPECT_GT(Amount(), coins);
    EXPECT_EQ(Milestones()->GetMilestoneState(1, MilestoneId::Stars1), State::Claimed);
}

TEST_F(MilestonesTest, BonusLevelsComeAfterTheRegularOnesAndOpenByTheirThreshold)
{
    // The episode's own levels, without the bonus levels that its milestones add after them.
    const int regular = EpisodeController::Instance()->FindEpisode(1)->LevelCount();
    ASSERT_TRUE(Milestones()->HasBonusLevels(1));
    // Two bonus levels follow the regular ones, at regular + 1 and regular + 2. The checks take
    // the numbers on both sides of that range, since regular and regular + 3 must not count as
    // bonus levels.
    EXPECT_EQ(Milestones()->GetExtendedLevelsCount(1), regular + 2);
    EXPECT_FALSE(Milestones()->IsBonusLevel(1, regular));
    EXPECT_TRUE(Milestones()->IsBonusLevel(1, regular + 2));
    EXPECT_FALSE(Milestones()->IsBonusLevel(1, regular + 3));
    EXPECT_EQ(Milestones()->GetLevelNumberOverride(1, regular + 1), "B1");
    EXPECT_TRUE(Milestones()->IsLockedBonusLevel(1, regular + 1));
    // Progress is handed over directly instead of being won. This amount lies between the two
    // thresholds: it opens the first bonus level and leaves the second locked.
    Milestones()->CalculateProgress({{1, 60, 11}});
    EXPECT_FALSE(Milestones()->IsLockedBonusLevel(1, regular + 1));
    EXPECT_TRUE(Milestones()->IsLockedBonusLevel(1, regular + 2));
    EXPECT_EQ(Milestones()->GetBonusStarsForEpisode(1), 3);
    EXPECT_EQ(Milestones()->GetBonusFeathersForEpisode(1), 1);
    EXPECT_FALSE(Milestones()->HasBonusLevels(2));
    // An episode number that does not exist gives a pair of zeros.
    EXPECT_EQ(Milestones()->GetEarnedStarsAndFeathers(999), std::pair(0, 0));
}

TEST_F(MilestonesTest, RewardNamesBecomeInventoryItems)
{
    // Some rewards go by another name than the item they put in the inventory. Names without such
    // a translation, even unknown ones, come back unchanged.
    const std::pair<const char*, const char*> names[]{{"PowerPotion", "BirdFood"}, {"BirdFood", "BirdFood"},
        {"KingSling", "ExtraSpeed"}, {"Vedoroz", "ExtraBird"}, {"CarnivalCurrency", "CarnivalCurrency"},
        {"Hammer", "Hammer"}, {"Nonsense", "Nonsense"}};
    for (const auto& [reward, item] : names) {
        EXPECT_EQ(EpisodeMilestonesController::InventoryNameForReward(reward), item) << reward;
    }
}

TEST(CalendarDays, ADayOpensAtTheStartOfItsOwnDate)
{
    struct Case {
        const char* day;
        DateTime now;
        bool available;
    };
    // The cases sit around midnight: one second before the date is too early, 00:00 is open, and
    // the day stays open into the next year. On 30 November the day number 30 is above 1, yet 1
    // December is closed, so the whole date must be compared. A day written without its leading
    // zero never opens.
    const Case cases[]{
        {"24.12.2026", DateTime(2026, 12, 23, 10, 0), false},
        {"24.12.2026", DateTime(2026, 12, 23, 23, 59, 59), false},
        {"24.12.2026", DateTime(2026, 12, 24, 0, 0), true},
        {"24.12.2026", DateTime(2027, 1, 2, 8, 0), true},
        {"01.12.2026", DateTime(2026, 11, 30, 23, 0), false},
        {"1.12.2026", DateTime(2026, 12, 24, 0, 0), false},
        {"", DateTime(2026, 12, 24, 0, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HolidayCalendarController::RewardAvailableAt(c.day, c.now), c.available)
            << c.day << " " << c.now.ToIso();
    }
}

TEST_F(MilestonesTest, ARefusedCalendarClaimLeavesTheDayToClaim)
{
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Instance();
    ASSERT_FALSE(calendar->Rewards().empty());
    const ServerResponse::CalendarReward coins = *std::ranges::find(
        calendar->Rewards(), std::string("VirtualCurrency"), &ServerResponse::CalendarReward::rewardType);
    const int balance = Amount();
    BlockWritesOf("holidayCalendarLog");
    bool refused = false;
    const Log::Capture log;
    // The refusal must leave both the balance and the claimed dates as they were, because the same
    // day is claimed again below.
    calendar->ClaimReward(coins, {}, [&](const ManagedError::ErrorData&) { refused = true; });
    m_game->Frames(5);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Amount(), balance);
    EXPECT_FALSE(HolidayCalendarController::RewardClaimed(coins.date));

    BlockWritesOf("holidayCalendarLog", false);
    calendar->ClaimReward(coins);
    m_game->Frames(5);
    EXPECT_TRUE(HolidayCalendarController::RewardClaimed(coins.date));
    EXPECT_EQ(Amount(), balance + std::stoi(coins.value));
}

TEST_F(MilestonesTest, ACalendarCostumeDayIsNeverClaimedWithoutItsCostume)
{
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Instance();
    const ServerResponse::CalendarReward day = CostumeDay();
    // One counter runs through all three claims: it reads 1 after the first, 2 after the second,
    // and still 2 after the third, which must succeed.
    int refusals = 0;
    const auto refused = [&](const ManagedError::ErrorData&) { ++refusals; };
    const Log::Capture log;

    // The costume cannot be saved: the day stays to claim.
    BlockWritesOf("getitems");
    calendar->ClaimReward(day, {}, refused);
    m_game->Frames(5);
    BlockWritesOf("getitems", false);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(HolidayCalendarController::RewardClaimed(day.date));
    EXPECT_EQ(StoredCopies(day.value), 0);

    // The day cannot be saved after its costume: it stays to claim, and a second claim gives the costume once.
    BlockWritesOf("holidayCalendarLog");
    calendar->ClaimReward(day, {}, refused);
    m_game->Frames(5);
    BlockWritesOf("holidayCalendarLog", false);
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(HolidayCalendarController::RewardClaimed(day.date));
    // The costume may already be stored from the attempt before, so this claim has to record the
    // day without adding a second copy.
    calendar->ClaimReward(day, {}, refused);
    m_game->Frames(5);
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(HolidayCalendarController::RewardClaimed(day.date));
    EXPECT_EQ(StoredCopies(day.value), 1);
}

TEST_F(MilestonesTest, AClaimedCostumeDayThatLostItsCostumeGivesIt)
{
    // As a save of a version that gave the costume in a second write, stopped between the two.
    const ServerResponse::CalendarReward day = CostumeDay();
    // Doubled braces are literal braces to fmt, so a date of 24.12.2026 would be stored as
    // {"claimed":["24.12.2026"]}. The inventory is left alone, which makes a claimed day without
    // its costume.
    PutDocument("holidayCalendarLog", fmt::format(R"({{"claimed":["{}"]}})", day.date));
    ASSERT_EQ(StoredCopies(day.value), 0);
    // The document was written past the controller, so remembered player state is dropped before
    // synchronizing. No claim follows: synchronizing alone has to hand over the costume.
    NetworkProvider::ForgetPlayerState();
    HolidayCalendarController::Instance()->Synchronize({}, 0);
    m_game->Frames(10);
    EXPECT_TRUE(HolidayCalendarController::RewardClaimed(day.date));
    EXPECT_EQ(StoredCopies(day.value), 1);

    // Once owned, a later start gives nothing more.
    HolidayCalendarController::Instance()->Synchronize({}, 0);
    m_game->Frames(10);
    EXPECT_EQ(StoredCopies(day.value), 1);
}

} // namespace tarnwick
