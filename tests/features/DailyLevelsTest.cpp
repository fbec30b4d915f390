/*
 * Checks how a calendar day turns into a set of levels, and how those levels turn into pins on a
 * map. A time becomes a date text, the date text seeds the draw from a pool, and the resulting set
 * is handed to the spot assignment. The expected names are literals, so a change in the order or
 * number of random draws fails here even if the new result is equally random. The last test covers
 * the pin's opening animation, which depends on time alone.
 */
#include "features/carnival/random/DadaruRavudeEventButtonSpawner.h"
#include "features/carnival/random/RandomLevelButtonView.h"
#include "features/carnival/random/RandomLevelController.h"
#include "model/spawn/SeededRandom.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Builds a pool with predictable names. Each tutorial goes in at twice its index, so Pool(10, 2,
// 3) starts T0, R0, T1, R1, R2. The insert position must stay within the list, which allows at
// most one tutorial more than there are regular levels.
RandomLevelController::Config Pool(int regular, int tutorial, int perDay)
{
    RandomLevelController::Config config;
    config.EpisodeId = 150000;
    config.World = EpisodeWorld::DadaruRavudeArea;
    config.LevelsPerDay = perDay;
    for (int i = 0; i < regular; ++i) {
        config.Levels.push_back({fmt::format("R{}", i), "", false});
    }
    // Tutorials stand between the regular entries, which keep their own order.
    for (int i = 0; i < tutorial; ++i) {
        config.Levels.insert(config.Levels.begin() + i * 2, {fmt::format("T{}", i), "", true});
    }
    return config;
}

std::vector<std::string> Names(const RandomLevelSet& set)
{
    std::vector<std::string> names;
    for (const RandomEventLevel& level : set.Levels) {
        names.push_back(level.LevelName);
    }
    return names;
}

