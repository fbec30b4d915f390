/*
 * Plays an egg hunt event against the test server: submitted scores earn stamps, stamps open
 * reward bundles week by week, and claims pay out and are written to a reward log. Requests are
 * answered only as frames run, so the tests advance the game before they read a result, or hold it
 * still to look at the time between request and answer. Failed writes and a lost log are staged
 * through the stored documents. The final test needs no login, as it checks only how a score is
 * drawn.
 */
#include "cloud/merge/DocumentMerge.h"
#include "features/events/EggHuntEndPopup.h"
#include "features/events/EventController.h"
#include "menus/lobbies/EggHuntLevelButtonView.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "server/TournamentNetworkHandler.h"
#include "server/records/RecordJson.h"
#include "support/SavesTest.h"

namespace tarnwick {

class EggHuntTest : public SavesTest {
protected:
    static constexpr auto EventId = "egg_hunt_4.7";

    void SetUp() override { LogIn(); }

    // The controller is fetched anew on each call, so no test holds on to one across a login.
    static Ref<EventController> Events() { return EventController::Instance(); }
    static const ServerResponse::EventLevelConfig& Levels() { return *Events()->GetLevels(EventId); }
    static const RewardBundle& Bundle(int week, int index)
    {
        return Events()->GetRewards(EventId)->Weeks.at(week).RewardBundles.at(index);
    }

    /// Wins the first levels of a week (from 0), at the gold score when `stamped`.
    void Stamp(int week, int levels, bool stamped = true, int points = 30000)
    {
        const std::vector<std::string>& names = Levels().Weeks.at(week).Levels;
        for (int level = 0; level < levels; ++level) {
            TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
                Levels().EpisodeId, 3, 0, points, stamped, {}, names.at(level), level, ScoreType::Normal);
            m_game->Frames(2);
        }
        m_game->Frames(5);
    }
};

TEST_F(EggHuntTest, StampsOpenTheFirstBundleAtThreeAndTheSecondAtTen)
{
    struct Case {
        int stamps;
        bool firstClaimable;
        bool secondClaimable;
    };
    // The cases share one session and stamps are not taken away, so their counts must rise from
    // case to case.
    for (const auto [stamps, first, second] : {Case{2, false, false}, Case{3, true, false}, Case{10, true, true}}) {
        Stamp(0, stamps);
        EXPECT_EQ(Events()->IsRewardClaimable(EventId, Bundle(0, 0)), first) << stamps;
        EXPECT_EQ(Events()->IsRewardClaimable(EventId, Bundle(0, 1)), second) << stamps;
    }
    // The second week counts its own stamps.
    EXPECT_TRUE(Events()->IsRewardLocked(EventId, Bundle(1, 0)));
    Stamp(1, 3);
    EXPECT_TRUE(Events()->IsRewardClaimable(EventId, Bundle(1, 0)));
    EXPECT_TRUE(Events()->IsRewardLocked(EventId, Bundle(1, 1)));
    // The week is an output. Both weeks have a claimable bundle by now and the earlier one is
    // reported. For locked bundles it is week 1, since both bundles of week 0 are open.
    int week = -1;
    EXPECT_TRUE(Events()->HasClaimableRewards(EventId, week));
    EXPECT_EQ(week, 0);
    EXPECT_TRUE(Events()->HasLockedRewards(EventId, week));
    EXPECT_EQ(week, 1);
}

TEST_F(EggHuntTest, AScoreBelowGoldLaterKeepsTheStamp)
{
    Stamp(0, 3);
    // Submits the same three levels again with 100 points and no stamp; the count must stay at 3.
    Stamp(0, 3, false, 100);
    EXPECT_EQ(Events()->GetStampsForWeek(EventId, *Server().CachedLevelScores().Find(Levels().EpisodeId), 0), 3);
}

TEST_F(EggHuntTest, ARefusedClaimReportsItAndLeavesTheBundleClaimable)
{
    Stamp(0, 3);
    const int seeds = Amount("BirdFood");
    // With the log unwritable the claim has to fail as a whole: the error callback runs, the
    // balance does not move and the bundle can be tried again.
    BlockWritesOf("eventRewardLog");
    std::optional<ManagedError::ErrorData> refusal;
    Events()->ClaimReward(Bundle(0, 0), {}, [&](const ManagedError::ErrorData& error) { refusal = error; });
    m_game->Frames(5);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(Amount("BirdFood"), seeds);
    EXPECT_TRUE(Events()->IsRewardClaimable(EventId, Bundle(0, 0)));

    BlockWritesOf("eventRewardLog", false);
    bool stored = false;
    // No frame runs between this claim and the next, so the first is still unanswered when the
    // second arrives. The balance check below then shows that only one of them paid.
    Events()->ClaimReward(Bundle(0, 0), [&] { stored = true; });
    // A second claim before the answer is refused on the spot.
    const Log::Capture log;
    Events()->ClaimReward(Bundle(0, 0));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "has already been claimed"));
    m_game->Frames(5);
    EXPECT_TRUE(stored);
    EXPECT_EQ(Amount("BirdFood"), seeds + Bundle(0, 0).Items.front().Amount);
    EXPECT_TRUE(Events()->IsRewardClaimed(Bundle(0, 0)));

    // The claim must still be known after synchronizing, not just in the state left by the claim
    // itself.
    Events()->Synchronize();
    m_game->Frames(5);
    EXPECT_TRUE(Events()->IsRewardClaimed(Bundle(0, 0)));
}

