/*
 * Checks the carnival's rules as plain functions of their arguments, with no game running. The
 * tests build small tables of days, weeks, prizes or scores by hand and pass them to static
 * functions of the controllers and the wheel. Nothing is shared between the tests, so their order
 * does not matter.
 */
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/FortuneWheel.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using DailyChallenge = ServerResponse::DailyChallenge;
using SpaceHogChallenge = ServerResponse::SpaceHogChallenge;

// A list of one level whose path ends in the name, so that a result's path tells which configured
// entry its levels came from.
std::vector<ServerResponse::ChallengeLevel> LevelsNamed(const std::string& name)
{
    return {{"Levels/Test/" + name, "Meadow"}};
}

// The text must be a valid ISO time, as the parsed value is used without asking whether there is
// one.
DateTime At(const std::string& iso)
{
    return *DateTime::ParseIso(iso);
}

} // namespace

// Ids go on counting from the first day while the levels repeat. 11.01 is 3 days after the first,
// so its id is 10003 + 3 and its levels are those of day 3 mod 3 = 0, A; 13.01 is 5 days after,
// which gives 10008 and C. A day before the first, or text that is no date, has no challenge.
TEST(CarnivalRulesTest, TheDaysAfterTheConfiguredOnesTakeThemInTurn)
{
    const std::vector<DailyChallenge> days{{"08.01.2025", 10003, LevelsNamed("A")},
        {"09.01.2025", 10004, LevelsNamed("B")}, {"10.01.2025", 10005, LevelsNamed("C")}};
    struct Case {
        const char* today;
        std::optional<int> id;
        const char* level;
    };
    for (const Case& day : {Case{"09.01.2025", 10004, "B"}, Case{"11.01.2025", 10006, "A"},
             Case{"13.01.2025", 10008, "C"}, Case{"14.01.2025", 10009, "A"}, Case{"02.01.2025", std::nullopt, ""},
             Case{"not a date", std::nullopt, ""}}) {
        const std::optional<DailyChallenge> challenge = DailyChallengeController::ChallengeOn(days, day.today);
        ASSERT_EQ(challenge ? std::optional(challenge->Id) : std::nullopt, day.id) << day.today;
        if (challenge) {
            // A repeated day carries the date asked for, not that of the day it copies.
            EXPECT_EQ(challenge->Date, day.today);
            EXPECT_EQ(challenge->Levels.front().LevelPath, std::string("Levels/Test/") + day.level);
        }
    }
    EXPECT_EQ(DailyChallengeController::ChallengeOn({}, "11.01.2025"), std::nullopt);

    std::vector<int> strikes;
    // The points are running totals: 1, then 1 + 2 = 3, then 3 + 3 = 6.
    for (int count = 0; count <= 5; ++count) {
        strikes.push_back(DailyChallengeController::PointsForStrike(count));
    }
    // Levels past a day's third pay nothing, and keep what the first three paid.
    EXPECT_EQ(strikes, (std::vector{0, 1, 3, 6, 6, 6}));
}

// Every draw in [0, total) lands on a prize of weight above 0, however badly the table is weighted.
TEST(CarnivalRulesTest, TheWheelsDrawFollowsTheWeightsAndSkipsThoseBelowZero)
{
    using Reward = ServerResponse::FortuneWheelReward;
    const std::vector<Reward> prizes{{"A", 1, 2}, {"B", 1, -5}, {"C", 1, 0}, {"D", 1, 3}};
    // 2 + 3: the weight of -5 counts as 0 and takes nothing from the others.
    ASSERT_EQ(FortuneWheel::TotalWeight(prizes), 5);
    std::vector<int> picked;
    for (int draw = 0; draw < FortuneWheel::TotalWeight(prizes); ++draw) {
        picked.push_back(FortuneWheel::PickPrize(prizes, draw));
    }
    // Draws 0 and 1 fall to A, 2 to 4 to D at index 3; B and C have no draw of their own.
    EXPECT_EQ(picked, (std::vector<int>{0, 0, 3, 3, 3}));
}

