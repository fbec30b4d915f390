#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/hitpoints/BossFlyingRirorevaLevelLogic.h"
#include "bosses/hitpoints/BossGolem.h"
#include "bosses/hitpoints/BossMoonlightPhase2LevelLogic.h"
#include "drive/Driver.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

/// A boss worn down hit by hit: its level, how long it takes to be ready, its block, its health after one hit and how
/// many blocks glitter while the hammer aims at it.
struct WornDownBoss {
    const char* level;
    const char* ready;
    std::string_view bossBlock;
    float afterOneHit;
    std::size_t highlights;
};

const WornDownBoss Bosses[] = {
    {"Levels/LanternHollow/Caves_level_45", "wait 2.5", "BOSS_GOLEM_1", 0.8f, 1},
    {"Levels/PantryRaid/FlyingRiroreva_boss", "wait 0.5", BossFlyingRirorevaLevelLogic::ZeppelinName, 0.75f, 1},
    {"Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2", "wait 0.5", BossMoonlightPhase2LevelLogic::DrumletName,
        0.95f, 0},
};

Ref<BossHammerHandler> HammerHandler()
{
    for (const Ref<BossHammerHandler>& handler : GameObject::FindObjectsOfType<BossHammerHandler>()) {
        if (handler->IsInitialized()) {
            return handler;
        }
    }
    return {};
}

TEST(WornDownBossesTest, AHammerBlastAtTheBossCostsOneHitPointThatTheDriverReportsAndOneFarAboveNone)
{
    for (const WornDownBoss& boss : Bosses) {
        SCOPED_TRACE(boss.level);
        Driver driver;
        driver.Run(fmt::format("level {}\nwait ready\n{}", boss.level, boss.ready));
        EXPECT_TRUE(driver.Report().At("bossHealth").IsNull());
        const Ref<BossHammerHandler> hammer = HammerHandler();
        ASSERT_TRUE(hammer);
        const Ref<BlockObject> block = Bosses::FindBlock(boss.bossBlock);
        ASSERT_TRUE(block);
        const Ref<Collider2D> hull = block->BlockCollider();
        // Straight above the top of the boss block.
        const Rect bounds = hull->Bounds();
        const Vec2 rim(block->Position().x, bounds.y + bounds.height);
        hammer->OnHammerAimingUpdated(rim + Vec2(0.0f, 1.0f));
        EXPECT_EQ(hammer->ActiveHighlights().size(), boss.highlights);
        hammer->OnHammerDetonated(rim + Vec2(0.0f, 12.0f));
        EXPECT_TRUE(driver.Report().At("bossHealth").IsNull());
        hammer->OnHammerDetonated(rim);
        EXPECT_NEAR(driver.Report().At("bossHealth").AsFloat(), boss.afterOneHit, 1e-4f);
    }
}

} // namespace
} // namespace tarnwick