TEST_F(EggHuntTest, ALostLogWithTheStampsOfThenPaysOnlyTheBundlesOpenedSince)
{
    // When the log was lost, the first week had three stamps: its first bundle was open, its second not.
    Stamp(0, 3);
    const std::vector<std::string>& names = Levels().Weeks.at(0).Levels;
    Json stamped = Json::Array();
    // Each stamp is recorded as the episode id in text form and the minimal level name, not the
    // full name the configuration lists.
    for (int level = 0; level < 3; ++level) {
        stamped.Push(Json::Object({{"e", Json(std::to_string(Levels().EpisodeId))},
            {"l", Json(LevelNameFormattingUtil::GetMinimalLevelName(names.at(level)))}}));
    }
    Json lost = Json::Object({{"rewards", Json::Object()}, {DocumentMerge::LostAtKey, Json(WallClock::UnixSeconds())}});
    lost[DocumentMerge::StampedAtLossKey] = stamped;
    PutDocument("eventRewardLog", lost.Dump());
    Stamp(0, 10);
    // Read after the stamping, so that the difference at the end comes from the claims alone.
    const int seeds = Amount("BirdFood");
    const auto claim = [&](const RewardBundle& bundle) {
        std::optional<ManagedError::ErrorData> refusal;
        // Goes straight to the server, past the controller's own check for repeated claims, so
        // that the server's rules decide. An unset refusal after the frames counts as success.
        Server().AddEventsRewards({bundle}, {}, [&](const ManagedError::ErrorData& error) { refusal = error; });
        m_game->Frames(5);
        return !refusal;
    };
    EXPECT_FALSE(claim(Bundle(0, 0))) << "open then, so it may have been claimed";
    EXPECT_FALSE(claim(Bundle(1, 0))) << "not open, so it cannot be claimed";
    EXPECT_TRUE(claim(Bundle(0, 1))) << "opened since the loss, so never claimed before it";
    {
        // Claimed once more, it is known as claimed, and pays nothing.
        const Log::Capture log;
        claim(Bundle(0, 1));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "already claimed"));
    }
    int paid = 0;
    // A bundle may hold several items, so only the bird food is summed. Adding it once proves that
    // neither the refused claims nor the repeated one paid.
    for (const ItemReward& item : Bundle(0, 1).Items) {
        paid += item.ItemId == "BirdFood" ? item.Amount : 0;
    }
    EXPECT_EQ(Amount("BirdFood"), seeds + paid);
}

TEST_F(EggHuntTest, EndPopupAsksQuietlyAboutEventsWithoutLevels)
{
    Stamp(0, 1);
    const Log::Capture log;
    // Asking must log no error, even though the popup has nothing to show.
    EXPECT_FALSE(EggHuntEndPopup::ShouldShow());
    EXPECT_TRUE(log.Messages(Log::Level::Error).empty());
    EXPECT_FALSE(EggHuntEndPopup::DidPlayLevels("egg_hunt_3.17"));
    EXPECT_TRUE(EggHuntEndPopup::DidPlayLevels(EventId));
}

TEST(EggHuntStampTest, AnUnstampedScoreFillsByItsShareOfGoldUpToMostOfTheEgg)
{
    struct Case {
        int points;
        int gold;
        bool stamped;
        float fill;
        float alpha;
    };
    // 12000 of 20000 fills 0.6. 30000 of 20000 would be 1.5 but stops at 0.85, so that only a
    // stamp shows a full egg. A stamp fills it even at 100 points, and a gold score of 0 gives the
    // cap, not a division by zero.
    for (const auto [points, gold, stamped, fill, alpha] : {
             Case{12000, 20000, false, 0.6f, 0.5f},
             Case{30000, 20000, false, 0.85f, 0.5f},
             Case{100, 20000, true, 1.0f, 1.0f},
             Case{500, 0, false, 0.85f, 0.5f},
         }) {
        PlayerLevelScore score;
        score.points = points;
        score.earnedStamp = stamped;
        const auto [shownFill, shownAlpha] = EggHuntLevelButtonView::StampLook(score, gold);
        EXPECT_FLOAT_EQ(shownFill, fill) << points;
        EXPECT_FLOAT_EQ(shownAlpha, alpha) << points;
    }
}

} // namespace tarnwick
