/*
 * Drives the local server through its public calls and compares the answers, the stored documents
 * and the player's coins. Most tests submit or claim something, often while BlockWritesOf makes
 * one document unwritable, and then check that reward and record were kept together or not at all.
 * Failures arrive through a shared callback, and the coins are counted from a base taken at the
 * first login. A further LogIn() starts the game again, so what is checked after it comes from the
 * stored documents and not from memory. Where an answer needs time, the test runs frames or waits
 * before it looks.
 */
#include "cloud/VuzController.h"
#include "features/events/RewardBundle.h"
#include "features/shop/ShopItemData.h"
#include "menus/episodes/EpisodeController.h"
#include "server/LevelLeaderboardManager.h"
#include "server/ServerTimeManager.h"
#include "server/TournamentNetworkHandler.h"
#include "server/local/DummyConnectionMethods.h"
#include "support/SavesTest.h"

namespace tarnwick {

using namespace ServerResponse;

// Holds the coin base and the last failure for the tests. Passing m_fail to a call and reading
// TakeError() afterwards tells whether it failed; a test that skips the reading carries the old
// failure into its next check.
class LocalServerTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        // Taken after the login, so that whatever the player starts with does not count as gained.
        // Later logins in a test leave this base alone, and CoinsGained() spans them.
        m_coins = Amount();
    }

    int CoinsGained() const { return Amount() - m_coins; }
    /// The code of the failure since the last call, or 0.
    int TakeError() { return std::exchange(m_error, {}).errorCode.value_or(0); }

    int m_coins = 0;
    ManagedError::ErrorData m_error;
    // Keeps only the latest failure: a second one overwrites the first. It captures the fixture,
    // so it must not be called after the test has ended.
    const FailCallback m_fail = [this](const ManagedError::ErrorData& error) { m_error = error; };
};

TEST_F(LocalServerTest, ScoresKeepTheBestAndPayOnlyForNewStars)
{
    // The best points and the best stars come from different results: 500 from the first and 3
    // from the second. The third beats neither and must change nothing.
    Win(1, 1, 500);
    Win(1, 3, 400);
    Win(1, 2, 450);
    // The eagle's 70 points are stored under a key of their own and leave the 500 of the ordinary
    // play as they are.
    Server().SubmitScore(
        {}, m_fail, {.level = "1", .points = 70, .tournamentId = 1, .scoreType = ScoreType::TotalDestruction});

    EXPECT_EQ(Document("scores").Dump(),
        R"({"1":{"levelScores":[{"l":"1","p":500,"s":3,"e":70,"td":true,"cwp":true,"stamp":false}]}})");
    EXPECT_EQ(Document("getEpisodesState").At("episodes").At(0).Dump(), R"({"id":1,"s":3,"f":1,"lk":false})");
    // One star and then three pay 12 in all, as much as a single first win with three stars does
    // in the resend test below.
    EXPECT_EQ(CoinsGained(), 12);
    EXPECT_EQ(DummyConnectionMethods::CoinsReceived(18, 3, 0), 6);
    EXPECT_EQ(DummyConnectionMethods::CoinsReceived(18, 3, 1), 0);

    // Loading the stored results again must neither lose stars nor pay for them a second time.
    LogIn();
    EXPECT_EQ(StarsOf(1), 3);
    EXPECT_EQ(CoinsGained(), 12);
    EXPECT_EQ(VuzController::Instance()->SelectedProfile()->CurrentStars, 3);
}

