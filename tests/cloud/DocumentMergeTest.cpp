/*
 * Checks how DocumentMerge joins the cached and the cloud copy of a player's documents into one
 * list. Tests build both copies as SavedGame literals of a name, a date and JSON text, merge them,
 * then look a document up by name and compare its fields or its exact dump. The cases cover
 * field-by-field merges, documents where one side wins whole, logs whose claims have to survive,
 * and logs that no copy can supply, which come back with a mark of the loss. The loss tests run on
 * the engine fixture with a pinned clock, because the mark holds a time. The last test checks the
 * shape rules that decide whether a document's text counts as its record at all.
 */
#include "cloud/merge/DocumentMerge.h"
#include "platform/time/DateTime.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

// Finds the document by name and parses its text. The name has to be in the list, since the result
// of FindGame is dereferenced here and is null for a name that is not there; tests of absence call
// FindGame themselves.
Json Merged(const SavedGames& games, const char* name)
{
    return Json::Parse(FindGame(games, name)->content);
}

// Takes the cache's documents first and the cloud's second; the order matters, as a tie in dates
// goes to the cloud. Only the documents of each side are filled in, so tests that also name
// set-aside documents call BuildMergedPlayerZoneGames directly.
SavedGames MergePlayerZone(SavedGames cached, SavedGames cloud)
{
    return DocumentMerge::BuildMergedPlayerZoneGames({cached}, {cloud});
}

} // namespace

TEST(DocumentMerge, ScoresKeepTheBestOfBothAndDecideTheEpisodeTotals)
{
    // Level 1 is in both copies with the better "p" and "s" in the older one, level 2 only in the
    // cache and level 3 only in the cloud. Neither copy's episode total of 4 matches the merged
    // levels.
    const SavedGames games
        = MergePlayerZone({{"scores", 5, R"({"1":{"levelScores":[{"l":"1","p":90,"s":3},{"l":"2","p":10,"s":1}]}})"},
                              {"getEpisodesState", 5, R"({"episodes":[{"id":1,"s":4},{"id":2,"lk":true}]})"}},
            {{"scores", 9, R"({"1":{"levelScores":[{"l":"3","s":2},{"l":"1","p":50,"s":2,"e":7,"td":true,"x":1}]}})"},
                {"getEpisodesState", 1, R"({"episodes":[{"id":1,"s":4,"f":1},{"id":2,"lk":false}],"future":true})"}});

    const Json levels = Merged(games, "scores").At("1").At("levelScores");
    // Fields are chosen one by one: 90 and 3 come from the cache, "e", "td" and the unknown "x"
    // from the cloud. Flags that neither copy has are written out as false.
    EXPECT_EQ(levels.At(0).Dump(), R"({"l":"1","p":90,"s":3,"e":7,"td":true,"cwp":false,"stamp":false,"x":1})");
    EXPECT_EQ(levels.Size(), 3u);
    // The merged document takes the later of the dates 5 and 9, even though the best values came
    // from the copy dated 5.
    EXPECT_EQ(FindGame(games, "scores")->modificationDate, 9);

    const Json state = Merged(games, "getEpisodesState");
    // The total is added up again from the merged levels: 3 + 1 + 2 = 6, not the 4 that both
    // copies state. Episode 2 has no levels and gets 0, and its "lk" is false as soon as one side
    // says so.
    EXPECT_EQ(state.At("episodes").Dump(), R"([{"id":1,"s":6,"f":1,"lk":false},{"id":2,"s":0,"f":0,"lk":false}])");
    // A key that the merge does not know survives even from the older copy, here dated 1 against
    // 5, so a document with extra fields loses none of them.
    EXPECT_TRUE(state.Contains("future"));
}