TEST(CarnivalRulesTest, TheWheelOpensAgainAtTheNextUtcMidnight)
{
    const auto cooldown = [](const char* spin) {
        return FortuneWheelController::CooldownFromTimestamp(At(spin).ToUnixSeconds()).ToIso();
    };
    EXPECT_EQ(cooldown("2026-12-29T23:59:59Z"), At("2026-12-30T00:00:00Z").ToIso());
    // A spin at midnight itself belongs to the day just begun, so it waits a full day and not zero
    // seconds.
    EXPECT_EQ(cooldown("2026-12-30T00:00:00Z"), At("2026-12-31T00:00:00Z").ToIso());
    EXPECT_EQ(cooldown("2026-12-29T10:00:00Z"), At("2026-12-30T00:00:00Z").ToIso());
}

TEST(CarnivalRulesTest, ASetReachesTheGoalOfItsWeakestLevel)
{
    using State = VudiriRidozRewardsController::ClaimedState;
    // The defaults describe the best play, so a case below names just what falls short of it.
    struct Level {
        int stars;
        bool totalDestruction = true;
        bool withoutPowerup = true;
    };
    const auto goalOf = [](const std::vector<Level>& levels) {
        TournamentScores scores;
        std::vector<std::string> names;
        // Five names are made whatever the case, but scores only for the levels given, so a
        // shorter list leaves the remaining levels unplayed.
        for (std::size_t i = 0; i < 5; ++i) {
            names.push_back("Level" + std::to_string(i + 1));
            if (i < levels.size()) {
                scores.playerScores.push_back({.levelName = std::to_string(i + 1),
                    .points = 1000,
                    .stars = levels[i].stars,
                    .totalDestruction = levels[i].totalDestruction,
                    .completedWithoutPowerup = levels[i].withoutPowerup});
            }
        }
        return VudiriRidozRewardsController::GoalReached(names, scores);
    };
    // The fifth level has no score, so the set reaches nothing despite four perfect ones.
    EXPECT_EQ(goalOf({{3}, {3}, {3}, {3}}), State::NONE);
    EXPECT_EQ(goalOf({{1}, {3}, {3}, {3}, {3}}), State::ONE_STAR);
    EXPECT_EQ(goalOf({{3}, {3}, {2}, {3}, {3}}), State::TWO_STAR);
    // Three stars throughout are not enough for the goals above: one level without total
    // destruction holds the set here, and one with a powerup holds it at the next goal.
    EXPECT_EQ(goalOf({{3}, {3}, {3}, {3}, {3, false}}), State::THREE_STAR);
    EXPECT_EQ(goalOf({{3}, {3, true, false}, {3}, {3}, {3}}), State::ZEPHROK_100);
    EXPECT_EQ(goalOf({{3}, {3}, {3}, {3}, {3}}), State::NO_POWERUP_NO_ZEPHROK);
}

TEST(CarnivalRulesTest, SpaceHogWeeksRunOnFromTheFirstOnceTheConfiguredOnesEnd)
{
    const std::vector<SpaceHogChallenge> weeks{
        {"01.01.2025", 1, LevelsNamed("A")}, {"08.01.2025", 2, LevelsNamed("B")}, {"15.01.2025", 3, LevelsNamed("C")}};
    const auto weekOn = [&](const char* when) { return *SpaceHogController::ChallengeAt(weeks, At(when)); };
    // A moment within a week finds the week that began before it, here on 08.01.
    EXPECT_EQ(weekOn("2025-01-10T12:00:00").Id, 2);
    // Three weeks after the first, one past the table's end: the id counts on to 4 and the levels
    // start again with A.
    const SpaceHogChallenge madeUp = weekOn("2025-01-22T08:00:00");
    EXPECT_EQ(madeUp.Id, 4);
    EXPECT_EQ(madeUp.Date, "22.01.2025");
    EXPECT_EQ(madeUp.Levels.front().LevelPath, "Levels/Test/A");
    EXPECT_EQ(weekOn("2025-01-29T00:00:00").Levels.front().LevelPath, "Levels/Test/B");

    const std::vector<ServerResponse::SpaceHogReward> log{
        {50010, 0, "VirtualCurrency", 200}, {50030, 0, "VirtualCurrency", 200}, {50030, 1, "CarnivalCurrency", 4}};
    // One of the two entries of 200 counts as tickets beside the 4, and the other does not, so the
    // currency's name alone does not decide.
    EXPECT_EQ(SpaceHogController::TicketsOf(log), 204);
}

} // namespace tarnwick
