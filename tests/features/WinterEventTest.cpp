/*
 * Checks the winter event's quests, star challenge, gift box, closing payment, countdown and
 * stages, mostly on its first week. Quests are finished by writing to the controller's own quest
 * objects, while stars are earned by submitting scores, which need frames to be saved. Tests of
 * the gift box and the levels view then open the event lobby by script and read the view they find
 * there. Where saving is meant to fail, writes of one named record are blocked, the result is
 * checked for being unchanged, and the same action is tried again with writes allowed.
 */
#include "features/events/EventController.h"
#include "features/events/EventCountdown.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyChallengeController.h"
#include "features/events/WeeklyChallengeLevelsView.h"
#include "features/events/WinterEventEndPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/EventLevelButtonView.h"
#include "menus/main/WinterEventButtonVisualizer.h"
#include "menus/roots/FeatureLobbyRoots.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "server/ServerTimeManager.h"
#include "server/TournamentNetworkHandler.h"
#include "support/SavesTest.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

// The helpers build on each other in a fixed order: the gift box tests claim the week's quests,
// submit its stars and only then open the menu, so that the view is built from finished state.
class WinterEventTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        m_game->Frames(5);
        // Login may have set up the quests already; they are configured here only when the first
        // week's quest is not found, because the helpers below fetch quests by id and write to
        // them.
        if (!Quests()->TryGetQuest("winter_w1_levels")) {
            Quests()->ConfigureQuests(*Quests()->QuestData());
        }
    }

    static Ref<QuestController> Quests() { return QuestController::Instance(); }

    // Starts the quest and lifts its count to its target, which leaves it done but not claimed. A
    // test that needs it claimed sets that flag itself.
    static void Complete(const std::string& id)
    {
        Quests()->StartQuest(id);
        QuestController::Quest* quest = Quests()->GetQuest(id);
        quest->Count = quest->Target;
    }

    /// Claims the first week's quests, so that its page shows the week's levels.
    static void ClaimFirstWeeksQuests()
    {
        // Until the introduction counts as shown, it opens over the lobby and the week stays
        // behind its lock.
        WinterEventIntroductionPopup::SetIntroductionShown(true);
        for (const char* id : {"winter_w1_levels", "winter_w1_wood", "winter_w1_stars", "winter_w1_boombox"}) {
            Complete(id);
            Quests()->GetQuest(id)->Claimed = true;
        }
    }

    /// Three stars on each level of the first week, and `lastStars` on its fifth.
    void SubmitFirstWeek(int lastStars)
    {
        const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Instance();
        int index = 0;
        for (const auto& [file, level] : challenge->GetWeekLevels(1)) {
            // With five levels a week, a lastStars of 2 gives 4 x 3 + 2 = 14 stars and a lastStars
            // of 3 gives the full 15. The index runs from 0, so the fifth level is LevelsPerWeek -
            // 1.
            const int stars = index == Quests::WeeklyChallengeController::LevelsPerWeek - 1 ? lastStars : 3;
            TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
                challenge->Config()->episodeId, stars, 0, 30000, false, {}, file, index, ScoreType::Normal);
            // Each submission gets two frames before the next one is made.
            m_game->Frames(2);
            ++index;
        }
    }

    Ref<Quests::WeeklyChallengeLevelsView> OpenQuestMenu()
    {
        // The event is requested before the scene is loaded, so the lobby knows which event to
        // open. The result may be null, which is why callers assert it, and a view from an earlier
        // call should not be used after the scene is loaded again.
        EventLobbyMenuRoot::RequestEvent("winter_event");
        m_game->Run("scene EventAreaLobbyScene\nwait popup WeeklyQuestMenuPopup\nwait 3");
        return GameObject::FindObjectOfType<Quests::WeeklyChallengeLevelsView>();
    }
};

TEST_F(WinterEventTest, TheCountdownNamesOneDayAloneAndEndsInItsOwnWord)
{
    // An empty text and an ended countdown are different things: half a second left shows no new
    // text but has not ended, while a negative rest gives the closing word and sets the flag.
    struct Case {
        TimeSpan left;
        std::optional<std::string> text;
        bool ended;
    };
    const TimeSpan day = TimeSpan::FromDays(1);
    // The cases sit on both sides of each change of format. Units are cut off, not rounded: one
    // second short of two days is "1 day 23h", and one second short of a day drops the day and
    // reads "23h 59m".
    for (const auto& [left, text, ended] : {
             Case{TimeSpan::FromDays(7), "7 days 0h", false},
             Case{TimeSpan::FromDays(2), "2 days 0h", false},
             Case{TimeSpan::FromDays(2) - TimeSpan::FromSeconds(1), "1 day 23h", false},
             Case{day, "1 day 0h", false},
             Case{day - TimeSpan::FromSeconds(1), "23h 59m", false},
             Case{TimeSpan::FromSeconds(61), "1m 1s", false},
             Case{TimeSpan::FromSeconds(1), "1s", false},
             Case{TimeSpan::FromMilliseconds(500), std::nullopt, false},
             Case{TimeSpan::FromSeconds(-1), "Ended", true},
         }) {
        const EventCountdownStep step = EventCountdownFor(left, "Ended");
        // The seconds left are printed with a failure, since all cases share these two checks.
        EXPECT_EQ(step.text, text) << left.TotalSeconds();
        EXPECT_EQ(step.ended, ended) << left.TotalSeconds();
    }
}