/// A level counts as won by a result of an ordinary play: one with stars, or an egg hunt's, which has points and no
/// stars. An eagle's play alone wins nothing.
TEST_F(LocalServerTest, AResultWithStarsOrAnEggHuntsPointsIsAWin)
{
    const std::pair<LevelSubmission, bool> results[] = {
        {{.level = "3", .points = 900, .stars = 2, .tournamentId = 1}, true},
        {{.level = "EggBasket", .points = 40000, .stars = 0, .tournamentId = 33}, true},
        {{.level = "4", .points = 700, .tournamentId = 1, .scoreType = ScoreType::TotalDestruction}, false},
    };
    for (const auto& [submission, won] : results) {
        Server().SubmitScore({}, m_fail, submission);
        m_game->Wait(0.5);
        // The eagle's result is stored too, so all three levels must be found; only Played() tells
        // a win from a mere entry. The pointer is read in the next check, hence the assertion
        // before it.
        const PlayerLevelScore* score = Server().CachedLevelScores().at(submission.tournamentId).Find(submission.level);
        ASSERT_NE(score, nullptr) << submission.level;
        EXPECT_EQ(score->Played(), won) << submission.level;
    }
    EXPECT_EQ(TakeError(), 0);
}

TEST_F(LocalServerTest, WritesKeepUnknownKeysAndTheirOrder)
{
    // The keys "new" and "z" stand for data this program does not know, and "9" comes before "1"
    // to show that nothing is sorted.
    PutDocument("scores",
        R"({"9":{"levelScores":[]},"1":{"new":1,"levelScores":[{"z":0,"l":"1","p":900,"s":1},{"l":"2","s":2}]}})");
    // Two stars beat the stored one, but 100 points do not beat 900, so only "s" changes. The
    // comparison stops there because further keys may follow it.
    Win(1, 2, 100);
    EXPECT_TRUE(Document("scores").Dump().starts_with(
        R"({"9":{"levelScores":[]},"1":{"new":1,"levelScores":[{"z":0,"l":"1","p":900,"s":2,)"));
    EXPECT_EQ(StarsOf(2), 2);
}

TEST_F(LocalServerTest, ResendPaysTheCoinsOnceWhicheverWriteFailed)
{
    int level = 0;
    // Each round wins a new level while another of the three documents is blocked, so the
    // submission breaks off at a different point each time.
    for (const char* document : {"scores", "getEpisodesState", "getitems"}) {
        BlockWritesOf(document);
        Win(++level, 3);
        EXPECT_FALSE(TournamentNetworkHandler::IsSubmissionComplete());
        BlockWritesOf(document, false);
        // Nothing is submitted again by the test: the handler itself has to resend within this
        // wait. The totals must then be 12, 24 and 36; a step repeated with payment would show as
        // more.
        m_game->Wait(1.2);
        EXPECT_TRUE(TournamentNetworkHandler::IsSubmissionComplete());
        EXPECT_EQ(CoinsGained(), 12 * level) << document;
    }
}

TEST_F(LocalServerTest, AResultThatIsNotSavedLeavesTheEpisodesStateInMemoryAsStored)
{
    Win(1, 1, 500);
    // Gives -1 when the episode is missing, so that a lost entry is not mistaken for one with no
    // stars.
    const auto starsInMemory = [] {
        const auto& states = *Server().CachedEpisodeCurrentStates();
        const auto episode = std::ranges::find(states, 1, &EpisodeCurrentState::Id);
        return episode != states.end() ? episode->Stars : -1;
    };
    ASSERT_EQ(starsInMemory(), 1);
    BlockWritesOf("scores");
    // Would raise the episode from one star to three, but the scores cannot be written, so the
    // copy in memory must stay at one as well.
    Server().SubmitScore({}, m_fail, {.level = "1", .points = 900, .stars = 3, .tournamentId = 1});
    m_game->Wait(0.5);
    BlockWritesOf("scores", false);
    EXPECT_NE(TakeError(), 0);
    EXPECT_EQ(starsInMemory(), 1);

    // So a later save of the state does not store the stars of a result that was not saved.
    Server().UnlockNextEpisode(2, {}, m_fail);
    m_game->Wait(0.5);
    EXPECT_EQ(TakeError(), 0);
    // The unlocking saves the whole state, the first episode included. A 3 here would mean that
    // the unsaved result had slipped in with it.
    EXPECT_EQ(Document("getEpisodesState").At("episodes").At(0).At("s").AsInt(), 1);
    EXPECT_FALSE(Document("getEpisodesState").At("episodes").At(1).At("lk").AsBool());
}

