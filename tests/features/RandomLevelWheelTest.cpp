/*
 * Checks the rules that fill the wheel's sectors, choose the prize and plan the spin, without
 * building any screen. A seed fixes both the layout and the prize sector, and the star count then
 * decides which sectors around the prize are won. The remaining tests give configurations that
 * cannot be met and spins from many starting angles.
 */
#include "features/carnival/random/RandomLevelWheelConfig.h"

#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tarnwick {
namespace {

using namespace RandomLevelWheelRules;
using testing::ElementsAre;

// With the default onWheel of 0 a single item may fill the whole wheel, as the powerup cases below
// show.
WheelRewardItem Item(std::string id, float chance, int min = 0, int max = 3, int onWheel = 0)
{
    return {.Icon = nullptr,
        .ItemId = std::move(id),
        .Count = 1,
        .Chance = chance,
        .Min = min,
        .Max = max,
        .MaxAppearancesOnWheel = onWheel};
}

std::vector<std::string> Ids(const std::array<WheelRewardItem, NumSectors>& sectors)
{
    std::vector<std::string> ids;
    for (const WheelRewardItem& sector : sectors) {
        ids.push_back(sector.ItemId);
    }
    return ids;
}

RandomLevelWheelConfigSO Config()
{
    // The coins have a minimum of 1, which makes them mandatory. "Powerup" stands for a draw from
    // the pool and must not remain in a finished sector.
    return {.RewardItems = {Item("VirtualCurrency", 3, 1), Item("CarnivalCurrency", 2), Item("Powerup", 1, 0, 1, 2)},
        .PowerupPool = {{nullptr, "BirdFood", 1}, {nullptr, "LaserSight", 1}}};
}

TEST(RandomLevelWheelTest, ASeedAlwaysGivesTheSameWheelAndPrize)
{
    const RandomLevelWheelConfigSO config = Config();
    for (const int seed : {0, 1733809768, -42}) {
        const auto sectors = BuildSectorRewards(&config, seed);
        EXPECT_EQ(Ids(sectors), Ids(BuildSectorRewards(&config, seed)));
        const int prize = PrizeSector(seed);
        // The mandatory coins are among the star rewards, around the prize sector.
        const std::vector<int> won = WonSectors(prize, 3);
        EXPECT_TRUE(std::ranges::any_of(won, [&](int s) { return sectors[s].ItemId == "VirtualCurrency"; })) << seed;
        for (const WheelRewardItem& sector : sectors) {
            EXPECT_NE(sector.ItemId, PowerupToken) << seed;
        }
    }
}

TEST(RandomLevelWheelTest, StarsWinTheSectorsAroundThePrize)
{
    // The won run starts one sector before the prize and wraps at the end of the wheel. No stars
    // count as one, and one star wins only the sector before the prize; the prize itself needs
    // two. From sector 7, three stars win 6, 7 and 0.
    EXPECT_THAT(WonSectors(0, 0), ElementsAre(7));
    EXPECT_THAT(WonSectors(0, 1), ElementsAre(7));
    EXPECT_THAT(WonSectors(3, 2), ElementsAre(2, 3));
    EXPECT_THAT(WonSectors(7, 3), ElementsAre(6, 7, 0));
}

TEST(RandomLevelWheelTest, TooManyMandatoryCopiesStillGiveThreeStarRewards)
{
    const Log::Capture log;
    // The minimums add up to 3 + 2 = 5 for three reward slots. The excess is logged, yet the three
    // sectors must still be filled.
    const RandomLevelWheelConfigSO config{.RewardItems = {Item("A", 1, 3), Item("B", 1, 2)}, .PowerupPool = {}};
    const auto sectors = BuildSectorRewards(&config, 7);
    const int prize = PrizeSector(7);
    for (const int sector : WonSectors(prize, 3)) {
        EXPECT_FALSE(sectors[sector].ItemId.empty());
    }
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Total Min requirements (5) exceed reward slots (3)"));
}

TEST(RandomLevelWheelTest, NothingDrawableLeavesTheFallbackDraw)
{
    const Log::Capture log;
    const RandomLevelWheelConfigSO empty{};
    EXPECT_EQ(Ids(BuildSectorRewards(&empty, 1)), std::vector<std::string>(NumSectors));
    // A null configuration is treated like an empty one: every sector keeps an empty id.
    EXPECT_EQ(Ids(BuildSectorRewards(nullptr, 1)), std::vector<std::string>(NumSectors));

    // Chances of zero leave nothing to weigh, but the prize sector must still get one of the
    // items.
    const RandomLevelWheelConfigSO zero{.RewardItems = {Item("A", 0), Item("B", 0)}, .PowerupPool = {}};
    const auto sectors = BuildSectorRewards(&zero, 5);
    const int prize = PrizeSector(5);
    EXPECT_TRUE(sectors[prize].ItemId == "A" || sectors[prize].ItemId == "B");

    const RandomLevelWheelConfigSO noPool{.RewardItems = {Item("Powerup", 1)}, .PowerupPool = {}};
    // With nothing in the pool to draw from, the placeholder stays in every sector.
    EXPECT_EQ(Ids(BuildSectorRewards(&noPool, 3)), std::vector<std::string>(NumSectors, PowerupToken));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Powerup pool is empty!"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "No items available for reward selection"));
    const RandomLevelWheelConfigSO onePowerup{
        .RewardItems = {Item("Powerup", 1)}, .PowerupPool = {{nullptr, "BoomBox", 2}}};
    EXPECT_EQ(Ids(BuildSectorRewards(&onePowerup, 3)), std::vector<std::string>(NumSectors, "BoomBox"));
}

TEST(RandomLevelWheelTest, ASpinEndsOnThePrizeWithinTheSpinTime)
{
    for (const float velocity : {400.0f, -400.0f, 2160.0f, -5000.0f, 900.0f}) {
        for (const int prize : {0, 3, 7}) {
            for (const float start : {0.0f, 100.0f, 350.0f}) {
                const SpinPlan plan = PlanSpin(prize, start, velocity);
                // fmod keeps the sign of its first argument, so a backward spin can leave a
                // negative angle. Adding 360 and reducing again brings it into range: -45 becomes
                // 315.
                const float end = std::fmod(std::fmod(start + plan.angle, 360.0f) + 360.0f, 360.0f);
                // A sector spans 45 degrees, so prize 3 has to end at 135.
                EXPECT_NEAR(end, 45.0f * prize, 1e-2f) << velocity << " " << prize << " " << start;
                EXPECT_LE(plan.duration, MaximumSpinTime + 1e-3f);
                // The product is negative only if the wheel would turn against the direction it
                // was pushed.
                EXPECT_GE(plan.angle * velocity, 0.0f);
            }
        }
    }
}

} // namespace
} // namespace tarnwick
