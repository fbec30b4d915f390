#include "features/events/EventController.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyChallengeController.h"
#include "features/events/WinterEventEndPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/WinterEventButtonVisualizer.h"
#include "platform/storage/KeyValueStore.h"
#include "server/ServerTimeManager.h"
#include "server/TournamentNetworkHandler.h"
#include "support/SavesTest.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

class WinterEventTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        m_game->Frames(5);
        if (!Quests()->TryGetQuest("winter_w1_levels")) {
            Quests()->ConfigureQuests(*Quests()->QuestData());
        }
    }

    static Ref<QuestController> Quests() { return QuestController::Instance(); }

    static void Complete(const std::string& id)
    {
        Quests()->StartQuest(id);
        QuestController::Quest* quest = Quests()->GetQuest(id);
        quest->Count = quest->Target;
    }
};

TEST_F(WinterEventTest, TheButtonTellsTheFirstThingThatHolds)
{
    using Status = WinterEventButtonVisualizer::ButtonStatus;
    WinterEventIntroductionPopup::SetIntroductionShown(false);
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::Introduction);
    WinterEventIntroductionPopup::SetIntroductionShown(true);
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::NewQuestAvailable);

    Quests()->StartQuest("winter_w1_levels");
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::QuestTracker);
    Complete("winter_w1_levels");
    // A reward that waits comes before the quest in hand.
    Quests()->StartQuest("winter_w1_stars");
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::CollectReward);
    Quests()->GetQuest("winter_w1_levels")->Claimed = true;
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::QuestTracker);
    Complete("winter_w1_stars");
    Quests()->GetQuest("winter_w1_stars")->Claimed = true;
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::ChallengeLevels);
}

TEST_F(WinterEventTest, TheEndGrantsUnclaimedRewardsSummedByItem)
{
    // Both coin quests are done and unclaimed; the tickets' quest is claimed already.
    Complete("winter_w1_levels");
    Complete("winter_w1_boombox");
    Complete("winter_w1_stars");
    Quests()->GetQuest("winter_w1_stars")->Claimed = true;
    const int coins = Amount();
    const Ref<WinterEventEndPopup> popup = PopupHost::Show<WinterEventEndPopup>();
    ASSERT_TRUE(popup);
    const OrderedMap<std::string, Quests::QuestConfig> rewards = popup->UnclaimedRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.Find("VirtualCurrency")->RewardAmount, 150);
    m_game->Frames(10);
    EXPECT_EQ(Amount(), coins + 150);
}

TEST_F(WinterEventTest, TheChallengeCountsItsLevelsStarsAndAWeekOfQuestsRaisesTheMaximum)
{
    const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Instance();
    const std::vector<int> stars{3, 3, 3, 3, 2};
    int index = 0;
    for (const auto& [file, level] : challenge->GetWeekLevels(1)) {
        TournamentNetworkHandler::Instance()->SubmitScoreForTournament(challenge->Config()->episodeId,
            stars.at(static_cast<std::size_t>(index)), 0, 30000, false, {}, file, index, ScoreType::Normal);
        m_game->Frames(2);
        ++index;
    }
    m_game->Frames(5);
    EXPECT_EQ(index, Quests::WeeklyChallengeController::LevelsPerWeek);
    EXPECT_EQ(challenge->WeekStarsTotal(1), 15);
    EXPECT_EQ(challenge->WeekStarsObtained(1), 14);
    EXPECT_FALSE(challenge->IsWeekWithFullStars(1));

    const int maximum = EpisodeController::Instance()->MaximumAllStars();
    for (const char* id : {"winter_w1_levels", "winter_w1_wood", "winter_w1_stars"}) {
        Complete(id);
    }
    EXPECT_EQ(EpisodeController::Instance()->MaximumAllStars(), maximum);
    Complete("winter_w1_boombox");
    EXPECT_EQ(EpisodeController::Instance()->MaximumAllStars(), maximum + 15);
}

TEST_F(WinterEventTest, TheVerifiedStageMovesOnToTheWeekThatHasBegunAndIsKept)
{
    const std::string id = EventController::GetActiveEvent();
    KeyValueStore::SetInt(EventController::VerifiedStageKey(id), 0);
    ServerTimeManager::FetchNewTime({}, true);
    m_game->Frames(10);
    ASSERT_TRUE(ServerTimeManager::HasServerTime());
    EXPECT_EQ(EventController::Instance()->UpdateVerifiedStage(id), 1);
    EXPECT_EQ(KeyValueStore::GetInt(EventController::VerifiedStageKey(id), 0), 1);
    // An event without levels keeps what was stored.
    KeyValueStore::SetInt(EventController::VerifiedStageKey("egg_hunt"), 2);
    EXPECT_EQ(EventController::Instance()->UpdateVerifiedStage("egg_hunt"), 2);
}

} // namespace tarnwick
