/*
 * Checks how quests count events, pay their reward and keep their progress across failed saves,
 * logins and a change of profile. Most tests start a quest, feed it events through the shared
 * controller and then compare the count in memory with what is stored. The tests that depend on
 * saving synchronize first, because the controller has to be attached to the profile's saved
 * progress.
 */
#include "cloud/VuzController.h"
#include "features/events/QuestController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "support/SavesTest.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

using Validation = QuestController::LocalTimeValidationResult;

TEST(QuestClockTest, ADeviceClockThreeMinutesAheadBlocksTheWeek)
{
    const DateTime now = DateTime::ParseIso("2026-05-04T12:00:00Z").value();
    const std::int64_t network = now.ToUnixSeconds();
    // Network time is in UTC seconds while the device clock is local, so the local time is derived
    // from the same instant. The test then holds in any time zone.
    const DateTime local = now.ToLocalTime();
    EXPECT_EQ(QuestController::ValidationFor(network, local + TimeSpan::FromSeconds(179)), Validation::TimeOk);
    // The limit itself is already refused: 179 seconds ahead passes, 180 does not. A clock that is
    // behind passes even at two hours, and a network time of 0 means that none was received.
    EXPECT_EQ(QuestController::ValidationFor(network, local + TimeSpan::FromMinutes(3)), Validation::TimeInvalid);
    EXPECT_EQ(QuestController::ValidationFor(network, local - TimeSpan::FromHours(2)), Validation::TimeOk);
    EXPECT_EQ(QuestController::ValidationFor(0, local), Validation::TimeNotAvailable);
}

class QuestsTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        m_game->Frames(5);
    }

    static Ref<QuestController> Quests() { return QuestController::Instance(); }

    // Gives the shared controller a small set of quests with known targets, so that a test need
    // not depend on the shipped ones.
    static void Configure(std::vector<QuestData> quests)
    {
        QuestDataSO data;
        data.quests = std::move(quests);
        Quests()->ConfigureQuests(data);
    }

    /// Lets the controller read the profile's saved progress, then starts the quest.
    void StartAttached(const std::string& quest)
    {
        Quests()->Synchronize(0);
        m_game->Frames(5);
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Quests()->IsAttached());
        Quests()->StartQuest(quest);
    }
};

TEST_F(QuestsTest, AdvancesStopAtTheTargetAndFiltersPickTheirEvents)
{
    // The number is the target, and the optional text after it is a filter on the event. Only the
    // powerup quest has one here.
    Configure({{"t_score", QuestType::GainScore, 5}, {"t_boombox", QuestType::UsePowerup, 2, "Boombox"},
        {"t_stars", QuestType::GainStar, 3}});
    Quests()->StartQuest("t_score");
    Quests()->StartQuest("t_boombox");
    Quests()->StartQuest("t_stars");
    Quests()->AdvanceQuests(QuestType::GainScore, {}, 4);
    // 4 + 1000 is far past the target, but the count stops at 5.
    Quests()->AdvanceQuests(QuestType::GainScore, {}, 1000);
    EXPECT_EQ(Quests()->TryGetQuest("t_score")->Count, 5);
    EXPECT_TRUE(Quests()->TryGetQuest("t_score")->Complete());

    Quests()->AdvanceQuests(QuestType::UsePowerup, QuestController::ToCompatibleString(PowerupId::SuperSeed), 1);
    EXPECT_EQ(Quests()->TryGetQuest("t_boombox")->Count, 0);
    // The filter is compared with the compatible name of the powerup: Tnt matches "Boombox", while
    // SuperSeed above leaves the count at 0.
    Quests()->AdvanceQuests(QuestType::UsePowerup, QuestController::ToCompatibleString(PowerupId::Tnt), 1);
    EXPECT_EQ(Quests()->TryGetQuest("t_boombox")->Count, 1);

    // Losing a star takes it back, never below nothing.
    Quests()->AdvanceQuests(QuestType::GainStar, {}, 1);
    Quests()->AdvanceQuests(QuestType::GainStar, {}, -2);
    EXPECT_EQ(Quests()->TryGetQuest("t_stars")->Count, 0);
}

