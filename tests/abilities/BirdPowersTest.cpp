/*
 * Plays abilities in small levels built for each case and measures what they did to the bird, the
 * blocks and the clock. A test calls Start with a bird and a list of blocks, as a rule sets the
 * bird going in the air with Fly, and then hands Play a script of taps and waits. Block(index)
 * follows the order of the list given to Start, and m_bird is the bird of the latest Start, so a
 * test that loops starts afresh for each case.
 */
#include "abilities/AbilityTest.h"
#include "abilities/aiming/ControllerReticleAiming.h"
#include "abilities/beams/LightBeam.h"
#include "abilities/drills/DrillBase.h"
#include "abilities/explosives/ExplosiveProjectiles.h"
#include "abilities/flight/Jetpack.h"
#include "abilities/puff/Puffer.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

using BirdPowersTest = AbilityTest;

TEST_F(BirdPowersTest, FlightAbilitiesSendTheBirdTheirWay)
{
    struct Case {
        const char* bird;
        float seconds;
        Rect velocity;
    };
    for (const Case& test : {
             // The launch is 30 to the right, so 59 to 61 asks for about double the speed, and y
             // from -5 to 0 leaves room for a slight fall.
             Case{"YellowBird", 0.05f, Rect::FromMinMax({59.0f, -5.0f}, {61.0f, 0.0f})},
             Case{"BoomerangBird", 0.7f, Rect::FromMinMax({-41.0f, -17.0f}, {-36.0f, -13.0f})},
             Case{"QuennaBird", 0.55f, Rect::FromMinMax({-0.1f, -48.0f}, {0.1f, -45.0f})},
             Case{"PinkBird", 0.3f, Rect::FromCenter({}, Vec2(0.1f))},
         }) {
        Start(test.bird);
        Fly({30.0f, 30.0f}, {30.0f, 0.0f});
        Play(fmt::format("tap\nwait {}", test.seconds));
        const Vec2 velocity = m_bird->GetVelocity();
        EXPECT_TRUE(test.velocity.Contains(velocity)) << test.bird << ": " << velocity.x << ", " << velocity.y;
    }
}

// No script here has a tap, so contact alone has to start the puff: 1.2 s in, the bird is still
// waiting in Collided, by 1.8 s it is inflated and by 4.5 s it is finished.
TEST_F(BirdPowersTest, TheOwlPuffsByItselfAfterAHitAndThenGoes)
{
    Start("GlobeBird", {{"WoodSquare2", {35.0f, 1.0f}}, {"WoodSquare2", {20.0f, 1.0f}}});
    Fly({30.0f, 1.0f}, {});
    Play("wait 1.2");
    EXPECT_EQ(m_bird->GetComponent<Puffer>()->CurrentState(), Puffer::State::Collided);
    Play("wait 0.6");
    EXPECT_EQ(m_bird->GetComponent<Puffer>()->CurrentState(), Puffer::State::Inflated);
    EXPECT_GT(Block(0)->Position().x, 37.0f);
    EXPECT_NEAR(Block(1)->Position().x, 20.0f, 0.05f);
    Play("wait 2.7");
    EXPECT_EQ(m_bird->BirdState(), IBird::State::EFinished);
}

TEST_F(BirdPowersTest, BubblesLiftWhatIsNearAndDropIt)
{
    Start("PinkBird", {{"MetalSquare2", {34.0f, 1.0f}}, {"MetalSquare2", {40.0f, 1.0f}}});
    Fly({30.0f, 4.0f}, {});
    Play("tap\nwait 1.8");
    EXPECT_GT(Block(0)->Position().y, 10.0f);
    EXPECT_LT(Block(1)->Position().y, 1.1f);
    Play("wait 3");
    EXPECT_LT(Block(0)->Position().y, 2.0f);
    EXPECT_EQ(m_bird->BirdState(), IBird::State::EFinished);
}

TEST_F(BirdPowersTest, AShoutMovesOnlyThePigsNearBy)
{
    // The wooden block is 3 to the side, nearer than the first pig at 4, so its staying put shows
    // that the shout goes by kind as well as by distance.
    Start("VarnBird",
        {{"SmallPiglette", {34.0f, 0.75f}}, {"SmallPiglette", {45.0f, 0.75f}}, {"WoodSquare2", {27.0f, 1.0f}}});
    Fly({30.0f, 8.0f}, {});
    Play("tap\nwait 0.3");
    EXPECT_GT(Block(0)->Position().y, 2.0f);
    EXPECT_LT(Block(1)->Position().y, 0.9f);
    EXPECT_LT(Block(2)->Position().y, 1.1f);
}

