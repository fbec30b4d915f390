/*
 * Checks that the carnival's ticket balance and its claims keep agreeing with the documents they
 * are rebuilt from, also when a document cannot be read or written. Tickets gained come from the
 * reward logs and tickets spent from the purchases in the inventory, so the tests set the two
 * sides separately and compare the balance between them. The controllers are singletons holding
 * what they last read: a stored document must be in place before Synchronize, and some game time
 * must pass before the result is checked.
 */
#include "cloud/VuzController.h"
#include "features/carnival/CarnivalShopButton.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/events/QuestController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "features/shop/HolidayCalendarController.h"
#include "model/Inventory.h"
#include "server/NetworkProvider.h"
#include "support/SavesTest.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

class CarnivalLedgerTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        // As the loading scene does.
        VudiriRidozRewardsController::Instance()->Synchronize(nullptr, 0);
        SpaceHogController::Instance()->Synchronize(nullptr, 0);
        HolidayCalendarController::Instance()->Synchronize({}, 0);
        EpisodeMilestonesController::Instance()->Synchronize();
        QuestController::Instance()->Synchronize(0);
        // Lets the synchronizations above finish, so that a test starts from controllers that have
        // read their documents.
        m_game->Frames(2);
    }

    /// Makes the inventory hold the costume, bought for that many tickets.
    static void Own(const char* costume, int tickets)
    {
        // Appends to a copy and hands the whole inventory back, so purchases add up: calls with 12
        // and then 5 tickets leave 17 spent.
        ServerResponse::Inventory inventory = Inventory::Instance()->GetInventory();
        // Both amounts get the same number, so the spending is the same whichever of them it is
        // taken from.
        inventory.NonConsumables.push_back({costume, "CarnivalCurrency", tickets, tickets});
        Inventory::Instance()->SetInventory(inventory);
    }

    // Rebuilds the wheel's ledger from the given text. The document goes in first and the state
    // already held is dropped next, as Synchronize would otherwise work from the log read before.
    void ReadFortuneLog(const std::string& content)
    {
        PutDocument("fortuneLog", content);
        NetworkProvider::ForgetPlayerState();
        FortuneWheelController::Instance()->Synchronize(nullptr, 0);
        m_game->Wait(0.1);
    }

    // The daily challenge controller answers for the whole ticket balance: the wheel's log and the
    // inventory's purchases both count in it.
    static DailyChallengeController& Tickets() { return *DailyChallengeController::Instance(); }
};

// With 10 tickets logged and 12 spent the balance is -2. Asking for the amount shows 0, logs the
// error and starts a repair that writes the 2 missing tickets to the wheel's log. A second
// shortfall in the same run is still shown as 0, but is not made up.
TEST_F(CarnivalLedgerTest, ABalanceBelowZeroIsRepairedOnceARun)
{
    ReadFortuneLog(R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":10,"timeStamp":"0"}]})");
    Own("Skin_skin_goldfinch_crown", 12);
    // The raw balance keeps its sign, where GetTicketsAmount stops at 0.
    EXPECT_EQ(Tickets().GetRawTicketBalance(), -2);
    {
        const Log::Capture log;
        EXPECT_EQ(Tickets().GetTicketsAmount(), 0);
        EXPECT_EQ(log.Messages(Log::Level::Error),
            std::vector<std::string>{"Something went wrong, negative balance of tickets: -2"});
    }
    // The repair is stored after GetTicketsAmount has returned, so it needs time before the log is
    // read.
    m_game->Wait(0.5);
    EXPECT_EQ(Tickets().GetTicketsAmount(), 0);
    // 10 logged and 2 repaired. The repair is an entry of its own with stamp 0, and stands first
    // in the stored list.
    EXPECT_EQ(FortuneWheelController::Instance()->TicketsGained(), 12);
    EXPECT_EQ(Document("fortuneLog").At("rewards").At(0).Dump(),
        R"({"itemId":"CarnivalCurrency","itemCount":2,"timeStamp":"0"})");

    const Log::Capture log;
    // Now 17 are spent against 12 gained. The run has used its repair, so the gain must stay at 12
    // and not become 17.
    Own("Skin_skin_puffin_sailor", 5);
    EXPECT_EQ(Tickets().GetTicketsAmount(), 0);
    m_game->Wait(0.5);
    EXPECT_EQ(FortuneWheelController::Instance()->TicketsGained(), 12);
}