TEST_F(LocalServerTest, AProfileTotalLeftShortFollowsTheEpisodesStateOnceItIsReadOrSaved)
{
    Win(1, 3);
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    // As a kill between the scores' save and the profile's, which are in two zones, leaves the stored profile.
    profile->CurrentStars = 1;
    // Reading the state is enough to lift the total from 1 to the 3 stars that the episodes hold.
    Server().GetEpisodesState({}, m_fail);
    m_game->Frames(2);
    EXPECT_EQ(profile->CurrentStars, 3);

    profile->CurrentStars = 1;
    Server().UnlockNextEpisode(2, {}, m_fail);
    // The total is taken from the episodes, 3 + 2 = 5, and not by adding the new stars to the
    // short total, which would give 1 + 2 = 3.
    Server().SubmitScore({}, m_fail, {.level = "2", .points = 900, .stars = 2, .tournamentId = 1});
    m_game->Wait(0.5);
    EXPECT_EQ(profile->CurrentStars, 5);
    // Never downwards: another device's results may reach the profile before its scores.
    profile->CurrentStars = 9;
    Server().GetEpisodesState({}, m_fail);
    m_game->Frames(2);
    EXPECT_EQ(profile->CurrentStars, 9);
    EXPECT_EQ(TakeError(), 0);
}

TEST_F(LocalServerTest, FinishingAnEpisodeOpensTheNext)
{
    EXPECT_FALSE(EpisodeController::Instance()->IsEpisodeUnlocked(2));
    std::vector<LevelSubmission> results;
    for (const ThemedLevel& level : EpisodeController::Instance()->FindEpisode(1)->Levels) {
        // The submissions name a level by its number alone, so "Level1" becomes "1". One star each
        // is enough to finish a level.
        results.push_back({.level = Strings::Replace(level.Name, "Level", ""), .stars = 1, .tournamentId = 1});
    }
    // The whole episode takes a while to store: the game starts again only once it has.
    bool stored = false;
    // Leaves out the last level, so the episode is one short of finished and the next must stay
    // locked after the restart.
    Server().SubmitCheatScores(1, [&](int, int) { stored = true; }, m_fail, {results.begin(), results.end() - 1});
    m_game->WaitUntil("the scores to be stored", [&] { return stored; });
    LogIn();
    EXPECT_FALSE(EpisodeController::Instance()->IsEpisodeUnlocked(2));
    // One less than the number of levels, since the last one has not been played yet.
    EXPECT_EQ(Server().LastPlayedLevelOfOldPlayer(), std::pair(1, static_cast<int>(results.size()) - 1));

    Server().SubmitCheatScores(1, {}, m_fail, {results.back()});
    LogIn();
    EXPECT_TRUE(EpisodeController::Instance()->IsEpisodeUnlocked(2));
}

TEST_F(LocalServerTest, ItemsAreCountedAgainstTheStoredCopy)
{
    // Nine given and eight used leave one hammer. The first use takes it, and the second must not
    // push the used count past the given one, so both rounds expect the same document.
    PutDocument("getitems", R"({"items":[{"i":"Hammer","gq":9,"uq":8},{"i":"Relic","gq":1,"uq":0}]})");
    for (int use = 0; use < 2; ++use) {
        Server().UseItem({}, m_fail, {.item = "Hammer"});
        EXPECT_EQ(Document("getitems").At("items").At(0).Dump(), R"({"i":"Hammer","gq":9,"uq":9})");
    }
    EXPECT_EQ(Amount("Hammer"), 0);
    EXPECT_EQ(Document("getitems").At("items").At(1).At("i").AsString(), "Relic");

    // An entry without its counts cannot be counted against, so the use must fail and not assume a
    // number.
    PutDocument("getitems", R"({"items":[{"i":"Hammer"}]})");
    Server().UseItem({}, m_fail, {.item = "Hammer"});
    // Read before TakeError(), which clears the message together with the code.
    EXPECT_TRUE(m_error.errorMessage.starts_with("IncrementItemAmount failed: "));
    EXPECT_EQ(TakeError(), 500);
}