TEST_F(WinterEventTest, TheButtonTellsTheFirstThingThatHolds)
{
    using Status = WinterEventButtonVisualizer::ButtonStatus;
    // The states are walked through in one go, each step building on the one before: introduction,
    // new quest, quest in hand, waiting reward, quest in hand again, and at last the levels.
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
    // With both started quests claimed, neither a reward nor a quest in hand is left to show, and
    // the button turns to the week's levels.
    EXPECT_EQ(WinterEventButtonVisualizer::CurrentStatus(), Status::ChallengeLevels);
}

TEST_F(WinterEventTest, TheEndGrantsUnclaimedRewardsSummedByItem)
{
    // Both coin quests are done and unclaimed; the tickets' quest is claimed already.
    Complete("winter_w1_levels");
    Complete("winter_w1_boombox");
    Complete("winter_w1_stars");
    // Its reward must not be paid a second time, so the popup may count only the two coin quests.
    Quests()->GetQuest("winter_w1_stars")->Claimed = true;
    const int coins = Amount();
    const Ref<WinterEventEndPopup> popup = PopupHost::Show<WinterEventEndPopup>();
    ASSERT_TRUE(popup);
    m_game->Frames(10);
    // The two quests' coins come to 150 together, paid as one sum for the one item.
    EXPECT_EQ(Amount(), coins + 150);
    // Both quests are claimed with the payment, and nothing is left to grant.
    EXPECT_TRUE(popup->UnclaimedRewards().empty());
}

TEST_F(WinterEventTest, TheEndPaysItsRewardsWithTheQuestsClaimsInOneStepAndOnlyOnce)
{
    Complete("winter_w1_levels");
    Complete("winter_w1_boombox");
    Complete("winter_w1_stars");
    const int coins = Amount();
    const int tickets = Amount("CarnivalCurrency");
    // Shows the end popup, gives the payment ten frames, and closes the popup again so that the
    // next call starts afresh. There may be no popup to close, hence the check.
    const auto showEnd = [&] {
        const Ref<WinterEventEndPopup> popup = PopupHost::Show<WinterEventEndPopup>();
        m_game->Frames(10);
        if (popup) {
            popup->Close();
        }
        m_game->Frames(2);
    };

    // The quests' log cannot be written: the coins are not kept either, and the quests stay to be claimed.
    BlockWritesOf("questProgress");
    {
        const Log::Capture log;
        showEnd();
    }
    // Writes are allowed again before the checks, so that only the first attempt fails and the
    // second can save.
    BlockWritesOf("questProgress", false);
    EXPECT_EQ(Amount(), coins);
    EXPECT_EQ(Amount("CarnivalCurrency"), tickets);
    EXPECT_FALSE(Quests()->GetQuest("winter_w1_levels")->Claimed);

    showEnd();
    // The second attempt pays everything once: 150 coins from two quests and 25 tickets from the
    // third, which is left unclaimed here, unlike in the test above.
    EXPECT_EQ(Amount(), coins + 150);
    EXPECT_EQ(Amount("CarnivalCurrency"), tickets + 25);
    EXPECT_TRUE(Quests()->GetQuest("winter_w1_levels")->Claimed);
    EXPECT_TRUE(Quests()->GetQuest("winter_w1_boombox")->Claimed);

    // The claims were saved with the coins: a start that read them anew pays nothing more.
    LogIn();
    m_game->Frames(5);
    // The quests are configured and synchronised after the new login, so the last call to showEnd
    // works from what was saved.
    Quests()->ConfigureQuests(*Quests()->QuestData());
    Quests()->Synchronize(0);
    m_game->Frames(5);
    showEnd();
    EXPECT_EQ(Amount(), coins + 150);
    EXPECT_EQ(Amount("CarnivalCurrency"), tickets + 25);
}