// An unreadable log must not pass for an empty one: with 12 spent, that would look like a balance
// of -12, and the repair would write over a log that may still hold the player's tickets.
TEST_F(CarnivalLedgerTest, ALogThatCouldNotBeReadShowsNoTicketsAndRepairsNothing)
{
    ReadFortuneLog(R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":10,"timeStamp":"0"}]})");
    Own("Skin_skin_goldfinch_crown", 12);
    const Log::Capture log;
    // This is valid JSON, but its rewards are a number where a list is expected, so the controller
    // stays unsynchronized.
    ReadFortuneLog(R"({"rewards": 7})");
    EXPECT_FALSE(FortuneWheelController::Instance()->IsSynchronized());
    EXPECT_EQ(Tickets().GetTicketsAmount(), 0);
    m_game->Wait(0.5);
    // The stored text is unchanged, which shows that nothing was written over it.
    EXPECT_EQ(Document("fortuneLog").Dump(), R"({"rewards":7})");
    EXPECT_FALSE(log.Contains(Log::Level::Info, "to fix negative balance"));
}

// The wheel's log is readable here and gives 10 against 12 spent, yet the shortfall proves nothing
// while another source of tickets is unknown. Two repaired tickets would count twice once the
// quests' log could be read again.
TEST_F(CarnivalLedgerTest, QuestsThatCouldNotBeReadRepairNothing)
{
    ReadFortuneLog(R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":10,"timeStamp":"0"}]})");
    Own("Skin_skin_goldfinch_crown", 12);
    // The quests gave the two tickets that the balance lacks, but their log cannot be read on this run.
    PutDocument("questProgress", R"({"progress":7})");
    NetworkProvider::ForgetPlayerState();
    const Log::Capture log;
    QuestController::Instance()->Synchronize(0);
    m_game->Wait(0.1);
    // Were the quests read after all, the checks below would not test what they are meant to, so
    // the test stops here.
    ASSERT_FALSE(QuestController::Instance()->IsSynchronized());
    EXPECT_EQ(Tickets().GetTicketsAmount(), 0);
    m_game->Wait(0.5);
    EXPECT_FALSE(log.Contains(Log::Level::Info, "to fix negative balance"));
    EXPECT_EQ(FortuneWheelController::Instance()->TicketsGained(), 10);
}

// The cases lie on one timeline counted from the stored stamp: the zap is active until minute 10
// and the cooldown ends at minute 130. So 5 minutes in leaves 5, 60 minutes in leaves 70, and 131
// minutes in leaves nothing to wait for.
TEST_F(CarnivalLedgerTest, TheZapIsRebuiltFromTheLoggedTime)
{
    using Zap = SpaceHogController::ZapModeState;
    struct Case {
        int minutesAgo;
        Zap state;
        int minutesLeft;
    };
    for (const Case& zap :
        {Case{5, Zap::ActiveForLevel, 5}, Case{60, Zap::CoolingDown, 70}, Case{131, Zap::ReadyToActivate, 0}}) {
        const std::int64_t stamp = WallClock::UtcNow().AddMinutes(-zap.minutesAgo).ToUnixMilliseconds();
        // The stamp is stored as a string of milliseconds; the doubled braces are how fmt writes a
        // single one.
        PutDocument(
            "spaceHogLog", fmt::format(R"({{"rewards":[],"lastZapLevel":3,"lastZapTimeStampStr":"{}"}})", stamp));
        // Dropped in each round, so that the zap of the case before is not taken for this one's.
        NetworkProvider::ForgetPlayerState();
        SpaceHogController& spaceHog = *SpaceHogController::Instance();
        spaceHog.Synchronize(nullptr, 0);
        m_game->Frames(2);
        EXPECT_EQ(spaceHog.ZapMode(), zap.state) << zap.minutesAgo;
        // A tenth of a minute allows for the frames played since the stamp was made.
        EXPECT_NEAR(spaceHog.ZapModeRemainingTime().TotalMinutes(), zap.minutesLeft, 0.1) << zap.minutesAgo;
        // The zap belongs to the level it was logged for: level 3 has it while it is active, level
        // 2 in none of the cases.
        EXPECT_EQ(spaceHog.IsZapModeActive(3), zap.state == Zap::ActiveForLevel);
        EXPECT_FALSE(spaceHog.IsZapModeActive(2));
    }
}

// Here the game itself writes the stamp. With 60 of the 130 minutes gone at the next launch, 70
// remain.
TEST_F(CarnivalLedgerTest, AZapIsRememberedByTheNextRunAnHourLater)
{
    using Zap = SpaceHogController::ZapModeState;
    // The click only asks for a level; the zap starts when one is chosen.
    ASSERT_EQ(SpaceHogController::Instance()->OnZapClicked(nullptr), Zap::WaitingForLevelSelection);
    ASSERT_TRUE(SpaceHogController::Instance()->TryActivateZapMode(3, nullptr));
    m_game->Wait(1);
    // Each launch of the fixture comes an hour after the one before.
    LogIn();
    SpaceHogController& spaceHog = *SpaceHogController::Instance();
    spaceHog.Synchronize(nullptr, 0);
    m_game->Frames(2);
    EXPECT_EQ(spaceHog.ZapMode(), Zap::CoolingDown);
    EXPECT_NEAR(spaceHog.ZapModeRemainingTime().TotalMinutes(), 70, 0.5);
    EXPECT_FALSE(spaceHog.IsZapModeActive(3));
}