TEST_F(LocalServerTest, PurchaseIsPaidInFullOrNotMade)
{
    const int hammers = Amount("Hammer");
    // Costs all the coins but one, so the purchase can be paid once and not twice.
    const ShopItemData offer{.Type = "PowerUp",
        .Price = static_cast<float>(m_coins - 1),
        .CurrencyId = "IVC",
        .ItemId = "Hammer",
        .AmountToBuy = 2};
    const auto buy = [&] { Server().PurchaseShopItemsWithVirtualCurrency(2, {}, m_fail, offer, "1", ""); };

    // Had the failed attempt kept the coins, the next one could not be paid and would fail.
    BlockWritesOf("getitems");
    buy();
    EXPECT_NE(TakeError(), 0);
    BlockWritesOf("getitems", false);
    buy();
    EXPECT_EQ(TakeError(), 0);
    buy();
    EXPECT_EQ(TakeError(), ManagedError::InventoryItemAmountZero);
    // One coin is left and two hammers were added: the failed first attempt and the refused third
    // one changed neither number.
    EXPECT_EQ(std::pair(Amount(), Amount("Hammer")), std::pair(1, hammers + 2));
}

TEST_F(LocalServerTest, EachRewardIsGivenExactlyOnce)
{
    // Each claim is worth 5 coins and goes to a different log, so one loop can put them all
    // through the same three attempts.
    const std::function<void()> claims[]{
        [&] {
            Server().AddFortuneWheelReward({"VirtualCurrency", 5, "90000"}, {}, m_fail);
        },
        [&] {
            Server().AddHolidayCalendarLog({"01.12.2026", "VirtualCurrency", "5"}, {}, m_fail);
        },
        [&] {
            Server().AddSpaceHogReward({1, 0, "VirtualCurrency", 5}, {}, m_fail);
        },
        [&] {
            Server().SaveQuestReward("quest", {3, 3, QuestReward{"VirtualCurrency", 5}}, {}, m_fail);
        },
        [&] {
            Server().AddLeaderboardsReward({"week"}, {{"VirtualCurrency", 5}}, {}, m_fail);
        },
        [&] {
            Server().AddMilestonesReward({1, "Stars1", "VirtualCurrency", 5}, {}, m_fail);
        },
    };
    int expected = 0;
    for (const auto& claim : claims) {
        // The coins gained so far tell the claims apart in a failure message: 0 for the first, 5
        // for the second and so on.
        SCOPED_TRACE(expected);
        BlockWritesOf("getitems");
        claim();
        EXPECT_NE(TakeError(), 0);
        BlockWritesOf("getitems", false);
        // Repeats the blocked claim. It would be refused if the record had been kept without the
        // coins.
        claim();
        EXPECT_EQ(TakeError(), 0);
        // The reward is now on record, so the same claim must fail, and the total may rise by 5
        // only once for the three attempts.
        claim();
        EXPECT_NE(TakeError(), 0);
        EXPECT_EQ(CoinsGained(), expected += 5);
    }

    const Log::Capture log;
    Server().AddEventsRewards({{"first", {{"VirtualCurrency", 1}}}}, {}, m_fail);
    // Holds "first" again beside a new one. Unlike the single claims above, the repeated reward is
    // passed over without an error and the rest is paid: 1 + 2 = 3.
    Server().AddEventsRewards({{"first", {{"VirtualCurrency", 1}}}, {"second", {{"VirtualCurrency", 2}}}}, {}, m_fail);
    EXPECT_EQ(TakeError(), 0);
    EXPECT_EQ(CoinsGained(), expected + 3);
}