TEST_F(QuestsTest, ALoadCorrectsEveryActiveQuestThatAsksForMoreThanRemains)
{
    // The quest asks for ten stars more than can still be won. Loading makes up the gap in its
    // count: with 50 stars left, say, the target is 60 and the count becomes 10, which leaves
    // exactly 50 to win. The finished quest listed before it must not end the correction early.
    const int beyond = QuestController::StarsRemaining() + 10;
    Configure({{"t_done", QuestType::GainStar, 5}, {"t_many", QuestType::GainStar, beyond}});
    ServerResponse::QuestsProgress document;
    document.Progress["t_done"] = {5, 5, std::nullopt};
    document.Progress["t_many"] = {0, beyond, std::nullopt};
    Quests()->LoadProgress(document);
    EXPECT_TRUE(Quests()->TryGetQuest("t_done")->Complete());
    EXPECT_EQ(Quests()->TryGetQuest("t_many")->Count, 10);
}

TEST_F(QuestsTest, ARefusedClaimLeavesTheRewardToClaimAgain)
{
    // A set given through Configure may lack this quest, so the controller's own quest data is
    // loaded again when it is missing.
    if (!Quests()->TryGetQuest("winter_w1_levels")) {
        Quests()->ConfigureQuests(*Quests()->QuestData());
    }
    Quests()->StartQuest("winter_w1_levels");
    Quests()->AdvanceQuests(QuestType::CompleteLevel, "Level1", 3);
    ASSERT_TRUE(Quests()->TryGetQuest("winter_w1_levels")->Complete());
    const int coins = Amount();
    // Blocked only after the quest is complete, so that the claim is what fails and not the
    // progress leading up to it.
    BlockWritesOf("questProgress");
    bool claimed = false;
    const Log::Capture log;
    Quests()->TryToClaimReward("winter_w1_levels", [&] { claimed = true; });
    m_game->Frames(5);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Failed to claim quest winter_w1_levels reward"));
    EXPECT_FALSE(claimed);
    EXPECT_FALSE(Quests()->TryGetQuest("winter_w1_levels")->Claimed);
    EXPECT_EQ(Amount(), coins);
    // The player is told, and can go on.
    const Ref<MessageDialogPopup> dialog = PopupHost::Get<MessageDialogPopup>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetContent<MessageDialogPopup::MessageDialogContent>()->TitleLocalizationKey, "ERROR_TITLE");
    dialog->Close();

    BlockWritesOf("questProgress", false);
    Quests()->TryToClaimReward("winter_w1_levels", [&] { claimed = true; });
    m_game->Frames(5);
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(Quests()->TryGetQuest("winter_w1_levels")->Claimed);
    EXPECT_EQ(Amount(), coins + 50);
}

// A purchase in the menus is kept at once: closing the game before the next level would otherwise lose it.
TEST_F(QuestsTest, AShopPurchaseIsStoredWithoutWaitingForALevel)
{
    const std::string quest = "winter_w1_boombox";
    ASSERT_NO_FATAL_FAILURE(StartAttached(quest));
    // Raises the event itself and never calls AdvanceQuests, so the test also covers the
    // controller's subscription to the shop.
    GameEvents::Shop::PowerupPurchaseDone.Raise(Constants::PowerUpId::Boombox, 1);
    m_game->Frames(5);
    // Read from the stored document, since the count in memory would be 1 even if nothing had been
    // saved.
    EXPECT_EQ(Document("questProgress").At("progress").At(quest).At("count").AsInt(), 1);
}

TEST_F(QuestsTest, ALoginKeepsTheProfilesUnsavedCountsAndAnotherProfileStartsAfresh)
{
    const std::string quest = "winter_w1_levels";
    ASSERT_NO_FATAL_FAILURE(StartAttached(quest));
    BlockWritesOf("questProgress");
    Quests()->AdvanceQuests(QuestType::CompleteLevel, "Level1", 2);

    // The save failed, so only the controller knows of the two levels.
    Quests()->Synchronize(0);
    m_game->Frames(5);
    // The stored progress lacks the two levels, so a synchronization that simply took it over
    // would lose them.
    EXPECT_EQ(Quests()->TryGetQuest(quest)->Count, 2);
    BlockWritesOf("questProgress", false);

    const Ref<VuzController> cloud = VuzController::Instance();
    bool selected = false;
    // Selecting is nested in the success callback because the profile must exist first. The flag
    // is set only once the selection has finished.
    cloud->CreateProfile("second", "Second", cloud->SelectedProfile()->Avatar,
        [&] { cloud->SelectPlayer("second", [&] { selected = true; }, {}); }, {});
    m_game->WaitUntil("the second profile", [&] { return selected; });
    // The same controller now serves another profile, so neither the count of 2 nor the active
    // state may carry over.
    Quests()->Synchronize(0);
    m_game->Frames(5);
    EXPECT_EQ(Quests()->TryGetQuest(quest)->Count, 0);
    EXPECT_FALSE(Quests()->TryGetQuest(quest)->Active);
}

} // namespace tarnwick