// The same two claims are made twice, first with their documents blocked and then with them
// writable. The first round must report its failure and leave both rewards unclaimed; the second
// must succeed without a new Synchronize.
TEST_F(CarnivalLedgerTest, AFailedClaimLeavesTheRewardToClaimAgain)
{
    SpaceHogController& spaceHog = *SpaceHogController::Instance();
    VudiriRidozRewardsController& sets = *VudiriRidozRewardsController::Instance();
    const int ticketsBefore = Tickets().GetTicketsAmount();
    int failures = 0;
    const Log::Capture log;
    BlockWritesOf("spaceHogLog");
    BlockWritesOf("vudiriRidozLog");
    spaceHog.SetRewardClaimed(SpaceHogController::RewardId::Last, [&](const ManagedError::ErrorData&) { ++failures; });
    sets.UpdateLevelSetState(
        {1, 1}, std::nullopt, [] { FAIL() << "the claim was not stored"; },
        [&](const ManagedError::ErrorData&) { ++failures; });
    m_game->Wait(1);
    // One failure from each controller, counted so that a callback run twice would show.
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(spaceHog.IsRewardClaimed(SpaceHogController::RewardId::Last));
    EXPECT_EQ(sets.GetLevelSetState(1).state, 0);

    BlockWritesOf("spaceHogLog", false);
    BlockWritesOf("vudiriRidozLog", false);
    bool stored = false;
    spaceHog.SetRewardClaimed(SpaceHogController::RewardId::Last);
    sets.UpdateLevelSetState({1, 1}, std::nullopt, [&] { stored = true; });
    m_game->Wait(1);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(spaceHog.IsRewardClaimed(SpaceHogController::RewardId::Last));
    EXPECT_EQ(sets.GetLevelSetState(1).state, 1);
    // The last hog reward pays 8 tickets. The set's share is asked of its controller, and is all
    // new, as no set was claimed before.
    EXPECT_EQ(Tickets().GetTicketsAmount(), ticketsBefore + 8 + sets.TicketsGained());
}

// A costume whose purchase cannot be saved stays in the shop, unpaid, and the player is told; the confirmation stays to
// try again.
TEST_F(CarnivalLedgerTest, ARefusedCostumeSaysSoAndCanBeBoughtAgain)
{
    // The tickets are added on the server's side, so the wheel must synchronize again before the
    // balance has them.
    Server().AddFortuneWheelTickets(120, {}, {});
    m_game->Frames(5);
    FortuneWheelController::Instance()->Synchronize(nullptr, 0);
    m_game->Run("progress 1 15 3\nscene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
                "wait 1\nclick DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 0.5\n"
                "click CarnivalShopPopup/Regular/Item4\nwait popup ConfirmPurchasePopup\nwait 0.5");
    // A bought costume may be put on at once, so being worn counts as owned too.
    const auto owned = [] {
        const SkinsController::Status status = SkinsController::Instance()->GetSkinStatus("Skin_skin_blackbird_tophat");
        return status == SkinsController::Status::Available || status == SkinsController::Status::Activated;
    };
    // The purchase is saved to this document, so blocking it makes the purchase fail.
    BlockWritesOf("getitems");
    {
        const Log::Capture log;
        m_game->Run("click ConfirmPurchasePopup/Confirm\nwait 2");
    }
    BlockWritesOf("getitems", false);
    EXPECT_FALSE(owned());
    EXPECT_EQ(Tickets().GetTicketsAmount(), 120);
    ASSERT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    // Closing the message leaves the confirmation beneath it open. Confirming again now pays the
    // 60 tickets, which leaves 60 of 120.
    m_game->Run("click MessageDialogPopup/Left\nwait closed MessageDialogPopup\nwait 0.5\n"
                "click ConfirmPurchasePopup/Confirm\nwait 4");
    EXPECT_TRUE(owned());
    EXPECT_EQ(Tickets().GetTicketsAmount(), 60);
}

// AttemptReconnect takes one callback for success and one for failure. Counting the calls shows
// that the first ran exactly once and the second did not run.
TEST_F(CarnivalLedgerTest, TicketsAreSpentOnlyOnceTheCloudIsBackOnline)
{
    VuzController::Instance()->SetGameInOfflineMode();
    int bought = 0;
    int refused = 0;
    CarnivalShopButton::AttemptReconnect([&] { ++bought; }, [&] { ++refused; });
    m_game->Wait(3);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(VuzController::Instance()->OfflineMode());
}

} // namespace tarnwick