TEST(DocumentMerge, InventoryTakesTheLargerCountsAndTheLowerPrice)
{
    const SavedGames games = MergePlayerZone(
        {{"getitems", 1,
            R"({"items":[{"i":"a","gq":9,"uq":1}],"nonConsumables":[{"name":"s","price":5,"enabled":true}]})"}},
        {{"getitems", 2, R"({"items":[{"i":"a","gq":4,"uq":3}],"nonConsumables":[{"name":"s","price":7}]})"}});
    // Each count is taken by itself: 9 from the cache and 3 from the cloud, a pair that neither
    // copy held. The price is the lower of 5 and 7, although the copy with 5 is the older one.
    EXPECT_EQ(Merged(games, "getitems").Dump(),
        R"({"items":[{"i":"a","gq":9,"uq":3}],)"
        R"("nonConsumables":[{"name":"s","currencyId":"","price":5,"paidPrice":0,"enabled":false}]})");
}

TEST(DocumentMerge, InventoryKeepsTheStarsAndPlayerLevelsPaidForOnEitherSide)
{
    // The cache is the newer side here, yet the larger bonus is in the cloud, so taking the newer
    // document whole would give 4 instead of 6.
    const SavedGames games
        = MergePlayerZone({{"getitems", 9, R"({"items":[],"paidStars":{"1":2},"levelingUpBonus":4})"}},
            {{"getitems", 2, R"({"items":[],"paidStars":{"1":1,"2":3},"levelingUpBonus":6})"}});
    const Json merged = Merged(games, "getitems");
    // The maximum is taken per key: "1" is the larger of 2 and 1, and "2" is kept from the only
    // side that has it.
    EXPECT_EQ(merged.At("paidStars").Dump(), R"({"1":2,"2":3})");
    EXPECT_EQ(merged.At("levelingUpBonus").AsInt(), 6);
}

TEST(DocumentMerge, OtherDocumentsKeepTheNewerOrTheReadableSide)
{
    const SavedGames games = MergePlayerZone(
        {{"newer", 2, "1"}, {"tie", 2, "1"}, {"ours", 1, "1"}, {"scores", 1, "{}"},
            {"milestonesRewardLog", 1, R"({"rewards":[{"id":1,"rewardId":"Stars1"}]})"}},
        {{"newer", 1, "2"}, {"tie", 2, "2"}, {"theirs", 1, "2"}, {"scores", 9, "{\"1\":"},
            {"milestonesRewardLog", 1, R"({"rewards":[{"id":1,"rewardId":"Stars1"},{"id":2,"rewardId":"Stars1"}]})"}});
    // The newer side wins whole, a tie at date 2 goes to the cloud, and a document on one side
    // only is kept. The cloud's "scores" is newer, at 9 against 1, but its text breaks off and
    // does not parse, so the older readable "{}" stays.
    for (const auto& [name, content] :
        {std::pair("newer", "1"), {"tie", "2"}, {"ours", "1"}, {"theirs", "2"}, {"scores", "{}"}}) {
        EXPECT_EQ(FindGame(games, name)->content, content) << name;
    }
    // The claim found in both copies is counted once, while the same rewardId under another id is
    // a claim of its own: one shared and one extra make 2.
    EXPECT_EQ(Merged(games, "milestonesRewardLog").At("rewards").Size(), 2u);
}

