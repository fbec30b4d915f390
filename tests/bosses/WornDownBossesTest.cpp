/*
 * Puts six bosses through one and the same hammer check, a table row for each, so that they all
 * keep the same reach. For each row a new driver loads the level, the handler in use and the
 * boss's block are looked up, and the hammer aims and strikes at distances measured by that
 * handler. Health is read from the driver's report, not from events.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss6LevelLogic.h"
#include "bosses/classic/BossEggspansionTheoryLevelLogic.h"
#include "bosses/classic/BossVareradudezLevelLogic.h"
#include "bosses/hitpoints/BossFlyingRirorevaLevelLogic.h"
#include "bosses/hitpoints/BossGolem.h"
#include "bosses/hitpoints/BossMoonlightPhase2LevelLogic.h"
#include "drive/Driver.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "support/EngineTest.h"

#include <optional>

namespace tarnwick {
namespace {

/// A boss worn down hit by hit: its level, how long it takes to be ready, its block, its health after one hit and how
/// many blocks glitter while the hammer aims at it.
struct WornDownBoss {
    const char* level;
    // Passed to the driver as a script line just as it stands, so it must be a complete command.
    const char* ready;
    std::string_view bossBlock;
    // A fraction of full health: 0.8 means that one hit costs a fifth.
    float afterOneHit;
    std::size_t highlights;
};

// The array shares its name with the namespace of the helpers. Both work side by side because a
// name in front of :: is never looked up as a variable.
const WornDownBoss Bosses[] = {
    {"Levels/LanternHollow/Caves_level_45", "wait 2.5", "BOSS_GOLEM_1", 0.8f, 1},
    {"Levels/WindmillHills/FlyingRiroreva_boss", "wait 0.5", BossFlyingRirorevaLevelLogic::ZeppelinName, 0.75f, 1},
    {"Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2", "wait 0.5", BossMoonlightPhase2LevelLogic::DrumletName,
        0.95f, 0},
    {"Levels/PuddingNebula/T7_Boss", "wait 0.5", Boss6LevelLogic::ObjectName, 2.0f / 3.0f, 2},
    {"Levels/RustyDunes/Vareradudez_level_30", "wait 0.5", BossVareradudezLevelLogic::ColliderObjectName, 0.875f, 1},
    {"Levels/FrostRings/LevelBossEggspansionTheory", "wait 1", BossEggspansionTheoryLevelLogic::BossShipName, 0.875f,
        1},
};

// Skips handlers that have not been initialized; the result is empty if none has, so the caller
// has to check it.
Ref<BossHammerHandler> HammerHandler()
{
    for (const Ref<BossHammerHandler>& handler : GameObject::FindObjectsOfType<BossHammerHandler>()) {
        if (handler->IsInitialized()) {
            return handler;
        }
    }
    return {};
}

/// The point straight above the block that lies the given distance from the boss by the boss's own measure, or just
/// inside it.
Vec2 AtBossDistance(const BossHammerHandler& hammer, Vec2 from, float distance)
{
    // Bisection on the height above the block: inside stays within the distance and outside beyond
    // it. This needs a measure that grows with height. If 100 proves too far for 4.5, outside
    // drops to 100 and 50 is tried next.
    float inside = 0.0f;
    float outside = 200.0f;
    EXPECT_GT(hammer.BossDistance(from + Vec2(0.0f, outside)), distance);
    // Sixty halvings of 200 units go well past what a float can resolve.
    for (int step = 0; step < 60; ++step) {
        const float middle = 0.5f * (inside + outside);
        (hammer.BossDistance(from + Vec2(0.0f, middle)) <= distance ? inside : outside) = middle;
    }
    // The inner end is returned, so a point made for 6.0 does not slip just beyond the reach.
    const Vec2 point = from + Vec2(0.0f, inside);
    EXPECT_NEAR(hammer.BossDistance(point), distance, 1e-3f);
    return point;
}

TEST(WornDownBossesTest, TheHammerLightsTheBossUpTo4Point5AndAStrikeUpTo6CostsOneHitPointThatTheDriverReports)
{
    for (const WornDownBoss& boss : Bosses) {
        SCOPED_TRACE(boss.level);
        Driver driver;
        driver.Run(fmt::format("level {}\nwait ready\n{}", boss.level, boss.ready));
        // A null report becomes an empty optional, so a boss that has reported no health yet can
        // still be compared before and after a miss.
        const auto health = [&]() -> std::optional<float> {
            const auto reported = driver.Report().At("bossHealth");
            return reported.IsNull() ? std::nullopt : std::optional<float>(reported.AsFloat());
        };
        const std::optional<float> before = health();
        const Ref<BossHammerHandler> hammer = HammerHandler();
        ASSERT_TRUE(hammer);
        const Ref<BlockObject> block = Bosses::FindBlock(boss.bossBlock);
        ASSERT_TRUE(block);
        // Taken once: no wait follows, so the boss has no game time in which to move away from it.
        const Vec2 from = block->Position();

        hammer->OnHammerAimingUpdated(AtBossDistance(*hammer, from, 4.5f));
        EXPECT_EQ(hammer->ActiveHighlights().size(), boss.highlights);
        hammer->OnHammerAimingUpdated(AtBossDistance(*hammer, from, 4.6f));
        EXPECT_TRUE(hammer->ActiveHighlights().empty());
        hammer->OnHammerDetonated(AtBossDistance(*hammer, from, 6.1f));
        EXPECT_EQ(health(), before);
        // The first strike within reach, so the health read next is that after exactly one hit.
        hammer->OnHammerDetonated(AtBossDistance(*hammer, from, 6.0f));
        ASSERT_TRUE(health());
        EXPECT_NEAR(*health(), boss.afterOneHit, 1e-4f);
    }
}

} // namespace
} // namespace tarnwick
