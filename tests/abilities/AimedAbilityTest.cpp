/*
 * Plays small levels through the driver's script and checks the abilities that a touch aims: time
 * slows or stops while the touch is held, and the bird acts when it is let go. A test usually
 * builds a level with Start, puts the launched bird in the air with Fly, then sends input with
 * Play, where draw holds a touch, lift ends it and tap does both. The results are read from the
 * bird's ability component, the time scale and whether the level may be paused. Start makes a new
 * driver and level and renews m_bird, so references to blocks and components must be fetched again
 * after it, and driver options must be set before it.
 */
#include "abilities/AbilityTest.h"
#include "abilities/dash/PinkFlash.h"
#include "abilities/dash/RoskEffects.h"
#include "abilities/drone/SpaceBoomerang.h"
#include "abilities/eggdroid/EggdroidDrop.h"
#include "abilities/gravity/SpaceEggBird.h"
#include "abilities/scream/SoundwaveShock.h"
#include "abilities/teledash/Teledash.h"
#include "abilities/thrust/SpaceQuenna.h"
#include "abilities/thrust/SpaceQuennaEffects.h"
#include "abilities/tractor/TractorBeam.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/aim/AimAidFirefly.h"
#include "world/dimmer/Dimmer.h"
#include "world/pigs/FlyingPiglettes.h"
#include "world/teleport/Teleporter.h"