TEST(DocumentMerge, EveryClaimOfEitherCopyOfALogStaysClaimedWhicheverIsNewer)
{
    // The cache's copies are older, as after a kill between the uploads of one step: the store holds the newer
    // inventory, and its logs lack the claim that the inventory has paid.
    struct Case {
        const char* name;
        const char* cached;
        const char* cloud;
        // Compared as exact text, so key order counts, and so do the defaults that the merge fills
        // in, such as a null "reward" or a zero "rewardVariation".
        const char* merged;
    };
    // Two equal prizes against one give two in the first fortuneLog case: not one, as if equal
    // entries were the same spin, and not three, as if the copies were simply joined. For a level
    // set in both copies the higher state stays, 3 over 1.
    const std::vector<Case> cases = {
        {"questProgress", R"({"progress":{"a":{"count":5,"target":5,"reward":{"id":"Hammer","count":2}}}})",
            R"({"progress":{"a":{"count":5,"target":5},"b":{"count":1,"target":3}}})",
            R"({"progress":{"a":{"count":5,"target":5,"reward":{"id":"Hammer","count":2}},"b":{"count":1,"target":3,"reward":null}}})"},
        {"leaderboardsRewardLog", R"({"rewards":[{"weekId":"C7D_4"}]})", R"({"rewards":[]})",
            R"({"rewards":[{"weekId":"C7D_4","rewardType":"","rewardName":"","rewardVariation":0}]})"},
        {"eventRewardLog", R"({"rewards":{"egg":true}})", R"({"rewards":{"nest":true}})",
            R"({"rewards":{"egg":true,"nest":true}})"},
        {"holidayCalendarLog", R"({"claimed":["02.12.2026"]})", R"({"claimed":["01.12.2026"]})",
            R"({"claimed":["02.12.2026","01.12.2026"]})"},
        {"vudiriRidozLog", R"({"levelSets":[{"id":1,"state":3}]})",
            R"({"levelSets":[{"id":1,"state":1},{"id":2,"state":1}]})",
            R"({"levelSets":[{"id":1,"state":3},{"id":2,"state":1}]})"},
        {"fortuneLog",
            R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"},{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"}]})",
            R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"}]})",
            R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"},{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"}]})"},
        // Two devices spun on different days: the smaller copy's prize stays beside the larger one's.
        {"fortuneLog",
            R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"},{"itemId":"a","itemCount":1,"timeStamp":"300"},{"itemId":"b","itemCount":2,"timeStamp":"100"}]})",
            R"({"rewards":[{"itemId":"c","itemCount":3,"timeStamp":"200"}]})",
            R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":5,"timeStamp":"0"},{"itemId":"b","itemCount":2,"timeStamp":"100"},{"itemId":"c","itemCount":3,"timeStamp":"200"},{"itemId":"a","itemCount":1,"timeStamp":"300"}]})"},
    };
    for (const Case& c : cases) {
        // The cloud's copy is dated 9 and the cache's 1, so a merge that let the newer side win
        // would drop the claims that only the cache holds.
        const SavedGames games = MergePlayerZone({{c.name, 1, c.cached}}, {{c.name, 9, c.cloud}});
        EXPECT_EQ(Merged(games, c.name).Dump(), c.merged) << c.name;
    }
}

using DocumentMergeLossTest = EngineTest;