TEST_F(LocalServerTest, OperationsAskedForInOneStepAreSavedTogetherOrNotAtAll)
{
    const RandomLevelBlockAcquisition box{"CoinBox_1_20261229#0_SproutPerch", "29.12.2026"};
    const auto claim = [&] {
        // The grant and its record are asked for inside one step, so that they share one save. The
        // frames after it let the outcome reach m_fail.
        Server().InOneStep([&] {
            Server().GrantItems("VirtualCurrency", 20);
            Server().SubmitRandomLevelBlockAcquisition({}, m_fail, box);
        });
        m_game->Frames(2);
    };
    const auto claimed = [&] {
        return std::ranges::count(*Server().RandomLevelBlockAcquisitions(), box.Id, &RandomLevelBlockAcquisition::Id);
    };

    // The claim's document cannot be written, after the coins' was: neither is kept, here or on the disk.
    BlockWritesOf("getEpisodesState");
    claim();
    EXPECT_NE(TakeError(), 0);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(claimed(), 0);
    BlockWritesOf("getEpisodesState", false);
    // The checks above saw the memory; after the restart the same two are made against what was
    // stored.
    LogIn();
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(claimed(), 0);

    claim();
    EXPECT_EQ(TakeError(), 0);
    LogIn();
    EXPECT_EQ(CoinsGained(), 20);
    EXPECT_EQ(claimed(), 1);
}

TEST_F(LocalServerTest, APlayerLevelsBonusIsPaidWithItsRecordAndOnlyOnce)
{
    const auto claim = [&](int level) {
        Server().InOneStep([&] {
            // The coins are asked for before the claim is judged, so a refused claim has to take
            // them back. This call has no failure callback; the error comes from the claim.
            Server().AddBatchItems({{"VirtualCurrency", 7, true}}, {}, {});
            Server().ClaimLevelingUpBonus(level, {}, m_fail);
        });
        m_game->Frames(2);
    };

    // The inventory cannot be written: neither the coins nor the record is kept, so the bonus is still due.
    BlockWritesOf("getitems");
    claim(3);
    EXPECT_NE(TakeError(), 0);
    BlockWritesOf("getitems", false);
    LogIn();
    EXPECT_EQ(CoinsGained(), 0);

    claim(3);
    EXPECT_EQ(TakeError(), 0);
    EXPECT_EQ(CoinsGained(), 7);
    // Offered again after a restart that lost the profile's level: refused as paid, and nothing is given.
    LogIn();
    claim(3);
    EXPECT_EQ(TakeError(), ManagedError::CodeBadRequest);
    // A level below the one already paid is refused too, although it was never claimed here, while
    // level 4 is paid and brings the total to 14.
    claim(2);
    EXPECT_EQ(TakeError(), ManagedError::CodeBadRequest);
    EXPECT_EQ(CoinsGained(), 7);
    claim(4);
    EXPECT_EQ(TakeError(), 0);
    LogIn();
    EXPECT_EQ(CoinsGained(), 14);
}