TEST_F(BirdPowersTest, TheSpitterSpitsThreeTimes)
{
    Start("GorlothThePig");
    // Counted before the taps because what is spat joins the model's blocks; the fourth tap must
    // add nothing.
    const std::size_t blocks = LevelPlay::Model()->Blocks().size();
    Fly({60.0f, 40.0f}, {10.0f, 0.0f});
    Play("tap\ntap\ntap\ntap");
    EXPECT_EQ(LevelPlay::Model()->Blocks().size(), blocks + 3);
}

TEST_F(BirdPowersTest, TheJetpackBurnsForASecondAtAnyFrameRate)
{
    // At 20 frames a second a frame lasts 50 ms, so the checks at 0.8 s and 1.1 s keep about two
    // frames or more between themselves and the one second being tested.
    for (const int fps : {20, 144}) {
        m_options.fps = fps;
        Start("JetpackThePig");
        Fly({20.0f, 30.0f}, {30.0f, 0.0f});
        Play("tap\nwait 0.8");
        EXPECT_TRUE(m_bird->GetComponent<Jetpack>()->IsBoostActive()) << fps;
        Play("wait 0.3");
        EXPECT_FALSE(m_bird->GetComponent<Jetpack>()->IsBoostActive()) << fps;
    }
}

TEST_F(BirdPowersTest, TheDrillsAimInSlowMotionByMouseOrController)
{
    for (const char* bird : {"TazzleBird", "FennickBird"}) {
        for (const std::string button : {"mouse left", "pad south"}) {
            // The brackets matter: they join the literal to a std::string first, where bird + " by
            // " would try to add two character pointers.
            SCOPED_TRACE(bird + (" by " + button));
            Start(bird);
            Fly({30.0f, 25.0f}, {5.0f, 5.0f});
            Play("move 640 360\n" + button + " down\nwait 0.2");
            EXPECT_NEAR(Time::TimeScale(), 0.25f, 0.02f);
            Play(button + " up\nwait 0.05");
            EXPECT_EQ(Time::TimeScale(), 1.0f);
            EXPECT_EQ(m_bird->GetComponent<DrillBase>()->CurrentState(), DrillBase::State::Drilling);
        }
    }
}

TEST_F(BirdPowersTest, ADiveThatIsHeldTooLongDropsAndDrillsThroughStone)
{
    Start("TazzleBird", {{"StoneSquare4", {30.0f, 2.0f}}});
    Fly({30.0f, 12.0f}, {0.0f, 22.0f});
    // The button is never released. Four seconds on, time runs at half speed instead of a quarter;
    // after 4.5 s more it is back to normal and the stone beneath is destroyed.
    Play("move 640 360\nmouse left down\nwait 4");
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    Play("wait 4.5");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Block(0));
}

TEST_F(BirdPowersTest, ABeamChargesBothDrills)
{
    struct Case {
        std::string beam;
        /// Whether the bystander shows the element's work.
        bool (*isAffected)(const BlockObject&);
    };
    // Damage short of destruction counts as well, so the check doesn't depend on how hard the
    // element hits. With no captures, the lambdas convert to the plain function pointer in Case.
    const auto isGone
        = [](const BlockObject& block) { return !block.IsAlive() || block.Strength() < block.MaxStrength(); };
    const auto isLifted = [](const BlockObject& block) { return static_cast<bool>(AntiGravityEffect::On(block)); };
    for (const char* bird : {"TazzleBird", "FennickBird"}) {
        for (const Case& test : {Case{"Blue", isGone}, Case{"Red", isGone}, Case{"Purple", isLifted}}) {
            SCOPED_TRACE(bird + test.beam);
            // The bystander stands 4.5 to the side of the bird's straight path down at x = 30, out
            // of the drill's way, so that what happens to it is the element's doing.
            Start(bird, {{"WoodSquare2", {34.5f, 1.0f}}, {"LightBeam" + test.beam, {30.0f, 14.0f}}});
            const Ref<BlockObject> bystander = Block(0);
            Fly({30.0f, 9.0f}, {0.0f, -5.0f});
            Play("wait 0.05");
            EXPECT_TRUE(m_bird->GetComponent<DrillBase>()->HasActiveBeamCharge());
            Play("tap\nwait 1");
            EXPECT_TRUE(test.isAffected(*bystander));
        }
    }
}