TEST(WinterEventEndTest, TicketsStayOutOfTheInventoryAndCostumesAreKeptForGood)
{
    struct Case {
        std::vector<std::pair<std::string, int>> rewards;
        /// Item and whether it is spent, for each inventory entry.
        std::vector<std::pair<std::string, bool>> entries;
    };
    // Tickets give no entry at all, a costume or an avatar gives one that is not consumable, and
    // other items give a consumable one. The last case mixes the three: three rewards go in, two
    // entries come out, in the order of the rewards.
    for (const auto& [rewards, entries] : {
             Case{{{"VirtualCurrency", 150}}, {{"VirtualCurrency", true}}},
             Case{{{"CarnivalCurrency", 20}}, {}},
             Case{{{"Skin_skin_goldfinch_bobble", 1}}, {{"Skin_skin_goldfinch_bobble", false}}},
             Case{{{"RewardAvatar_Snow", 1}, {"CarnivalCurrency", 5}, {"Boombox", 2}},
                 {{"RewardAvatar_Snow", false}, {"Boombox", true}}},
         }) {
        // The order of the entries is part of the comparison, so the rewards go into a map that
        // keeps the order they were added in.
        OrderedMap<std::string, Quests::QuestConfig> map;
        for (const auto& [item, amount] : rewards) {
            Quests::QuestConfig config;
            config.RewardItemId = item;
            config.RewardAmount = amount;
            map[item] = config;
        }
        std::vector<std::pair<std::string, bool>> written;
        for (const auto& entry : WinterEventEndPopup::InventoryEntries(map)) {
            written.emplace_back(entry.id, entry.consumable);
        }
        // Only ids and the consumable flag are compared, not amounts. The first reward names the
        // failing case, so a case needs at least one reward.
        EXPECT_EQ(written, entries) << rewards.front().first;
    }
}

TEST_F(WinterEventTest, TheChallengeCountsItsLevelsStarsAndAWeekOfQuestsRaisesTheMaximum)
{
    const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Instance();
    // One star short of full: 3 + 3 + 3 + 3 + 2 = 14 of 15. The list must have an entry for each
    // level of the week, or the at() below throws.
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

    // The maximum is read before any quest is done. Three of the week's four quests leave it as it
    // was, and the fourth adds all 15 stars at once; the quests need only be complete, not
    // claimed.
    const int maximum = EpisodeController::Instance()->MaximumAllStars();
    for (const char* id : {"winter_w1_levels", "winter_w1_wood", "winter_w1_stars"}) {
        Complete(id);
    }
    EXPECT_EQ(EpisodeController::Instance()->MaximumAllStars(), maximum);
    Complete("winter_w1_boombox");
    EXPECT_EQ(EpisodeController::Instance()->MaximumAllStars(), maximum + 15);
}

TEST_F(WinterEventTest, TheGiftStaysShutShortOfAllStarsAndIsGoneOnceItsCostumeIsOwned)
{
    ClaimFirstWeeksQuests();
    const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Instance();
    // With 14 of 15 stars the box must stay locked, and pressing it must open nothing.
    SubmitFirstWeek(2);
    Ref<Quests::WeeklyChallengeLevelsView> view = OpenQuestMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(challenge->WeekStarsObtained(1), 14);
    EXPECT_EQ(view->State(), Quests::GiftBoxState::Locked);
    // Week 1 lists levels 1 to 5, in the order of its record.
    std::vector<std::string> expected;
    for (const auto& [file, level] : challenge->GetWeekLevels(1)) {
        expected.push_back(file);
    }
    std::vector<std::string> shown;
    for (const Ref<EventLevelButtonView>& button : view->LevelButtons()) {
        shown.push_back(button->LevelName());
    }
    EXPECT_EQ(shown, expected);
    view->GiftBoxButton()->OnClick();
    m_game->Frames(30);
    EXPECT_FALSE(PopupHost::IsOpen<Quests::WeeklyChallengeGiftAnimationPopup>());

    // The same levels are submitted again, now with three stars on the fifth, which lifts the week
    // from 14 to 15. The lobby is then opened anew to get a view that shows it.
    SubmitFirstWeek(3);
    view = OpenQuestMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->State(), Quests::GiftBoxState::Claimable);
    view->GiftBoxButton()->OnClick();
    m_game->Run("wait popup WeeklyChallengeGiftAnimationPopup\nclick WeeklyChallengeGiftAnimationPopup/Later\nwait 2");

    // Choosing "Later" in the popup does not undo the claim: the box was claimed when it was
    // pressed, so a new visit finds it claimed and its button hidden.
    view = OpenQuestMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->State(), Quests::GiftBoxState::Claimed);
    EXPECT_FALSE(view->GiftButton()->ActiveInHierarchy());
}