// The suite has a name of its own because GoogleTest does not let TEST and TEST_F share one suite.
TEST_F(DocumentMergeLossTest, ALogThatNeitherCopyCanReadComesBackMarkedLost)
{
    // The mark of a loss is the current time in Unix seconds; pinning the clock lets it be
    // compared exactly below.
    WallClock::UseVirtual(DateTime(2026, 12, 29));
    // Set aside in the cache, and garbled in the store; a damaged side with a sound other side is not lost.
    const SavedGames games
        = MergePlayerZone({{"getitems", 1, R"({"items":[]})"}, {"questProgress", 1, R"({"progress":{}})"}},
            {{"leaderboardsRewardLog", 1, R"({"rewards":[{"we)"}, {"questProgress", 9, "[1]"},
                {"getEpisodesState", 1, "{}"}, {"vudiriRidozLog", 1, R"({"lev)"}});
    EXPECT_TRUE(Merged(games, "vudiriRidozLog").Contains(DocumentMerge::LostAtKey));
    const Json chests = Merged(games, "leaderboardsRewardLog");
    // The garbled text is replaced by an empty log that reads, and the mark tells it from a log in
    // which nothing was ever claimed.
    EXPECT_EQ(chests.At("rewards").Size(), 0u);
    EXPECT_EQ(chests.At(DocumentMerge::LostAtKey).AsInt64(), DateTime(2026, 12, 29).ToUnixSeconds());
    // The cloud's "[1]" is valid JSON and newer, but not the shape of this record. The cache's
    // sound copy is used instead, so nothing counts as lost.
    EXPECT_FALSE(Merged(games, "questProgress").Contains(DocumentMerge::LostAtKey));
    const Json state = Merged(games, "getEpisodesState");
    // The cloud's "{}" lacks its list of episodes. The merge returns a document that reads as its
    // record again, and puts the mark inside "randomLevelState" rather than at the top as in the
    // logs.
    EXPECT_TRUE(DocumentMerge::ReadsAsItsRecord("getEpisodesState", state.Dump()));
    EXPECT_TRUE(state.At("randomLevelState").Contains(DocumentMerge::LostAtKey));
    // A log that is in neither copy is not created, so its absence stays distinct from a loss.
    EXPECT_EQ(FindGame(games, "milestonesRewardLog"), nullptr);

    // A log that only the cache ever held, and set aside, leaves that trace; one never held is no loss.
    const SavedGames onlyCached = DocumentMerge::BuildMergedPlayerZoneGames(
        {{{"getitems", 1, R"({"items":[]})"}}, 1, {"milestonesRewardLog", "getEpisodesState"}}, {});
    // Neither side has this log's text; its name among the cache's set-aside documents is what
    // brings it back as a marked one. "eventRewardLog" is not named there and stays absent.
    EXPECT_TRUE(Merged(onlyCached, "milestonesRewardLog").Contains(DocumentMerge::LostAtKey));
    EXPECT_TRUE(Merged(onlyCached, "getEpisodesState").At("randomLevelState").Contains(DocumentMerge::LostAtKey));
    EXPECT_EQ(FindGame(onlyCached, "eventRewardLog"), nullptr);

    // The mark of the loss stays with the log whichever side it is merged from.
    const std::string marked = FindGame(games, "leaderboardsRewardLog")->content;
    // Both placements are tried, since the two sides are not treated alike. The marked copy is the
    // older one each time, 1 against 9, so a newer sound log must not wipe out the mark.
    for (const bool markedInCache : {false, true}) {
        const SavedGame lost{"leaderboardsRewardLog", 1, marked};
        const SavedGame later{"leaderboardsRewardLog", 9, R"({"rewards":[{"weekId":"C7D_9"}]})"};
        const SavedGames merged = markedInCache ? MergePlayerZone({lost}, {later}) : MergePlayerZone({later}, {lost});
        const Json log = Merged(merged, "leaderboardsRewardLog");
        EXPECT_EQ(log.At("rewards").Size(), 1u);
        EXPECT_EQ(log.At(DocumentMerge::LostAtKey), chests.At(DocumentMerge::LostAtKey)) << markedInCache;
    }
}

// Besides the time, a lost log records what the player had reached by then, and a loss found
// offline can be taken back once the store's copy arrives.
TEST_F(DocumentMergeLossTest, ALostMilestonesLogKeepsTheProgressOfThenAndAnOfflineMarkIsSettledByTheStore)
{
    WallClock::UseVirtual(DateTime(2026, 12, 29));
    const std::string state = R"({"episodes":[{"id":1,"s":40,"f":2,"lk":false}]})";
    const SavedGames lost = DocumentMerge::BuildMergedPlayerZoneGames(
        {{{"getEpisodesState", 1, state}}, 1, {"milestonesRewardLog"}}, {{{"getEpisodesState", 1, state}}, 1});
    const Json log = Merged(lost, "milestonesRewardLog");
    // The episodes are copied into the lost milestones log as they stood. There is no "scores"
    // document to add up here, so "s" stays 40.
    EXPECT_EQ(log.At(DocumentMerge::ReachedAtLossKey).Dump(), R"([{"id":1,"s":40,"f":2,"lk":false}])");
    // The events' log keeps the stamps of then.
    const std::string scores
        = R"({"100001":{"levelScores":[{"l":"E1","s":3,"stamp":true},{"l":"E2","s":3,"stamp":false}]}})";
    const SavedGames events = DocumentMerge::BuildMergedPlayerZoneGames(
        {{{"scores", 1, scores}}, 1, {"eventRewardLog"}}, {{{"scores", 1, scores}}, 1});
    // Only levels with a true "stamp" are noted, each with the key of its episode: E1 is listed
    // and E2 is not.
    EXPECT_EQ(
        Merged(events, "eventRewardLog").At(DocumentMerge::StampedAtLossKey).Dump(), R"([{"e":"100001","l":"E1"}])");
    // It goes with the mark through later merges.
    const SavedGame later{"milestonesRewardLog", 9,
        R"({"rewards":[{"id":2,"rewardId":"Stars1","itemId":"VirtualCurrency","itemCount":5}]})"};
    // The other copy is newer and has no such snapshot, so the snapshot has to be carried over
    // from the older, marked side.
    const SavedGames merged = MergePlayerZone({{"milestonesRewardLog", 1, log.Dump()}}, {later});
    EXPECT_EQ(Merged(merged, "milestonesRewardLog").At(DocumentMerge::ReachedAtLossKey).Dump(),
        log.At(DocumentMerge::ReachedAtLossKey).Dump());

    // Found offline in a zone that the store held whole: the store's copy, once there, holds every claim of before.
    const SavedGames offline
        = DocumentMerge::MarkLostWhileOffline({{{"getEpisodesState", 1, state}}, 1, {"milestonesRewardLog"}}, true);
    const SavedGame* marked = FindGame(offline, "milestonesRewardLog");
    // Stops the test here if the log was not created, because the pointer is dereferenced next.
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(Json::Parse(marked->content).Contains(DocumentMerge::LostAtKey));
    const SavedGame stored{"milestonesRewardLog", 5,
        R"({"rewards":[{"id":1,"rewardId":"Stars1","itemId":"VirtualCurrency","itemCount":5}]})"};
    // The last argument above was true, meaning that the cache had nothing unsent. The store's
    // copy is then complete, so both marks come off and its single claim is all that remains.
    const Json settled = Merged(MergePlayerZone({*marked}, {stored}), "milestonesRewardLog");
    EXPECT_FALSE(settled.Contains(DocumentMerge::LostAtKey));
    EXPECT_FALSE(settled.Contains(DocumentMerge::LostOfflineKey));
    EXPECT_EQ(settled.At("rewards").Size(), 1u);
    // Found offline with unsent changes, the mark stays: the lost copy may have held claims the store never had.
    const SavedGames unsent
        = DocumentMerge::MarkLostWhileOffline({{{"getEpisodesState", 1, state}}, 1, {"milestonesRewardLog"}}, false);
    // Same merge with the same stored copy; only the flag given to MarkLostWhileOffline differs,
    // and that alone keeps the mark.
    EXPECT_TRUE(Merged(MergePlayerZone({*FindGame(unsent, "milestonesRewardLog")}, {stored}), "milestonesRewardLog")
                    .Contains(DocumentMerge::LostAtKey));
}

// Covers the documents of the public zone, which has a merge function of its own and combines both
// sides here as well.
TEST(DocumentMerge, PublicZoneMergesProfilesBoardsAndAchievements)
{
    const SavedGames games = DocumentMerge::BuildMergedPublicZoneGames({{"public_zone"}, {"player__A"}},
        {{{"profile__A", 2, R"({"PlayerName":"New","CurrentStars":3,"Flags":["x"]})"},
            {"level_leaderboard", 1, R"({"l":{"A":{"s":{"L1":10}}}})"},
            {"achievements", 1, R"({"achs":[{"name":"ours"}]})"}}},
        {{{"profile__A", 1, R"({"PlayerName":"Old","CurrentStars":8,"Flags":["y"]})"},
            {"level_leaderboard", 1, R"({"l":{"B":{"s":{"L1":7}},"A":{"s":{"L1":20,"L2":5}}}})"},
            {"achievements", 1, R"({"achs":[{"name":"theirs"}]})"}}});

    const Json profile = Merged(games, "profile__A");
    EXPECT_EQ(profile.At("PlayerName").AsString(), "New");
    // The name follows the newer profile, but the stars take the larger of 3 and 8 and the flags
    // are joined, so an older copy can still raise a profile.
    EXPECT_EQ(profile.At("CurrentStars").AsInt(), 8);
    EXPECT_EQ(profile.At("Flags").Dump(), R"(["x","y"])");
    // The larger value wins per player and per level: 20 over 10 for A's L1. A's L2 and the whole
    // of B come from the cloud alone.
    EXPECT_EQ(Merged(games, "level_leaderboard").Dump(), R"({"l":{"A":{"s":{"L1":20,"L2":5}},"B":{"s":{"L1":7}}}})");
    EXPECT_EQ(Merged(games, "achievements").At("achs").Size(), 2u);
}

TEST(DocumentMerge, DocumentReadsAsItsRecordOnlyWithTheListsThatTheGameChanges)
{
    // Each row gives a name, a text and whether the text reads as that record. Valid JSON is not
    // enough: lists must be present, entries need their ids and counts, keys are case-sensitive,
    // and time stamps must be numbers in text. An empty object passes for "scores" but not for
    // "getitems", and "notes", which has no such rules, accepts even "[7]".
    const std::tuple<const char*, const char*, bool> documents[]{
        {"getitems", R"({"items":[{"i":"a","gq":1,"uq":0}],"paidStars":{}})", true},
        {"getitems", "{}", false},
        {"getitems", R"({"coins":90})", false},
        {"getitems", R"({"items":[{"i":"a"}]})", false},
        {"getitems", "[7]", false},
        {"getEpisodesState", R"({"episodes":[{"id":1,"lk":false}]})", true},
        {"getEpisodesState", "{}", false},
        {"getEpisodesState", R"({"episodes":[{"lk":false}]})", false},
        {"scores", "{}", true},
        {"scores", "[7]", false},
        {"notes", "[7]", true},
        // The logs of claims: a log that reads as empty would let every claim be made again.
        {"fortuneLog", R"({"rewards":[{"itemId":"CarnivalCurrency","itemCount":2,"timeStamp":"0"}]})", true},
        {"fortuneLog", R"({"rewards":7})", false},
        {"fortuneLog", R"({"rewards":[{"itemId":"x","itemCount":2,"timeStamp":"noon"}]})", false},
        {"fortuneLog", "{}", false},
        {"holidayCalendarLog", R"({"claimed":["01.12.2026"]})", true},
        {"holidayCalendarLog", R"({"claimed":"01.12.2026"})", false},
        {"vudiriRidozLog", R"({"levelSets":[{"id":1,"state":2}]})", true},
        {"vudiriRidozLog", R"({"levelSets":[{"state":2}]})", false},
        {"spaceHogLog", R"({"rewards":[],"lastZapLevel":3,"lastZapTimeStampStr":"5"})", true},
        {"spaceHogLog", R"({"rewards":[],"lastZapTimeStampStr":"soon"})", false},
        {"questProgress", R"({"progress":{"q":{"count":1,"target":3}}})", true},
        {"questProgress", R"({"progress":[]})", false},
        {"leaderboardsRewardLog", R"({"rewards":[{"weekId":"2900"}]})", true},
        {"leaderboardsRewardLog", R"({"Rewards":[]})", false},
        {"eventRewardLog", R"({"rewards":{"b":true}})", true},
        {"eventRewardLog", R"({"rewards":[true]})", false},
        {"zephrok", R"({"lastRewardClaimed":"12"})", true},
        {"zephrok", R"({"lastRewardClaimed":"later"})", false},
        {"competition_leaderboard", R"({"competitions":{"w":{"scores":{"A":5}}}})", true},
        {"competition_leaderboard", R"({"competitions":{"w":{}}})", false},
        {"competition_leaderboard", "[7]", false},
    };
    for (const auto& [name, content, reads] : documents) {
        // Printing the name and the text identifies the failing row, and EXPECT lets the remaining
        // rows run after a failure.
        EXPECT_EQ(DocumentMerge::ReadsAsItsRecord(name, content), reads) << name << " " << content;
    }
}

} // namespace tarnwick