TEST_F(BirdPowersTest, ABeamOfAnUnknownColourChargesNothing)
{
    Start("TazzleBird", {{"WoodSquare2", {34.5f, 1.0f}}, {"LightBeamRed", {30.0f, 14.0f}}});
    ReadContext context;
    // Overwrites the colour in the running level before the bird gets to the beam; the same scene
    // with an unchanged red beam does charge the drill in the test above.
    FieldsOf(*Block(1)->GetComponent<LightBeam>()).Read(Json::Parse(R"({"beamType": 7})"), context);
    Fly({30.0f, 9.0f}, {0.0f, -5.0f});
    Play("wait 0.05");
    EXPECT_FALSE(m_bird->GetComponent<DrillBase>()->HasActiveBeamCharge());
    Play("expect errors == 0");
}

TEST_F(BirdPowersTest, JarsTakeTheWeightAwayForAWhile)
{
    for (const char* jar : {"VortexJar", "FloatJar"}) {
        SCOPED_TRACE(jar);
        Start("VarnBird", {{jar, {30.0f, 1.0f}}, {"MetalSquare2", {36.0f, 1.0f}}, {"MetalSquare2", {50.0f, 1.0f}}});
        // Noted first because the end of the jar's effect has to give back the body's own value,
        // compared here exactly.
        const float damping = Block(1)->Body()->AngularDamping();
        Play("wait aimable");
        // Taking the strength to zero breaks the jar. The block 6 away then loses its gravity and
        // the one 20 away keeps it; 4.5 s after the break the near one weighs as before.
        Block(0)->SetStrength(0.0f);
        Play("wait 0.5");
        EXPECT_EQ(Block(1)->Body()->GravityScale(), 0.0f);
        EXPECT_EQ(Block(2)->Body()->GravityScale(), 1.0f);
        Play("wait 4");
        EXPECT_EQ(Block(1)->Body()->GravityScale(), 1.0f);
        EXPECT_EQ(Block(1)->Body()->AngularDamping(), damping);
    }
}

TEST_F(BirdPowersTest, AFloatStoneHoldsBlocksUpUntilItBreaks)
{
    Start("VarnBird", {{"FloatStone", {30.0f, 10.0f}}, {"MetalSquare2", {35.0f, 10.0f}}});
    Play("wait aimable");
    EXPECT_NEAR(Block(1)->Position().y, 10.0f, 0.01f);
    Block(0)->SetStrength(0.0f);
    Play("wait 2");
    EXPECT_LT(Block(1)->Position().y, 2.0f);
}

TEST_F(BirdPowersTest, TheReticleFollowsTheStickTheShortWayRound)
{
    Start("VarnBird");
    Play("wait aimable");
    const auto reticle = GameObject::Create("Reticle")->AddComponent<ControllerReticleAiming>();
    // Angles come out rounded: 45.3 degrees gives 45.5.
    EXPECT_EQ(reticle->AimAngle(Direction(45.3f)), 45.5f);
    reticle->BeginAiming(Direction(10.0f), {});
    // The stick points to -45 degrees. From 10 that is 55 degrees through 0 or 305 the other way
    // round, and the long way would pass through directions with a negative x, which the loop
    // rules out on each frame.
    Play("wait 0.05\nstick 0.7 -0.7");
    for (int frame = 0; frame < 120; ++frame) {
        m_driver->Frames();
        ASSERT_GT(reticle->Tick({}).x, 0.0f);
    }
    EXPECT_NEAR(AngleOf(reticle->AimTarget()), -45.0f, 0.5f);
    EXPECT_NEAR(Length(reticle->AimTarget()), 18.0f, 0.01f);
}