// The week's levels rise into their place from 10.8 world units below it, half as wide, and grow and fade in.
TEST_F(WinterEventTest, TheLevelsViewRisesIntoItsPlace)
{
    ClaimFirstWeeksQuests();
    const Ref<Quests::WeeklyChallengeLevelsView> view = OpenQuestMenu();
    ASSERT_TRUE(view);
    const Ref<Transform> place = view->GetTransform();
    // The resting position is copied before the tween starts, because TweenIn moves the view at
    // once.
    const Vec3 rest = place->Position();
    view->TweenIn(0.7f, [] {});
    // No frame has run since the call, so these checks see the starting pose itself: 10.8 units
    // below the resting place, the same x, and half the width.
    EXPECT_NEAR(rest.y - place->Position().y, 10.8f, 1e-3f);
    EXPECT_NEAR(place->Position().x, rest.x, 1e-3f);
    EXPECT_EQ(place->LocalScale().x, 0.5f);
    // One second outlasts the 0.7 seconds of the tween, so the view must now be back at rest and
    // at full width.
    m_game->Run("wait 1");
    EXPECT_NEAR(place->Position().y, rest.y, 1e-3f);
    EXPECT_EQ(place->LocalScale().x, 1.0f);
}

TEST_F(WinterEventTest, AGiftThatCannotBeSavedSaysSoAndTheBoxOpensOnTheNextPress)
{
    ClaimFirstWeeksQuests();
    SubmitFirstWeek(3);
    const Ref<Quests::WeeklyChallengeLevelsView> view = OpenQuestMenu();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->State(), Quests::GiftBoxState::Claimable);
    // With this record blocked the gift cannot be stored, so a press must bring a message instead
    // of the gift animation and leave the box claimable.
    BlockWritesOf("getitems");
    {
        const Log::Capture log;
        view->GiftBoxButton()->OnClick();
        m_game->Frames(30);
    }
    EXPECT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    EXPECT_FALSE(PopupHost::IsOpen<Quests::WeeklyChallengeGiftAnimationPopup>());
    EXPECT_EQ(view->State(), Quests::GiftBoxState::Claimable);
    EXPECT_TRUE(view->GiftButton()->ActiveInHierarchy());

    BlockWritesOf("getitems", false);
    // The message is closed before the second press. The same view is used again without reopening
    // the lobby, so the failed attempt must have left it ready for another.
    m_game->Run("click MessageDialogPopup/Left\nwait closed MessageDialogPopup");
    view->GiftBoxButton()->OnClick();
    m_game->Run("wait popup WeeklyChallengeGiftAnimationPopup");
    EXPECT_EQ(view->State(), Quests::GiftBoxState::Claimed);
}

TEST_F(WinterEventTest, AWeekThatHasComeSaysItIsWaitingBehindTheIntroductionAndOpensAfterIt)
{
    WinterEventIntroductionPopup::SetIntroductionShown(false);
    EventLobbyMenuRoot::RequestEvent("winter_event");
    m_game->Run("scene EventAreaLobbyScene\nwait popup WinterEventIntroductionPopup\nwait 1");
    // The lock is looked up once and kept, so that the same object is seen shown behind the
    // introduction and hidden after it closes.
    const Ref<GameObject> lock = GameObject::Find("Week1/Lock");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->ActiveInHierarchy());
    EXPECT_EQ(lock->GetTransform()->Find("Label")->GetGameObject()->GetComponent<TextLabel>()->Text(),
        "New quests are waiting!");
    m_game->Run("click WinterEventIntroductionPopup/Ok\nwait closed WinterEventIntroductionPopup\nwait 2");
    EXPECT_FALSE(lock->ActiveInHierarchy());
}

TEST_F(WinterEventTest, TheVerifiedStageMovesOnToTheWeekThatHasBegunAndIsKept)
{
    const std::string id = EventController::GetActiveEvent();
    // The stored stage is set back to 0, so that the move to 1 can only come from the update
    // below.
    KeyValueStore::SetInt(EventController::VerifiedStageKey(id), 0);
    // The stage depends on which week has begun, so server time is fetched and given frames to
    // arrive before the update is asked for.
    ServerTimeManager::FetchNewTime({}, true);
    m_game->Frames(10);
    ASSERT_TRUE(ServerTimeManager::HasServerTime());
    EXPECT_EQ(EventController::Instance()->UpdateVerifiedStage(id), 1);
    // The new stage must be written to the store as well as returned.
    EXPECT_EQ(KeyValueStore::GetInt(EventController::VerifiedStageKey(id), 0), 1);
    // An event without levels keeps what was stored.
    KeyValueStore::SetInt(EventController::VerifiedStageKey("egg_hunt"), 2);
    EXPECT_EQ(EventController::Instance()->UpdateVerifiedStage("egg_hunt"), 2);
}

} // namespace tarnwick
