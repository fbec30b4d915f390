/*
 * Sets off explosions in a loaded level and reads velocities, strengths and block counts
 * afterwards. Each test first calls Play, because Spawn, CountActive and CountInFlight all go
 * through the model of the level that it loads. Spawn places blocks relative to Sky, and a crate
 * is set off by taking its strength to zero.
 */
#include "abilities/explosives/Blast.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/ExplosiveSpawner.h"
#include "abilities/explosives/Transmutation.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

/// Blocks are spawned high above a level, where nothing else is near.
constexpr Vec2 Sky{30.0f, 40.0f};

class BlastTest : public testing::Test {
protected:
    void Play(std::string_view level = "FuseLine")
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/abilities/{}.json\nwait ready\nwait 1", SourceFolder().string(), level));
    }
    static GameModelTarnwick& Model() { return *LevelPlay::Model(); }
    static Ref<BlockObject> Spawn(std::string_view id, Vec2 offset = {})
    {
        return AbilityTools::SpawnBlock(Model(), id, Sky + offset);
    }
    static int CountActive(std::string_view id)
    {
        int count = 0;
        AbilityTools::ForEachBlock(Model(), [&](BlockObject& block) { count += block.BlockId() == id ? 1 : 0; });
        return count;
    }
    // std::ranges calls the member function through std::invoke, which dereferences the Ref for
    // it.
    static int CountInFlight() { return static_cast<int>(std::ranges::count_if(Model().Vudid(), &Bird::IsFlying)); }

    Driver m_driver;
};

TEST_F(BlastTest, PushAndDamageFallOffWithDistanceAndStopAtTheirRadii)
{
    Play();
    const Blast blast{.radius = 8.0f, .force = 40000.0f, .damageRadius = 4.0f, .damage = 30.0f};
    const struct {
        Vec2 offset;
        Vec2 impulse;
        float damage;
    } cases[] = {
        {{0.0f, 0.0f}, {20000.0f, 0.0f}, 300.0f - 25.0f},
        {{0.0f, 1.0f}, {0.0f, 2000.0f}, 30.0f - 25.0f},
        {{-4.0f, 0.0f}, {-500.0f, 0.0f}, 0.0f},
        {{8.0f, 0.0f}, {}, 0.0f},
    };
    // The figures fit a push of 2000 / distance and damage of 30 / distance less 25, with distance
    // 0 taken as 0.1: 20000 and 300 - 25 at the centre. At 4 the damage would be 7.5 - 25, so
    // none; at 8, the radius itself, the push is already 0.
    for (const auto& expected : cases) {
        const Ref<BlockObject> block = Spawn("MetalSquare2", expected.offset);
        blast.Apply(Sky, *block);
        // Velocity times mass gives back the impulse, whatever the block weighs.
        EXPECT_LT(Distance(block->Body()->LinearVelocity() * block->Body()->Mass(), expected.impulse), 0.5f);
        EXPECT_NEAR(block->MaxStrength() - block->Strength(), expected.damage, 0.01f);
    }
}

TEST_F(BlastTest, CratesGoOffInAChain)
{
    Play();
    // The offset cancels nearly all of Sky's height and puts the crate at (36, 3), down in the
    // level.
    Spawn("PowderCrate", {6.0f, -37.0f})->SetStrength(0.0f);
    m_driver.Wait(0.5);
    EXPECT_EQ(CountActive("PowderCrate"), 0);
    EXPECT_EQ(Model().GoalsLeft(), 0);
}

TEST_F(BlastTest, ElementalCratesReplaceABlockOnceAndLaterBlastsSpareTheHiddenOne)
{
    Play();
    for (const auto& [crate, variant] : {std::pair("FrostCrate", "IceBrick4"), std::pair("FireCrate", "BurningBrick4"),
             std::pair("GhostCrate", "GhostBrick4")}) {
        const Ref<BlockObject> wood = Spawn("WoodBrick4", {6.0f, 0.0f});
        Spawn(crate)->SetStrength(0.0f);
        m_driver.Frames(2);
        EXPECT_EQ(CountActive(variant), 1) << crate;
        EXPECT_FALSE(wood->IsAlive());

        // The wood's place, 6 away, is inside this blast's radius of 9, yet the original that was
        // swapped out must keep its full strength.
        ExplosiveSpawner::TriggerBombBurst(Model(), Sky, {.damageRadius = 9.0f, .damage = 5000.0f});
        EXPECT_EQ(wood->Strength(), wood->MaxStrength());
        m_driver.Frames(2);
    }
}

