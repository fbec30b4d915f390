/*
 * Checks the weekly competition: the calendar that turns a time into a competition number, the
 * bands that turn a rank into a reward and a colour, the text and stick movement of the board's
 * rows, and the view of a single reward. The calendar and row tests call static functions with
 * plain values, while the view and reward tests build on the EngineTest and SavesTest fixtures.
 * The last test joins the parts by running a local score service on the controller's own epoch,
 * with a clock that the test moves by hand.
 */
#include "features/events/CompetitionDataSO.h"
#include "features/events/LeaderboardViewPopup.h"
#include "features/events/LeaderboardWidgets.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/LeaderboardsRewardItem.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/services/GameService.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineTest.h"
#include "support/SavesTest.h"

namespace tarnwick {

namespace {

DateTime At(std::string_view iso)
{
    return DateTime::ParseIso(iso).value();
}

} // namespace

class RewardItemTest : public EngineTest {};

// A reward's view is named by its item and shows its icon and count; only a power-up has a title, and an item without
// an icon shows no picture rather than a plain square.
TEST_F(RewardItemTest, OnlyAPowerUpHasATitleAndAnItemWithoutAnIconShowsNone)
{
    struct Case {
        std::string item;
        bool icon;
        bool titled;
    };
    for (const Case& test : {Case{Constants::Powerups::KingSling, true, true},
             Case{Constants::Inventory::VirtualCurrency, true, false}, Case{"SomethingNew", false, false}}) {
        SCOPED_TRACE(test.item);
        const Ref<LeaderboardsRewardItem> view
            = Instantiate(LoadTemplate("Popups/Milestones/RewardItem"))->GetComponent<LeaderboardsRewardItem>();
        // The item without an icon passes a null sprite, so the comparison below also demands that
        // no sprite from the template is left in the image.
        const Asset<Sprite> icon = test.icon ? LoadAsset<Sprite>("ui/ticket") : nullptr;
        view->SetValues(test.item, icon, 3);
        Frames(2);
        const auto part = [&view](const char* name) { return view->GetTransform()->Find(name)->GetGameObject(); };
        EXPECT_EQ(view->GetGameObject()->Name(), test.item);
        const Ref<Image> image = part("Tile/Icon")->GetComponent<Image>();
        EXPECT_EQ(image->Enabled(), test.icon);
        EXPECT_EQ(image->GetSprite(), icon);
        EXPECT_EQ(part("Quantity")->GetComponent<TextLabel>()->Text(), "x3");
        EXPECT_EQ(!part("Title")->GetComponent<TextLabel>()->Text().empty(), test.titled);
    }
}

// An index holds from noon UTC on one Thursday up to, but not including, noon on the next: week 22
// runs from 2024-06-06 12:00:00 to 2024-06-13 11:59:59. Counted back evenly, week 0 starts on
// 2024-01-04, so the December 2023 case shows that an earlier time gives 0 and not a negative
// index.
TEST(CompetitionCalendarTest, AWeekTurnsOnThursdayAtNoonToTheSecond)
{
    struct Case {
        const char* utc;
        int index;
    };
    for (const auto [utc, index] : {
             Case{"2023-12-01T00:00:00Z", 0},
             Case{"2024-06-06T12:00:00Z", 22},
             Case{"2024-06-13T11:59:59Z", 22},
             Case{"2024-06-13T12:00:00Z", 23},
             Case{"2026-05-04T12:00:00Z", 121},
             Case{"2026-05-07T11:59:58Z", 121},
             Case{"2026-05-07T11:59:59Z", 121},
             Case{"2026-05-07T12:00:00Z", 122},
         }) {
        EXPECT_EQ(LeaderboardsController::IndexAt(At(utc)), index) << utc;
    }
    // Week 121 starts on 2026-04-30 at noon, so its start plus the interval must be the very
    // second at which the table above moves to 122. This keeps StartTimeFor and IndexAt in step.
    EXPECT_EQ(LeaderboardsController::StartTimeFor(121) + LeaderboardsController::CompetitionInterval,
        At("2026-05-07T12:00:00Z"));
    EXPECT_EQ(LeaderboardsController::GetCompetitionId(121), "C7D_121");
}

// This window closes a minute after the calendar turns: at 12:00:59 on 13 June IndexAt already
// gives 23, yet the first competition still counts as running until 12:01:00.
TEST(CompetitionCalendarTest, TheFirstCompetitionLastsItsWeek)
{
    EXPECT_TRUE(LeaderboardsController::IsFirstCompetitionAt(At("2024-06-06T12:01:00Z")));
    EXPECT_TRUE(LeaderboardsController::IsFirstCompetitionAt(At("2024-06-13T12:00:59Z")));
    EXPECT_FALSE(LeaderboardsController::IsFirstCompetitionAt(At("2024-06-13T12:01:00Z")));
}

// The number in a band is the last rank it covers, not how many ranks it holds: with 3 and 100,
// ranks 1 to 3 are golden and 4 to 100 are the rest. Were it a size, the second band would reach
// 103 and rank 101 would have a band. BandOf gives null outside the bands, while GetRankColor
// falls back to the last rank's colour.
TEST(CompetitionCalendarTest, AnUnrankedPlayerTakesNoBand)
{
    CompetitionDataSO data;
    data.m_rewards
        = {{"golden", 3, Color{1, 0.8f, 0.2f, 1}, nullptr}, {"rest", 100, Color{0.5f, 0.5f, 0.5f, 1}, nullptr}};
    EXPECT_EQ(data.BandOf(0), nullptr);
    EXPECT_EQ(data.BandOf(1)->Name, "golden");
    EXPECT_EQ(data.BandOf(4)->Name, "rest");
    EXPECT_EQ(data.BandOf(101), nullptr);
    EXPECT_EQ(data.GetRankColor(0), data.LastRankColor());
}

TEST(CompetitionRowTest, RanksAndScoresReadAsThePlayerExpects)
{
    EXPECT_EQ(LeaderboardEpisodePageEntry::RankText(1), "1");
    EXPECT_EQ(LeaderboardEpisodePageEntry::RankText(9999), "9999");
    EXPECT_EQ(LeaderboardEpisodePageEntry::RankText(10000), "9999+");
    EXPECT_EQ(LeaderboardEpisodePageEntry::RankText(0), "-");
    EXPECT_EQ(LeaderboardEpisodePageEntry::RankText(std::nullopt), "-");
    EXPECT_EQ(LeaderboardEpisodePageEntry::ScoreText(0), "-");
    EXPECT_EQ(LeaderboardSelfEntry::RankText(12345), "9999+");
    EXPECT_EQ(LeaderboardSelfEntry::RankText(0), "-");
}

// Rows count from 0 and the target is clamped to the board: row 8 pushed down would reach 11 and
// gives 9, and row 1 pushed up would reach -2 and gives 0. Row 8 of ten is the last but one, so up
// from it gives 8 - 6 = 2, while row 5 gives 5 - 3 = 2.
TEST(CompetitionRowTest, AStickPushJumpsThreeRowsAndUpFromTheLastButOneJumpsSix)
{
    struct Case {
        int from;
        float push;
        int to;
    };
    // Ten rows; a push below 0 moves down the board.
    for (const auto [from, push, to] : {
             Case{1, -1.0f, 4},
             Case{8, -1.0f, 9},
             Case{9, -1.0f, 9},
             Case{8, 1.0f, 2},
             Case{5, 1.0f, 2},
             Case{1, 1.0f, 0},
         }) {
        EXPECT_EQ(LeaderboardPage::JumpTarget(from, 10, push), to) << from << " pushed " << push;
    }
    // With two rows the last but one is the first, and nothing lies above it.
    EXPECT_EQ(LeaderboardPage::JumpTarget(0, 2, 1.0f), 0);
}

class CompetitionTest : public SavesTest {
protected:
    void SetUp() override { LogIn(); }
};

TEST_F(CompetitionTest, RankZeroGetsNoRewardAndTheBandsChooseTheirVariation)
{
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    // Rank 0 yields an empty record rather than an error, so an empty name and item list mean no
    // reward.
    const ServerResponse::LeaderboardsRewardDO none = competition->GetReward(0, 5);
    EXPECT_TRUE(none.reward.name.empty());
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(competition->GetReward(1, 121).reward.name, "golden");
    EXPECT_EQ(competition->GetReward(4, 0).reward.rewardType, "VirtualCurrency");
    EXPECT_EQ(competition->GetRewardSprite(std::nullopt), nullptr);
}

TEST_F(CompetitionTest, TheDevicesBoardKeepsTheBestScoreOfEachWeekAndReadsLastWeek)
{
    LocalGameService service;
    std::int64_t now = LeaderboardsController::StartTimeFor(121).ToUnixSeconds() + 10;
    // The service must recur from the controller's epoch every 604800 seconds, or its weeks would
    // not line up with StartTimeFor and the start date checked at the end would differ.
    service.SetRecurrence(LeaderboardsController::CompetitionEpoch().ToUnixSeconds(), 7 * 24 * 3600);
    // The clock reads now by reference, so adding to now later moves the service's time without
    // setting a new clock.
    service.SetClock([&] { return now; });
    service.SetDisplayNameSource([] { return std::string("Wren"); });

    // This helper and the next return a local that the callback fills, which works only because
    // the service calls back before its load call returns.
    const auto current = [&] {
        GameService::Leaderboard board;
        service.LoadLeaderboards({"Competition1_Global"},
            [&](ServiceStatus, std::vector<GameService::Leaderboard> found) { board = found.at(0); });
        return board;
    };
    const auto own = [&](const GameService::Leaderboard& board) {
        std::optional<GameService::Entry> entry;
        service.LoadEntries(
            board, 100, [&](ServiceStatus, std::optional<GameService::Entry> local, auto) { entry = local; });
        return entry;
    };
    EXPECT_FALSE(own(current()));
    service.SubmitScore(current(), 3000, [](ServiceStatus) {});
    // The lower score is sent second, so a board that kept the latest score instead of the best
    // would show 1000 below.
    service.SubmitScore(current(), 1000, [](ServiceStatus) {});
    ASSERT_TRUE(own(current()));
    EXPECT_EQ(own(current())->score, 3000);
    EXPECT_EQ(own(current())->rank, 1);
    EXPECT_EQ(own(current())->displayName, "Wren");

    // The time is now 10 seconds into week 122: the current board is empty, and the score of 3000
    // is found only through the previous occurrence.
    now += 7 * 24 * 3600;
    EXPECT_FALSE(own(current()));
    std::optional<GameService::Leaderboard> previous;
    service.LoadPreviousOccurrence(
        current(), [&](ServiceStatus, std::optional<GameService::Leaderboard> board) { previous = board; });
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->startDate, LeaderboardsController::StartTimeFor(121).ToUnixSeconds());
    EXPECT_EQ(own(*previous)->score, 3000);
}

} // namespace tarnwick