TEST_F(LocalServerTest, ALogLostInBothCopiesPaysNoneOfWhatItMayHaveHeld)
{
    const std::int64_t now = WallClock::UnixSeconds();
    const std::string lostAt = fmt::format(R"("lostAt":{})", now);
    const std::string today = WallClock::UtcNow().Format("dd.MM.yyyy");
    const std::string tomorrow = WallClock::UtcNow().AddDays(1).Format("dd.MM.yyyy");
    // Pairs an emptied log that carries the time of its loss with a claim that it may have held
    // and, where there is one, a claim that can only be newer.
    struct Case {
        const char* log;
        std::string marked;
        std::function<void()> mayHaveBeenClaimed;
        std::function<void()> cameLater;
    };
    const std::vector<Case> cases = {
        {"leaderboardsRewardLog", "{\"rewards\":[]," + lostAt + "}",
            [&] {
                Server().AddLeaderboardsReward({"C7D_0"}, {{"VirtualCurrency", 5}}, {}, m_fail);
            },
            [&] {
                Server().AddLeaderboardsReward({"C7D_9999"}, {{"VirtualCurrency", 5}}, {}, m_fail);
            }},
        {"questProgress", "{\"progress\":{}," + lostAt + "}",
            [&] {
                Server().SaveQuestReward("unknown", {3, 3, QuestReward{"VirtualCurrency", 5}}, {}, m_fail);
            },
            {}},
        {"fortuneLog", "{\"rewards\":[]," + lostAt + "}",
            [&] {
                Server().AddFortuneWheelReward({"VirtualCurrency", 5, std::to_string(now)}, {}, m_fail);
            },
            [&] {
                // A day of 86400 seconds after the loss, so this spin cannot have been in the lost
                // log, whereas one at the moment of the loss could have been.
                Server().AddFortuneWheelReward({"VirtualCurrency", 5, std::to_string(now + 86400)}, {}, m_fail);
            }},
        {"holidayCalendarLog", "{\"claimed\":[]," + lostAt + "}",
            [&] {
                Server().AddHolidayCalendarLog({today, "VirtualCurrency", "5"}, {}, m_fail);
            },
            [&] {
                Server().AddHolidayCalendarLog({tomorrow, "VirtualCurrency", "5"}, {}, m_fail);
            }},
        {"milestonesRewardLog", "{\"rewards\":[]," + lostAt + "}",
            [&] {
                Server().AddMilestonesReward({1, "Stars1", "VirtualCurrency", 5}, {}, m_fail);
            },
            {}},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        PutDocument(c.log, c.marked);
        c.mayHaveBeenClaimed();
        m_game->Frames(2);
        EXPECT_NE(TakeError(), 0);
        EXPECT_EQ(CoinsGained(), expected);
        // Left empty for the quests and the milestones, and calling an empty function would throw.
        // Their refused claims leave the expected sum as it is.
        if (c.cameLater) {
            c.cameLater();
            m_game->Frames(2);
            EXPECT_EQ(TakeError(), 0);
            EXPECT_EQ(CoinsGained(), expected += 5);
            // The mark must outlast the new entry, or the older claims could be paid again after
            // the first newer one.
            EXPECT_TRUE(Document(c.log).Contains("lostAt"));
        }
    }
}

TEST_F(LocalServerTest, AMilestonesLogLostWithTheProgressOfThenPaysOnlyWhatWasNotReachedThen)
{
    // The first episode's first milestone asks for 36 stars and its second for 72; at the loss it had 40.
    const std::string lostAt = fmt::format(R"("lostAt":{})", WallClock::UnixSeconds());
    PutDocument("milestonesRewardLog", R"({"rewards":[],)" + lostAt + R"(,"reachedAtLoss":[{"id":1,"s":40,"f":0}]})");
    PutDocument("getEpisodesState", R"({"episodes":[{"id":1,"s":40,"f":0,"lk":false}]})");
    // Returns the error code of this claim alone, 0 when it was paid.
    const auto claim = [&](const char* milestone) {
        Server().AddMilestonesReward({1, milestone, "VirtualCurrency", 5}, {}, m_fail);
        m_game->Frames(2);
        return TakeError();
    };
    EXPECT_NE(claim("Stars1"), 0) << "reached then, so it may have been claimed";
    EXPECT_NE(claim("Stars2"), 0) << "not reached, so it cannot be claimed";
    // With 80 stars the second milestone's 72 are reached, and the 40 at the loss prove that they
    // were not reached then.
    PutDocument("getEpisodesState", R"({"episodes":[{"id":1,"s":80,"f":0,"lk":false}]})");
    EXPECT_EQ(claim("Stars2"), 0) << "reached since the loss, so never claimed before it";
    // Refused now because the payment just made is in the log, not because of the loss.
    EXPECT_NE(claim("Stars2"), 0);
    EXPECT_EQ(CoinsGained(), 5);
    // Without the progress of then, any milestone may have been claimed.
    PutDocument("milestonesRewardLog", R"({"rewards":[],)" + lostAt + "}");
    EXPECT_NE(claim("Stars3"), 0);
    EXPECT_EQ(CoinsGained(), 5);
}