TEST(DailyLevelsTest, TheDayIsItsUtcDateAndEndsAtUtcMidnight)
{
    const RandomLevelController::Config config = Pool(10, 2, 3);
    struct Case {
        DateTime time;
        const char* seed;
        DateTime reset;
    };
    const DateTime utcMidnight(2024, 3, 8, 0, 0, 0, DateTimeKind::Utc);
    // The cases sit on both sides of the boundary: 23:59:59 still belongs to 7 March, while
    // midnight itself already opens 8 March and so resets a full day later, not at once. The last
    // case carries the reset over a month and a year.
    for (const Case& c : {
             Case{DateTime(2024, 3, 7, 10, 0, 0, DateTimeKind::Utc), "20240307", utcMidnight},
             Case{DateTime(2024, 3, 7, 23, 59, 59, DateTimeKind::Utc), "20240307", utcMidnight},
             Case{utcMidnight, "20240308", DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
             Case{DateTime(2026, 12, 31, 23, 0, 0, DateTimeKind::Utc), "20261231",
                 DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
         }) {
        EXPECT_EQ(RandomLevelController::TimeToSeed(config, c.time), c.seed) << c.time.ToIso();
        EXPECT_EQ(RandomLevelController::NextReset(config, c.time), c.reset) << c.time.ToIso();
    }
}

TEST(DailyLevelsTest, TheSetOfADayIsDrawnFromItsDateAlone)
{
    const RandomLevelController::Config config = Pool(10, 2, 3);
    const RandomLevelSet plain = RandomLevelController::GenerateSet(config, "20240307", false);
    // These names depend on the pool's order as well as on the date, so reordering Pool changes
    // them too. The seed text joins the date, the position counted from 1 and the level name.
    EXPECT_THAT(Names(plain), ElementsAre("R1", "R0", "R8"));
    EXPECT_EQ(plain.Levels[0].Seed, "20240307#1_R1");
    EXPECT_EQ(plain.Levels[2].Seed, "20240307#3_R8");

    // The tutorial comes after the regular pins from the same generator, so those do not change.
    const RandomLevelSet tutorial = RandomLevelController::GenerateSet(config, "20240307", true);
    EXPECT_TRUE(tutorial.IsTutorial);
    // The tutorial is added to the three regular levels, giving four. It stands first and takes
    // position 0, which leaves the positions 1 to 3, and with them the seed texts, as they were.
    EXPECT_THAT(Names(tutorial), ElementsAre("T1", "R1", "R0", "R8"));
    EXPECT_EQ(tutorial.Levels[0].Seed, "20240307#0_T1");
    EXPECT_EQ(tutorial.Levels[1].Seed, plain.Levels[0].Seed);

    // A literal pins the hash across builds and platforms, which std::hash does not promise.
    EXPECT_EQ(StableStringHash("20240307#1_Level01"), 1733809768);
    EXPECT_NE(Names(RandomLevelController::GenerateSet(config, "20240308", false)), Names(plain));
}

TEST(DailyLevelsTest, AnEmptyPoolIsRefused)
{
    SeededRandom generator(1);
    EXPECT_THROW(RandomLevelController::GenerateLevel("20240307", generator, {}, 1), std::out_of_range);
}

TEST(DailyLevelsTest, ALevelCountsAsDoneOnlyWithStarsUnderItsSeedText)
{
    const RandomEventLevel level{"R1", "20240307#1_R1"};
    TournamentScores scores;
    EXPECT_FALSE(RandomLevelController::IsCompleted(level, nullptr));
    EXPECT_FALSE(RandomLevelController::IsCompleted(level, &scores));
    // Neither entry counts: the first has stars but only the plain level name, the second has the
    // seed text but no stars. Renaming the first supplies both at once, and the zero-star entry
    // beside it does not spoil the match.
    scores.playerScores.push_back({.levelName = "R1", .stars = 3});
    scores.playerScores.push_back({.levelName = "20240307#1_R1", .stars = 0});
    EXPECT_FALSE(RandomLevelController::IsCompleted(level, &scores));
    scores.playerScores.front().levelName = "20240307#1_R1";
    EXPECT_TRUE(RandomLevelController::IsCompleted(level, &scores));
}

TEST(DailyLevelsTest, TheSameDayPutsTheSameLevelOnTheSameSpot)
{
    const RandomLevelController::Config config = Pool(10, 2, 4);
    const RandomLevelSet plain = RandomLevelController::GenerateSet(config, "20261229", false);
    const RandomLevelSet tutorial = RandomLevelController::GenerateSet(config, "20261229", true);
    // The result has one entry per spot, holding the index of a level in the set or nothing. Four
    // levels on six spots leave two empty.
    const auto spots = DadaruRavudeEventButtonSpawner::AssignSpots(plain, 6, 2);
    EXPECT_EQ(spots, DadaruRavudeEventButtonSpawner::AssignSpots(plain, 6, 2));
    EXPECT_EQ(std::ranges::count(spots, std::optional<int>()), 2);

    const auto withTutorial = DadaruRavudeEventButtonSpawner::AssignSpots(tutorial, 6, 2);
    // Spot 2 is reserved for the tutorial, which is index 0 of its set. With it five levels are
    // placed, so one spot stays empty.
    EXPECT_THAT(withTutorial[2], Optional(0));
    EXPECT_EQ(std::ranges::count(withTutorial, std::optional<int>()), 1);
    // Without the tutorial spot among the candidates the keys fall differently.
    EXPECT_NE(spots, withTutorial);

    // Without a spot of its own the tutorial level is placed like the others.
    const auto anywhere = DadaruRavudeEventButtonSpawner::AssignSpots(tutorial, 6, std::nullopt);
    EXPECT_EQ(std::ranges::count(anywhere, std::optional<int>()), 1);
    EXPECT_EQ(std::ranges::count(anywhere, std::optional(0)), 1);

    // More levels than spots: the last ones get none.
    const auto few = DadaruRavudeEventButtonSpawner::AssignSpots(tutorial, 2, 0);
    // Five levels compete for two spots. The tutorial takes its reserved spot 0, and the next
    // level in the set takes the other.
    EXPECT_THAT(few, ElementsAre(Optional(0), Optional(1)));
}

TEST(DailyLevelsTest, APinGrowsPastItsPeakAndSettles)
{
    struct Case {
        float t;
        float scale;
        float rotation;
    };
    for (const Case& c :
        {Case{0.0f, 0.5f, 15.0f}, Case{0.2f, 1.2f, -15.0f}, Case{0.24f, 1.0f, 0.0f}, Case{0.1f, 0.85f, 0.0f}}) {
        // The peak is at 0.2 and the end at 0.24. Halfway to the peak, scale is (0.5 + 1.2) / 2 =
        // 0.85 and rotation is midway between 15 and -15, so 0.
        const RandomLevelButtonView::Pose pose = RandomLevelButtonView::AnimationAt(c.t, 0.2f, 0.24f, 1.2f, 15.0f);
        EXPECT_NEAR(pose.scale, c.scale, 1e-4f) << c.t;
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-4f) << c.t;
    }
    // With both durations zero the pose is the peak scale, not the result of a division by zero.
    EXPECT_FLOAT_EQ(RandomLevelButtonView::AnimationAt(0.0f, 0.0f, 0.0f, 1.2f, 15.0f).scale, 1.2f);
}

} // namespace
} // namespace tarnwick