namespace tarnwick {
namespace {

class AimedAbilityTest : public AbilityTest {
protected:
    // Looked up on each call, so it follows m_bird when a test starts a second level.
    Ref<PinkFlash> Dash() const { return m_bird->GetComponent<PinkFlash>(); }
    static bool CanPause() { return LevelPlay::Model()->CanGamePause(); }
};

// The waits go on while the time scale is 0, so they measure the aim itself: 0.1 + 7.8 = 7.9 s is
// still frozen, 10.0 s is part way through the speed-up, and by 12.2 s the dash has let itself go.
TEST_F(AimedAbilityTest, AHeldDashStopsTimeForEightSecondsThenSpeedsItUpAndReleasesItself)
{
    Start("RoskBird");
    // High enough not to land during the speed-up, which would cancel the aim.
    Fly({30.0f, 60.0f}, {10.0f, 20.0f});
    Play("draw 60 60 60 60\nwait 0.1");
    ASSERT_TRUE(Dash()->IsAiming());
    const Vec2 frozenAt = m_bird->GetPosition();
    Play("wait 7.8");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(CanPause());
    // Compared exactly: at time scale 0 the bird must not move at all, not even by one physics
    // step.
    EXPECT_EQ(m_bird->GetPosition(), frozenAt);
    Play("wait 2.1");
    // 0.525 is half way between 0.05 and 1, (0.05 + 1) / 2. The tolerance covers the frame on
    // which the wait happens to end.
    EXPECT_NEAR(Time::TimeScale(), 0.525f, 0.02f);
    Play("wait 2.2");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    EXPECT_TRUE(Dash()->IsActive());
    // The finger comes up only now, long after the dash went off by itself; this late release must
    // raise no error.
    Play("lift\nwait 3\nexpect errors == 0");
}

// The same target is used twice, in two fresh levels: first with a tap, which must leave time and
// pausing alone, then with a held touch, which must draw the predicted path.
TEST_F(AimedAbilityTest, AQuickTapDashesAtOnceAndAHeldOneShowsThePathWithItsGhosts)
{
    Start("RoskBird", {{"TerrainBare", {50.0f, 20.0f}}});
    Fly({30.0f, 20.0f}, {10.0f, 0.0f});
    Play("tap at 50 20\nwait 0.05");
    EXPECT_TRUE(Dash()->IsActive());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    Vec2 reported;
    // While it dashes, the ability reports its own velocity in place of the body's. The bird's
    // cached velocity of the previous step must be that same value, or code reading the cache
    // would see another speed.
    EXPECT_TRUE(Dash()->OverrideLinearVelocity(reported));
    EXPECT_NEAR(reported.x, 75.0f, 0.01f);
    EXPECT_EQ(m_bird->CachedPrevStepVelocity(), reported);

    Start("RoskBird", {{"TerrainBare", {50.0f, 20.0f}}});
    Fly({30.0f, 20.0f}, {10.0f, 0.0f});
    Play("draw 50 20 50 20\nwait 0.5");
    const Ref<RoskEffects> effects = GameObject::FindObjectsOfType<RoskEffects>().at(0);
    // From the bird to the stone, back off it, and 400 units on.
    ASSERT_EQ(effects->PathPoints().size(), 3u);
    // The path holds positions of the bird's centre, so the contact lies 3 units short of the
    // stone's centre at 50.
    EXPECT_NEAR(effects->PathPoints()[1].x, 47.0f, 0.1f);
    EXPECT_GT(effects->ShownDots(), 5);
    Play("lift\nwait 0.05");
    EXPECT_EQ(effects->ShownDots(), 0);
}

// After the first hit the bird holds, then dashes back the other way into the block at x = 10. The
// checks are timed to fall inside the hold and then after the second dash.
TEST_F(AimedAbilityTest, TwoDashesKickTheFirstBlockAndEndInTheSecond)
{
    Start("RoskBird",
        {{"WoodSquare2", {50.0f, 21.0f}}, {"TerrainBare", {50.0f, 18.0f}}, {"WoodSquare2", {10.0f, 21.0f}},
            {"TerrainBare", {10.0f, 18.0f}}});
    Fly({30.0f, 21.0f}, {});
    const Ref<BlockObject> first = Block(0);
    Play("tap at 50 21\nwait 0.3");
    // 18 units at 75 a second, then the hold of 0.35 s.
    EXPECT_EQ(Dash()->CurrentState(), PinkFlash::State::Hold);
    EXPECT_EQ(Dash()->DashCount(), 1);
    EXPECT_LT(first->Strength(), first->MaxStrength());
    EXPECT_GT(first->Body()->LinearVelocity().x, 1.0f);
    // The first dash is counted already, so during the hold the speed is that of the next one: 100
    // instead of 75.
    EXPECT_EQ(Dash()->GetDashSpeed(), 100.0f);
    // The hold ends at about 0.24 + 0.35 = 0.59 s. The way back is about 36 units, 0.36 s at 100 a
    // second, so the second dash is over at about 0.95 s, within the 1.2 s waited in all.
    Play("wait 0.9");
    EXPECT_FALSE(Dash()->IsActive());
    EXPECT_EQ(Dash()->DashCount(), 2);
}

// Two bouncing walls that face each other would send the predicted path to and fro without end.
// The limit on predicted contacts is what stops it.
TEST_F(AimedAbilityTest, FacingBounceBlocksEndThePredictionInsteadOfHangingTheAim)
{
    Start("RoskBird", {{"TerrainBare", {40.0f, 20.0f}}, {"TerrainBare", {60.0f, 20.0f}}});
    // The name is what turns these plain stones into bounce blocks, so it must be set before the
    // simulation runs.
    Block(0)->GetGameObject()->SetName("BOUNCY_CLOTH_left");
    Block(1)->GetGameObject()->SetName("BOUNCY_CLOTH_right");
    Fly({50.0f, 20.0f}, {});
    Dash()->SimulateRoskDash({50.0f, 20.0f}, {1.0f, 0.0f}, -1);
    ASSERT_EQ(Dash()->Collisions().size(), static_cast<std::size_t>(PinkFlash::MaxPredictedContacts));
    // None of the contacts uses up a dash, so the count of dashes could not end this loop; only
    // MaxPredictedContacts does.
    EXPECT_TRUE(std::ranges::all_of(Dash()->Collisions(), &PinkFlash::RoskDashCollision::PreventDecreasingDash));
    EXPECT_FALSE(Dash()->Collisions().back().IsStatic);
    // The start and the first four contacts; the path ends there.
    EXPECT_EQ(Dash()->DashingPath().size(), 5u);
}

TEST_F(AimedAbilityTest, ABirdLyingAgainstAWallDashesIntoItNotThroughIt)
{
    Start("RoskBird", {{"TerrainBare", {60.0f, 20.0f}}, {"TerrainBare", {80.0f, 20.0f}}});
    Fly({40.0f, 20.0f}, {});
    Dash()->SimulateRoskDash({40.0f, 20.0f}, {1.0f, 0.0f}, 1);
    ASSERT_FALSE(Dash()->Collisions().empty());
    // The first simulation starts well clear and measures where the bird's centre is when it meets
    // the wall. The later starts are taken from this, so the test needs no sizes of bird or wall.
    const float touching = Dash()->Collisions().front().Point.x;
    // Makes sure that the near wall at 60 was met, and not the one at 80 behind it.
    ASSERT_LT(touching, 60.0f);

    // A hair from the near wall's face, as a bird that slid down it lies: the dash meets that wall.
    Dash()->SimulateRoskDash({touching - 0.05f, 20.0f}, {1.0f, 0.0f}, 1);
    ASSERT_FALSE(Dash()->Collisions().empty());
    EXPECT_NEAR(Dash()->Collisions().front().Point.x, touching, 0.01f);

    // Leaving it, the dash passes over the face it lies against and goes on to what is behind it.
    Dash()->SimulateRoskDash({touching - 0.05f, 20.0f}, {-1.0f, 0.0f}, 1);
    EXPECT_TRUE(Dash()->Collisions().empty() || Dash()->Collisions().front().Point.x < touching - 1.0f);
}

// The bystander stands 3 units above the stone that the dash hits, off the line of flight, so only
// the burst at the contact can account for its damage.
TEST_F(AimedAbilityTest, AFireChargeBurstsAtEveryContactOfTheDash)
{
    Start("RoskBird",
        {{"LightBeamRed", {30.0f, 20.0f}}, {"TerrainBare", {50.0f, 20.0f}}, {"WoodSquare2", {50.0f, 23.0f}}});
    // At 10 units a second the bird covers the 2 units to the beam within the 0.2 s that follow,
    // and so picks up the charge before it dashes.
    Fly({28.0f, 20.0f}, {10.0f, 0.0f});
    Play("wait 0.2");
    ASSERT_TRUE(Dash()->HasActiveBeamCharge());
    const Ref<BlockObject> bystander = Block(2);
    Play("tap at 50 20\nwait 0.5");
    EXPECT_EQ(Dash()->DashChargedElement(), BeamChargeElement::Fire);
    // The burst may destroy the block outright. Its reference then tests false, and must be tested
    // before its strength is read.
    EXPECT_TRUE(!bystander || bystander->Strength() < bystander->MaxStrength());
}

// One firefly lies on the aim line at y = 20 and the other 10 units above it. The first has to
// light although the time scale is 0, and go out once the aim ends.
TEST_F(AimedAbilityTest, AFireflyLightsWhileTheFrozenAimPassesThroughIt)
{
    Start("RoskBird", {{"AimAidFirefly", {45.0f, 20.0f}}, {"AimAidFirefly", {45.0f, 30.0f}}});
    Fly({30.0f, 20.0f}, {});
    Play("draw 60 20 60 20\nwait 0.8");
    const auto lit = [](int index) { return Block(index)->GetComponent<AimAidFirefly>()->IsLit(); };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    Play("lift\nwait 0.1");
    EXPECT_FALSE(lit(0));
}

// Both start at the same height, so a difference after 1.3 s can only come from their bobbing
// being out of phase.
TEST_F(AimedAbilityTest, FirefliesDoNotBobInStep)
{
    Start("RoskBird", {{"AimAidFirefly", {45.0f, 20.0f}}, {"AimAidFirefly", {55.0f, 20.0f}}});
    Play("wait 1.3");
    const float first = Block(0)->GetTransform()->Position().y;
    const float second = Block(1)->GetTransform()->Position().y;
    EXPECT_GT(std::abs(first - second), 0.001f);
}

// The aim holds two things of the whole level, the time scale and the refusal to pause. If the
// bird went without giving them back, the level would stay frozen.
TEST_F(AimedAbilityTest, ABirdRemovedWhileAimingGivesBackTimeAndPausing)
{
    Start("RoskBird");
    Fly({30.0f, 25.0f}, {});
    Play("draw 60 25 60 25\nwait 0.2");
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    m_bird->OnDelete(false);
    Play("wait 0.1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    EXPECT_FALSE(Dash()->SpecialtyAvailable());
    // The touch is still down when its bird has gone, so the release reaches a level without an
    // aim and must do no harm.
    Play("lift\nwait 0.2\nexpect errors == 0");
}

TEST_F(AimedAbilityTest, AScreamBreaksGlassPassesWoodAndStopsAtStone)
{
    Start("MivoBird",
        {{"GlassSquare2", {40.0f, 1.0f}}, {"WoodSquare2", {45.0f, 1.0f}}, {"StoneSquare2", {50.0f, 1.0f}},
            {"GlassSquare2", {55.0f, 1.0f}}});
    Fly({30.0f, 1.2f}, {});
    const Ref<BlockObject> wood = Block(1);
    Play("tap at 60 1.2\nwait 0.1");
    const Ref<SoundwaveShock> scream = m_bird->GetComponent<SoundwaveShock>();
    EXPECT_EQ(scream->CurrentState(), SoundwaveShock::State::Damage);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Only the glass at 40 is listed: the wood at 45 is passed without being counted, and the
    // stone at 50 ends the path before the glass at 55.
    EXPECT_EQ(scream->BlocksInPath().size(), 1u);
    Play("wait 0.5");
    EXPECT_EQ(scream->CurrentState(), SoundwaveShock::State::Inactive);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    EXPECT_FALSE(Block(0));
    EXPECT_EQ(wood->Strength(), wood->MaxStrength());
    EXPECT_TRUE(Block(3));
}

// Nothing lifts the touch until the end. The checks fall 1 s, 3.5 s and 5.1 s into the aim:
// slowest, already speeding up, and gone off by itself.
TEST_F(AimedAbilityTest, AnUnreleasedScreamSlowsTimeAndGoesOffAfterFiveSeconds)
{
    Start("MivoBird");
    Fly({30.0f, 80.0f}, {0.0f, 10.0f});
    Play("draw 60 80 60 80\nwait 1");
    EXPECT_NEAR(Time::TimeScale(), 0.05f, 0.001f);
    EXPECT_FALSE(CanPause());
    Play("wait 2.5");
    EXPECT_NEAR(Time::TimeScale(), 0.175f, 0.01f);
    Play("wait 1.6");
    EXPECT_NE(m_bird->GetComponent<SoundwaveShock>()->CurrentState(), SoundwaveShock::State::Aim);
    Play("lift\nwait 0.5");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
}

TEST_F(AimedAbilityTest, RedirectsBendTheScreamAndAPairThatFacesItselfEnds)
{
    // The weld is what makes the two redirects partners: what enters one leaves by the other. The
    // text goes in as a level key and so needs its closing comma.
    const std::string joined = R"("joints": {"j": {"type": "Weld", "name": "j", "end1": "0", "end2": "1"}},)";
    struct Case {
        const char* exit;
        /// The length left after the bend.
        float after;
    };
    // The scream is 100 units long and spends 10 of them from x = 30 to the first horn at 40. A
    // plain exit leaves it the other 90, while a reset exit gives it the full 100 again.
    for (const Case& test : {Case{"ScreamRedirect", 100.0f - 10.0f}, Case{"ScreamRedirectReset", 100.0f}}) {
        SCOPED_TRACE(test.exit);
        Start("MivoBird", {{"ScreamRedirect", {40.0f, 20.0f}}, {test.exit, {40.0f, 40.0f}}}, joined);
        const SoundwaveShock::Segments path
            = m_bird->GetComponent<SoundwaveShock>()->BuildSegments({30.0f, 20.0f}, {1.0f, 0.0f});
        ASSERT_EQ(path.size(), 2u);
        EXPECT_NEAR(path[0].End.x, 40.0f, 0.01f);
        EXPECT_NEAR(path[1].Start.y, 40.0f, 0.01f);
        EXPECT_NEAR(Distance(path[1].Start, path[1].End), test.after, 0.01f);
    }
    // A horn whose partner, behind it, sends the scream back into it with its whole length each time.
    Start("MivoBird", {{"ScreamRedirect", {40.0f, 20.0f}}, {"ScreamRedirectReset", {45.0f, 20.0f}}}, joined);
    // Turned round, the exit at 45 faces left, straight back at the horn at 40.
    Block(1)->GetTransform()->SetAngle(180.0f);
    const SoundwaveShock::Segments loop
        = m_bird->GetComponent<SoundwaveShock>()->BuildSegments({30.0f, 20.0f}, {1.0f, 0.0f});
    // Each bend, and then the horn stops it as any other fixture.
    EXPECT_EQ(loop.size(), static_cast<std::size_t>(SoundwaveShock::MaxRedirects + 1));
}

TEST_F(AimedAbilityTest, ADashKnocksAHeliPigletteIntoASpinAndItDiesFiveSecondsLater)
{
    Start("RoskBird", {{"RoskHeliPiglette", {50.0f, 20.0f}}});
    const Ref<BlockObject> pig = Block(0);
    Play("wait 1");
    EXPECT_NEAR(pig->Position().y, 20.0f, 1.0f);
    Fly({30.0f, 20.0f}, {});
    // The dash meets the pig about a quarter of a second in. Counted from that hit, the checks
    // below fall at about 0.25 s, 2.25 s and 5.25 s.
    Play("tap at 50 20\nwait 0.5");
    const Ref<RoskHeliPig> heli = pig->GetComponent<RoskHeliPig>();
    ASSERT_TRUE(heli->IsSpinning());
    // Hit from the left, it spins clockwise.
    EXPECT_LT(pig->Body()->AngularVelocity(), -1000.0f);
    // Just after the knock the pig refuses damage, so the same dash cannot finish it at once. Two
    // seconds on it accepts damage again and is still alive.
    EXPECT_FALSE(pig->TakeDamage());
    EXPECT_GT(pig->Strength(), 0.0f);
    Play("wait 2");
    EXPECT_TRUE(pig->IsAlive());
    EXPECT_TRUE(pig->TakeDamage());
    Play("wait 3");
    EXPECT_FALSE(pig && pig->IsAlive());
}

// A blow of twice its full strength leaves the pig at strength 1 and dying, and a further hit does
// not hasten the end. It falls for at least 1.3 s and is gone by 1.7 s.
TEST_F(AimedAbilityTest, AJetpackPigletteThatRunsOutOfStrengthTumblesBeforeItGoesOff)
{
    Start("MivoBird", {{"RoskJetpackPiglette", {50.0f, 20.0f}}, {"WoodSquare2", {50.0f, 1.0f}}});
    const Ref<BlockObject> pig = Block(0);
    Play("wait 0.5");
    pig->OnExplosionHit(pig->MaxStrength() * 2.0f);
    const Ref<RoskJetpackPig> jetpack = pig->GetComponent<RoskJetpackPig>();
    EXPECT_TRUE(jetpack->IsDying());
    EXPECT_EQ(pig->Strength(), 1.0f);
    pig->OnHit(100.0f);
    Play("wait 1.3");
    EXPECT_TRUE(pig->IsAlive());
    EXPECT_LT(pig->Position().y, 19.0f);
    Play("wait 0.4");
    EXPECT_FALSE(pig && pig->IsAlive());
}

TEST_F(AimedAbilityTest, AThrustEndsWhereItsAimLineEndsInSpaceAsOnEarth)
{
    struct Case {
        std::string_view levelKeys;
        /// Space lets a body move a unit a step at most, and the thrust keeps within that.
        float reach;
    };
    // At one unit for each step of 0.0167 s a body makes at most 59.9 units a second, so half a
    // second in space reaches 29.9 units, against 37.5 on Earth.
    for (const Case& test : {Case{"", 37.5f}, Case{R"("theme": "pkv_frymemoon_2023",)", 1.0f / 0.0167f * 0.5f}}) {
        SCOPED_TRACE(test.levelKeys);
        // A pig of its own on a rock, since space has no ground and its borders may leave out the far one.
        Start(
            "SpaceQuennaBird", {{"MediumPiglette", {100.0f, 1.0f}}, {"TerrainBare", {100.0f, -2.0f}}}, test.levelKeys);
        Fly({30.0f, 60.0f}, {});
        Play("draw 90 60 90 60\nwait 0.3");
        const Ref<SpaceQuenna> thrust = m_bird->GetComponent<SpaceQuenna>();
        ASSERT_EQ(thrust->CurrentState(), SpaceQuenna::State::Aim);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        const Vec2 start = m_bird->GetPosition();
        // Read before the touch is lifted, while the aim line is still shown; the thrust is then
        // measured against this point.
        const Vec2 end = thrust->Effects()->HitPoint();
        EXPECT_NEAR(Distance(start, end), test.reach, 0.05f);
        Play("lift\nwait 0.05");
        Vec2 reported;
        EXPECT_TRUE(thrust->OverrideLinearVelocity(reported));
        EXPECT_NEAR(Length(reported), 2.0f * thrust->ThrustSpeed(), 0.01f);
        // With the 0.05 s before it, this makes the half second that the thrust lasts.
        Play("wait 0.45");
        EXPECT_EQ(thrust->CurrentState(), SpaceQuenna::State::Finished);
        EXPECT_NEAR(m_bird->GetPosition().x, end.x, 1.0f);
    }
}

TEST_F(AimedAbilityTest, AThrustBirdThatHitsSomethingFirstThrustsByItselfAndAContactWhileAimingSpendsIt)
{
    Start("SpaceQuennaBird", {{"StoneSquare4", {40.0f, 2.0f}}});
    Fly({30.0f, 2.2f}, {20.0f, 0.0f});
    // No touch is made in this part: the contact alone sets the thrust off, and it has run its
    // course by the end of the wait.
    Play("wait 0.5");
    const Ref<SpaceQuenna> thrust = m_bird->GetComponent<SpaceQuenna>();
    EXPECT_EQ(thrust->CurrentState(), SpaceQuenna::State::Finished);
    EXPECT_TRUE(CanPause());

    Start("SpaceQuennaBird", {{"TerrainBare", {40.0f, 20.0f}}});
    Fly({35.0f, 26.0f}, {});
    Play("draw 60 60 60 60\nwait 0.2");
    // While the world stands still the bird waits in the air; a contact would cancel the aim.
    ASSERT_EQ(m_bird->GetComponent<SpaceQuenna>()->CurrentState(), SpaceQuenna::State::Aim);
    // Called directly in place of a contact, which cannot come about while time is stopped. The
    // aim must give back time and pausing, and the lift that follows must not start a thrust.
    m_bird->GetComponent<SpaceQuenna>()->CancelAimMode();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    Play("lift\nwait 0.3");
    EXPECT_EQ(m_bird->GetComponent<SpaceQuenna>()->CurrentState(), SpaceQuenna::State::Finished);
}

// While the touch is held only the ghost moves, and the bird follows it after the release. The
// ghost stops at 30 + 0.75 * 60 = 75, where the bird must arrive too; the wood block waits 3 units
// ahead of that point and 3 above it.
TEST_F(AimedAbilityTest, ATeleportDashSlowsTimeWhileItsGhostSlidesOutAndKicksAtItsEnd)
{
    Start("OrliseBird", {{"WoodSquare2", {78.0f, 33.0f}}, {"TerrainBare", {78.5f, 30.0f}}});
    Fly({30.0f, 30.0f}, {10.0f, 0.0f});
    const Ref<BlockObject> kicked = Block(0);
    Play("draw 60 30 60 30\nwait 0.1");
    const Ref<Teledash> dash = m_bird->GetComponent<Teledash>();
    ASSERT_TRUE(dash->IsAbilityActive());
    EXPECT_EQ(Time::TimeScale(), 0.125f);
    EXPECT_FALSE(CanPause());
    // Let go half way through the aim: the ghost has come 1 - 0.5^2 of the way.
    Play("wait 1.1\nlift\nwait 0.05");
    EXPECT_NEAR(dash->GhostPosition().x, 30.0f + 0.75f * 60.0f, 1.5f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    Play("wait 0.4");
    EXPECT_NEAR(m_bird->GetPosition().x, 75.0f, 1.5f);
    Play("wait 0.8");
    EXPECT_FALSE(dash->IsAbilityActive());
    // Ahead of the bird and above it, the block was kicked away as the spin passed it, and the bird flies on.
    EXPECT_GT(kicked->Position().y, 34.0f);
    EXPECT_TRUE(m_bird->GetRigidbody2D()->IsDynamic());
}

// Only the component is destroyed and the bird stays, so the ability's own teardown has to give
// back time and pausing.
TEST_F(AimedAbilityTest, ATeleportDashDestroyedWhileAimingLeavesTheLevelRunningAndPausable)
{
    Start("OrliseBird");
    Fly({30.0f, 30.0f}, {10.0f, 0.0f});
    Play("draw 60 30 60 30\nwait 0.2");
    ASSERT_EQ(Time::TimeScale(), 0.125f);
    Destroy(m_bird->GetComponent<Teledash>());
    Play("wait 0.1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    Play("lift\nwait 0.2\nexpect errors == 0");
}

// The ninja's swap needs another pig to change places with, which is why a second one stands at x
// = 100. In the second level that pig must live, and the ninja must die instead of swapping.
TEST_F(AimedAbilityTest, ANinjaPigletteSwapsAwayFromABirdButNotFromTheTeleportDashWhoseKickDestroysIt)
{
    Start("RedBigBird", {{"RoskNinjaPiglette", {50.0f, 0.8f}}, {"MediumPiglette", {100.0f, 1.0f}}});
    Play("wait 1");
    const Ref<BlockObject> ninja = Block(0);
    Fly({44.0f, 6.0f}, {0.0f, 0.0f});
    Play("wait 0.5");
    // It has swapped with one of the resting pigs far off.
    EXPECT_GT(ninja->Position().x, 90.0f);
    EXPECT_TRUE(ninja->GetComponent<Teleporter>()->HasTeleported());

    Start("OrliseBird", {{"RoskNinjaPiglette", {50.0f, 0.8f}}, {"MediumPiglette", {100.0f, 1.0f}}});
    Play("wait 1");
    const Ref<BlockObject> target = Block(0);
    // In the teleport test above, 1.2 s of aiming is half of the aim, so 0.8 s is a third. On the
    // same curve the ghost has then come 1 - (2/3)^2 = 0.56 of its 60 units, about 33, which
    // brings it from x = 20 to near the ninja.
    Fly({20.0f, 3.0f}, {20.0f, 0.0f});
    // The ghost stops a third of a second into the aim's end, over the ninja, which waits for the kick.
    Play("draw 60 3 60 3\nwait 0.8\nlift\nwait 1.5");
    EXPECT_FALSE(target && target->IsAlive());
    EXPECT_TRUE(Block(1) && Block(1)->IsAlive());
}

TEST_F(AimedAbilityTest, TheSceneryDimsWhileTimeStandsStillForTheAimAndBrightensAfter)
{
    Start("RoskBird", {{"DecoBush", {40.0f, 1.0f}}});
    const Ref<Dimmer> dimmer = Block(0)->GetComponent<Dimmer>();
    ASSERT_TRUE(dimmer);
    EXPECT_TRUE(dimmer->UsesShader());
    Fly({30.0f, 25.0f}, {});
    Play("draw 60 25 60 25\nwait 0.4");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Full dimming is reached while the time scale is 0, so the fade must run on unscaled time; on
    // scaled time it would not begin until the aim was over.
    EXPECT_EQ(dimmer->DimAmount(), 1.0f);
    Play("lift\nwait 0.4");
    EXPECT_EQ(dimmer->DimAmount(), 0.0f);
}

TEST_F(AimedAbilityTest, TheDroneBirdOrbitsItsDroneAndThenBouncesForThreeSecondsAtAnyFrameRate)
{
    for (const int fps : {60, 144}) {
        SCOPED_TRACE(fps);
        // Has to come before Start, which builds the driver from these options.
        m_options.fps = fps;
        Start("SpaceBoomerangBird");
        Fly({30.0f, 40.0f}, {10.0f, 0.0f});
        Play("tap at 60 40\nwait 0.1");
        const Ref<SpaceBoomerang> drone = m_bird->GetComponent<SpaceBoomerang>();
        ASSERT_EQ(drone->CurrentState(), SpaceBoomerang::DroidBirdAbilityState::Orbiting);
        ASSERT_TRUE(drone->Beatbot());
        // The drone stops 10 units ahead of the bird, not at the tapped point 30 units away. The
        // same 10 units are the radius of the orbit checked next.
        EXPECT_NEAR(drone->Beatbot()->GetTransform()->Position2D().x, 40.0f, 0.5f);
        Play("wait 0.5");
        EXPECT_NEAR(Distance(m_bird->GetPosition(), drone->Beatbot()->GetTransform()->Position2D()), 10.0f, 0.6f);
        // The second tap ends the orbit and starts the bouncing. The checks at 2.8 s and 3.2 s lie
        // on either side of its three seconds.
        Play("tap\nwait 2.8");
        EXPECT_TRUE(drone->IsBouncingModeOn());
        EXPECT_NEAR(Length(m_bird->GetVelocity()), 50.0f, 0.5f);
        Play("wait 0.4");
        EXPECT_EQ(drone->CurrentState(), SpaceBoomerang::DroidBirdAbilityState::Finished);
    }
}

TEST_F(AimedAbilityTest, AStickAimedDroneBirdRemovedBeforeItBouncesLeavesTheLevelPausable)
{
    Start("SpaceBoomerangBird");
    Fly({30.0f, 40.0f}, {10.0f, 0.0f});
    // The first press starts the aim and freezes time; the second sends the drone out and lets
    // time run again.
    Play("pad South\nwait 0.3");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Play("pad South\nwait 0.3");
    // The drone is out; pausing stays refused until the bouncing.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(CanPause());
    // Removed between the two points where pausing is refused and allowed again, so the removal
    // itself has to allow it.
    m_bird->OnDelete(false);
    Play("wait 0.1");
    EXPECT_TRUE(CanPause());
    Play("expect errors == 0");
}

// The beam hits the block at 60 and also takes the one 2.5 units beside it, while the block 20
// units away must be neither grabbed nor moved.
TEST_F(AimedAbilityTest, ATractorBeamGrabsTheBlocksRoundItsHitAndPullsForItsTimeAtAnyFrameRate)
{
    for (const int fps : {60, 144}) {
        SCOPED_TRACE(fps);
        m_options.fps = fps;
        Start("SpacePinkBird",
            {{"WoodSquare2", {60.0f, 1.0f}}, {"WoodSquare2", {62.5f, 1.0f}}, {"WoodSquare2", {80.0f, 1.0f}}});
        Fly({30.0f, 30.0f}, {5.0f, 0.0f});
        Play("tap at 60 1\nwait 0.4");
        const Ref<TractorBeam> beam = m_bird->GetComponent<TractorBeam>();
        ASSERT_TRUE(beam->HasTarget());
        const auto grabbed = [&](int index) {
            // Hits are matched by their root transform, which stands for the whole block.
            return std::ranges::any_of(beam->HitResults(),
                [&](const TractorBeam::HitResult& hit) { return hit.Root == Block(index)->GetTransform(); });
        };
        EXPECT_TRUE(grabbed(0) && grabbed(1));
        EXPECT_FALSE(grabbed(2));
        // The pull runs by the model's steps, whatever the frame rate.
        const float timer = beam->RayTimer();
        Play("wait 0.3");
        EXPECT_NEAR(timer - beam->RayTimer(), 0.3f, 0.05f);
        Play("wait 0.3");
        // The bird is to the left of the blocks, so a block that is pulled loses x: from 60 to
        // below 59.
        EXPECT_LT(Block(0)->Position().x, 59.0f);
        EXPECT_NEAR(Block(2)->Position().x, 80.0f, 0.1f);
    }
}

TEST_F(AimedAbilityTest, TheEggDroidFliesAtTheTargetWhileTheMagpieRecoilsAndAFlockClonesDroidKeepsItsHalfPower)
{
    for (const bool flock : {false, true}) {
        SCOPED_TRACE(flock);
        Start("IronBird");
        Fly({30.0f, 30.0f}, {5.0f, 0.0f});
        // Set before the tap, so that the droid is dropped by a bird already marked as a flock
        // clone.
        m_bird->SetFlockBird(flock);
        Play("tap at 60 30\nwait 0.3");
        const Ref<BlockObject> droid = m_bird->GetComponent<EggdroidDrop>()->DroppedEggdroid();
        ASSERT_TRUE(droid);
        EXPECT_GT(droid->Body()->LinearVelocity().x, 10.0f);
        // The bird flew right at 5 before the tap, so a speed below -5 means that the recoil
        // turned it round.
        EXPECT_LT(m_bird->GetVelocity().x, -5.0f);
        // The droid starts out at the bird itself; without this pair being ignored the two would
        // push each other off course.
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(m_bird->GetCollider2D(), droid->BlockCollider()));
        EXPECT_EQ(droid->GetComponent<SpaceEggBird>()->IsFlockClone(), flock);
    }
}

} // namespace
} // namespace tarnwick