TEST_F(BlastTest, VariantThatIsMissingOrNamesItselfDoesNoHarm)
{
    Play();
    const Ref<BlockObject> wood = Spawn("WoodBrick4");
    {
        const Log::Capture missingTemplate;
        EXPECT_FALSE(Transmutation::TransmuteBlock(*wood, "NoSuchBlock"));
    }
    EXPECT_TRUE(wood->IsAlive());

    // Edits the loaded template itself, so that the frozen form of an ice brick is an ice brick.
    // The burst below may turn the wood into ice once and must then stop.
    LoadTemplate("Content/core/Blocks/IceBrick4")->GetComponent<BlockDefinition>()->Data().definitionFrozen
        = "IceBrick4";
    ExplosiveSpawner::TriggerIceFreezeBurst(Model(), Sky, 5.0f);
    EXPECT_EQ(CountActive("IceBrick4"), 1);
}

TEST_F(BlastTest, BallsFanOutAndBurstWhenTheirTimeIsUp)
{
    Play();
    // Without gravity nothing bends the balls' paths, so the last one's velocity keeps to 10
    // degrees above the given direction.
    Physics2D::SetGravity({});
    ExplosiveSpawner::SpawnIceBurst(Model(), {Sky, {1.0f, 0.0f}, 3, 2.0f, 10.0f});
    const Ref<BlockObject> last = Model().Blocks().back();
    EXPECT_LT(Distance(last->Position(), Sky + Vec2(1.5f, 2.5f)), 0.001f);
    EXPECT_NEAR(AngleOf(last->Body()->LinearVelocity()), 10.0f, 0.01f);
    m_driver.Wait(2.4);
    EXPECT_EQ(CountActive("IceExplosiveBall"), 3);
    m_driver.Wait(0.2);
    EXPECT_EQ(CountActive("IceExplosiveBall"), 0);
}

TEST_F(BlastTest, UntappedBlackbirdGoesOffTwoSecondsAfterItLands)
{
    Play("StoneVault");
    const Ref<Bird> bird = Model().Vudid().front();
    m_driver.Run("sling 0 0.6");
    m_driver.WaitUntil("the landing", [&] { return bird->BirdState() == IBird::State::DCollided; });
    // The checks at 1.9 s and 2.1 s after the landing close in on the two seconds from both sides.
    m_driver.Wait(1.9);
    EXPECT_TRUE(bird->HasSpecialtyUsable());
    m_driver.Wait(0.2);
    EXPECT_EQ(bird->BirdState(), IBird::State::EFinished);
}

TEST_F(BlastTest, BlueTitSplitsOnlyOnce)
{
    Play("ThreeGlasshouses");
    m_driver.Run("sling 45 1\nwait 0.3\ntap\nwait 0.2\ntap\nwait 0.1");
    EXPECT_EQ(CountInFlight(), 3);
}

TEST_F(BlastTest, NotesChangeTheBirdThatFliesThroughThem)
{
    Play();
    const Ref<Bird> bird = Model().Vudid().front();
    const auto playNote = [&](std::string_view note) {
        AbilityTools::SpawnBlock(Model(), note, bird->GetPosition())->SetScale(Vec2(1.0f));
        m_driver.Frames(2);
    };
    m_driver.Run("sling 60 0.6\nwait 0.3");
    const float speed = bird->GetVelocity().x;
    playNote("MusicNoteRed");
    EXPECT_NEAR(bird->GetVelocity().x, 2.0f * speed, 0.1f);
    // A note makes the bird a quarter larger, up to a limit: 1.25 cubed is 1.953, so the fourth
    // note changes nothing.
    for (int note = 0; note < 4; ++note) {
        playNote("MusicNoteYellow");
    }
    EXPECT_NEAR(bird->GetTransform()->LocalScale().y, 1.953f, 0.001f);
    playNote("MusicNoteGreen");
    EXPECT_LT(Distance(bird->GetVelocity(), {0.0f, 50.0f}), 1.0f);
    playNote("MusicNoteBlue");
    EXPECT_EQ(CountInFlight(), 2);
}

} // namespace
} // namespace tarnwick