TEST_F(LocalServerTest, StaleEagleStateKeepsEveryCooldown)
{
    ZephrokState answer;
    Server().UpdateZephrokState({false, "50", "60", "70"}, {}, m_fail);
    // Sends older times than the stored ones, as a client with an old copy would. The answer must
    // be the stored state, so that the client can take over the later times.
    Server().UpdateZephrokState(
        {false, "10", "20", "30"}, [&](const ZephrokState& state) { answer = state; }, m_fail);
    EXPECT_EQ(ToJson(answer), Document("zephrok"));
    EXPECT_EQ(answer.LastSkarra(), 70);
}

TEST_F(LocalServerTest, RandomLevelLogsArePrunedByDay)
{
    for (const char* date : {"02.03.2025", "03.03.2025", "3.3.2025", "04.03.2025", "04.03.2025"}) {
        Server().SubmitRandomLevelOpened({}, m_fail, {date, date});
    }
    // A day written year first does not make the cut: four entries still stand. The next call,
    // written as in the log, brings them down to two and keeps the day it names.
    Server().PruneRandomLevelsOpened({}, m_fail, "2025-03-03");
    EXPECT_EQ(Server().RandomLevelsOpened()->size(), 4u);
    Server().PruneRandomLevelsOpened({}, m_fail, "03.03.2025");
    LogIn();
    EXPECT_EQ(ToJson(*Server().RandomLevelsOpened()).Dump(),
        R"([{"s":"03.03.2025","d":"03.03.2025"},{"s":"04.03.2025","d":"04.03.2025"}])");
}

TEST_F(LocalServerTest, LeaderboardRanksTheListedProfiles)
{
    const auto profile = [](const char* name) { return std::make_shared<PlayerProfile>(PlayerProfile{name}); };
    LevelLeaderboardManager::AddScore("A", "1", 10);
    LevelLeaderboardManager::AddScore("Unlisted", "1", 99);
    // Setting empty data must not wipe what was added before it, or A would be missing from the
    // ranks below.
    LevelLeaderboardManager::SetLeaderboardData({});
    LevelLeaderboardManager::AddScore("B", "1", 10);
    LevelLeaderboardManager::AddScore("B", "2", 1);

    const PlayerProfiles listed{profile("B"), profile("A")};
    // The 99 belongs to a player who is not in the list, so the best is 10.
    EXPECT_EQ(LevelLeaderboardManager::GetLevelTopScore("1", listed), 10);
    // A and B are level with 10 points each, and A comes first although B is listed first.
    EXPECT_EQ(LevelLeaderboardManager::GetLevelHighscore("1", listed).at(0).m_profile->OriginalName, "A");
    // B leads the totals with 10 + 1 = 11 over two levels, against A's 10.
    EXPECT_EQ(LevelLeaderboardManager::GetPlayersTotalScore(listed).at(0).m_score, 11);
}

TEST_F(LocalServerTest, ServerTimeCorrectsTheDeviceClockUntilItIsFetchedAgain)
{
    ServerTimeManager::SetLastLocalUtcInSeconds(WallClock::UnixSeconds());
    // Puts the server an hour behind the device at the same moment, and that difference is taken
    // off every later reading of the device clock.
    ServerTimeManager::SetLastServerUtcInSeconds(WallClock::UnixSeconds() - 3600);
    EXPECT_EQ(WallClock::UtcNow() - ServerTimeManager::ApproximateRealUtcNow(), TimeSpan::FromHours(1));
    ServerTimeManager::FetchNewTime({}, true);
    EXPECT_TRUE(ServerTimeManager::HasServerTime());
    // The fetched time replaces the hour's difference within the call itself, as no frame runs in
    // between.
    EXPECT_EQ(ServerTimeManager::ApproximateRealUtcNow(), WallClock::UtcNow());
}

} // namespace tarnwick