TEST_F(BirdPowersTest, TheHogsOfTheEggHuntHaveAbilitiesOfTheirOwn)
{
    const auto shown = [&] { return m_bird->GetComponentInChildren<SpriteRenderer>()->GetSprite()->Name(); };

    // The sapper swells where it lies as its fuse burns down, and then blasts.
    Start("EggHuntBoomThePig", {{"WoodSquare2", {36.0f, 1.0f}}}, EggHunt);
    Fly({30.0f, 1.0f}, {});
    Play("wait 0.5\ntap\nwait 0.5");
    EXPECT_EQ(shown(), "sapper_swell1");
    Play("wait 0.8");
    EXPECT_EQ(shown(), "sapper_swell2");
    EXPECT_TRUE(Block(0));
    Play("wait 1");
    EXPECT_FALSE(Block(0));
    EXPECT_EQ(shown(), "sapper_hurt");

    // The glutton waits, shoves what is near away and swells into a ball, then shrinks back as it darts about.
    Start("EggHuntBelchyThePig", {{"WoodSquare2", {34.0f, 1.0f}}, {"WoodSquare2", {20.0f, 1.0f}}}, EggHunt);
    Fly({30.0f, 8.0f}, {});
    const Ref<CircleCollider2D> collider = m_bird->GetComponent<CircleCollider2D>();
    Play("tap\nwait 0.4");
    EXPECT_EQ(collider->Radius(), 1.1f);
    Play("wait 0.5");
    EXPECT_EQ(collider->Radius(), 3.5f);
    EXPECT_EQ(shown(), "glutton_puffed");
    EXPECT_GT(Block(0)->Position().x, 35.0f);
    EXPECT_NEAR(Block(1)->Position().x, 20.0f, 0.05f);
    Play("wait 3.5");
    EXPECT_EQ(collider->Radius(), 1.1f);
    EXPECT_EQ(m_bird->GetTransform()->LocalScale().x, 1.0f);

    // The rocketeer darts back the way that it faces; the runt only squeals.
    for (const auto& [hog, speed] :
        {std::pair{"EggHuntJetpackThePig", -60.0f}, std::pair{"EggHuntLyveshThePig", 30.0f}}) {
        Start(hog, {}, EggHunt);
        Fly({30.0f, 30.0f}, {30.0f, 0.0f});
        Play("tap\nwait 0.05\nexpect errors == 0");
        // The launch is 30 to the right: -60 is the reverse at double the speed, and 30 is a
        // velocity left alone.
        EXPECT_NEAR(m_bird->GetVelocity().x, speed, 2.0f) << hog;
    }
}

TEST_F(BirdPowersTest, AKnockedOutPuffinThrowsAnEggThatBurstsAtItsFirstContact)
{
    Start("VarnBird",
        {{"BirbBlockPuffin", {60.0f, 1.25f}}, {"WoodSquare2", {56.0f, 1.0f}}, {"WoodSquare2", {80.0f, 1.0f}}}, EggHunt);
    Play("wait 1");
    Block(0)->SetStrength(0.0f);
    Play("wait 0.5");
    // A copy of the model's list, so erasing from it changes nothing in the level. Entries may be
    // empty, hence the test before BlockId.
    std::vector<Ref<BlockObject>> eggs = LevelPlay::Model()->Blocks();
    std::erase_if(eggs, [](const auto& block) { return !block || block->BlockId() != "BLOCK_EGGHUNT_EGG"; });
    ASSERT_EQ(eggs.size(), 1u);
    EXPECT_TRUE(eggs[0]->IsLevelGoal());
    EXPECT_FALSE(Block(1));
    EXPECT_TRUE(Block(2));
    // Later contacts leave it whole, and set nothing else off.
    Play("wait 1\nexpect errors == 0");
    EXPECT_GT(eggs[0]->Strength(), 0.0f);
}

// A split that comes just before a wall gives birds that touch it at once: those are hits, as the first bird's is,
// not a bird caught on something as it leaves the slingshot.
TEST_F(BirdPowersTest, BirdsSplitOffJustBeforeAWallHitIt)
{
    // Stacked 2 apart, the stones make a wall only 2.2 ahead of the bird, high enough to meet all
    // three birds of the split.
    Start("SmallBlueBird",
        {{"StoneSquare2", {32.2f, 1.0f}}, {"StoneSquare2", {32.2f, 3.0f}}, {"StoneSquare2", {32.2f, 5.0f}},
            {"StoneSquare2", {32.2f, 7.0f}}});
    Fly({30.0f, 3.0f}, {30.0f, 0.0f});
    const Log::Capture log;
    Play("tap\nwait 0.1");
    EXPECT_FALSE(log.Contains(Log::Level::Warning, "right from the shot"));
    std::vector<Ref<Bird>> split = LevelPlay::Model()->Vudid();
    std::erase_if(split, [](const Ref<Bird>& bird) { return !bird || bird->BirdState() != IBird::State::DCollided; });
    EXPECT_EQ(split.size(), 3u);
}

} // namespace
} // namespace tarnwick
