/*
 * Spawns or loads dangerous blocks, such as rockets, lava, balloons, radioactive asteroids,
 * bubbles and tractor cones, and follows each through its stages. Spawned blocks hang without
 * gravity in an empty part of the sky, so movement comes from the hazard under test; balloons and
 * bubbles use levels of their own. A test sets a hazard off by a direct call, a change of strength
 * or a contact built by hand, then lets the driver run time and reads the state. Hazards often
 * destroy their blocks, so references are tested for emptiness before use where that is expected.
 */
#include "abilities/AbilityTools.h"
#include "abilities/explosives/Dorrow.h"
#include "abilities/explosives/Radiation.h"
#include "abilities/tractor/TractorCone.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "world/hazards/Bubbles.h"
#include "world/hazards/HeliumBalloon.h"
#include "world/hazards/Lava.h"
#include "world/hazards/Propulsion.h"
#include "world/hazards/RadiationField.h"
#include "world/machines/CleanUp.h"

namespace tarnwick {

namespace {

/// Hazards are spawned high above a level, where nothing else is near.
constexpr Vec2 Sky{30.0f, 40.0f};

class HazardsTest : public testing::Test {
protected:
    // The level is loaded for each test and given a second to settle before anything is spawned.
    HazardsTest()
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/abilities/FuseLine.json\nwait ready\nwait 1", SourceFolder().string()));
    }

    Ref<BlockObject> Spawn(std::string_view id, Vec2 offset = {}, float degrees = 0.0f)
    {
        const Ref<BlockObject> block = AbilityTools::SpawnBlock(*LevelPlay::Model(), id, Sky + offset);
        block->Body()->SetRotation(degrees);
        // Only gravity is taken away. The body type is left alone, so thrust, pulls and blasts can
        // still move the block.
        block->Body()->SetGravityScale(0.0f);
        return block;
    }

    Driver m_driver;
};

TEST_F(HazardsTest, AKnockLightsTheFuseThenItThrustsAlongItsOwnAxisBurnsOutAndBursts)
{
    const Ref<BlockObject> rocket = Spawn("Rocket", {}, 90.0f);
    // The rocket climbs for as long as it thrusts. With this component gone, its end has to come
    // from the burst and not from leaving the level.
    Destroy(rocket->GetComponent<DestroyOutOfBounds>());
    const Ref<Propulsion> propulsion = rocket->GetComponent<Propulsion>();
    m_driver.Wait(0.2);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Idle);
    // Setting the strength stands in for the knock: the rocket is idle before and on its fuse
    // after.
    rocket->SetStrength(250.0f);
    m_driver.Wait(0.4);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Delay);
    EXPECT_LT(Length(rocket->Body()->LinearVelocity()), 0.1f);
    // The fuse is still burning 0.4 seconds after the knock and has run out by 0.8, so its length
    // lies between the two.
    m_driver.Wait(0.4);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Active);
    // The rocket is turned by 90 degrees, so its own axis points up and the thrust shows in y,
    // with next to nothing in x.
    EXPECT_GT(rocket->Body()->LinearVelocity().y, 5.0f);
    EXPECT_NEAR(rocket->Body()->LinearVelocity().x, 0.0f, 0.5f);
    EXPECT_EQ(rocket->GetSpriteRenderer()->GetSprite(), LoadAsset<Sprite>("blocks/RocketLit"));

    // The burst at the end of the thrust takes the rocket with it.
    m_driver.WaitUntil("the thrust to end", [&] { return propulsion->CurrentStage() == Propulsion::Stage::Spent; });
    m_driver.Wait(0.1);
    EXPECT_FALSE(rocket && rocket->IsAlive());
}

TEST_F(HazardsTest, ABlastThatShakesItLightsIt)
{
    const Ref<BlockObject> rocket = Spawn("Rocket");
    m_driver.Frames(1);
    // Only the push of a blast is passed on here, without any damage, and it is enough to light
    // the fuse.
    rocket->OnExplosionImpulse(Vec2(1.0f, 0.0f));
    m_driver.Wait(0.1);
    EXPECT_TRUE(rocket->GetComponent<Propulsion>()->Activated());
}

TEST_F(HazardsTest, ARocketGoneDuringItsFuseNeverThrusts)
{
    const Ref<BlockObject> rocket = Spawn("Rocket");
    const Ref<Propulsion> propulsion = rocket->GetComponent<Propulsion>();
    rocket->SetStrength(250.0f);
    m_driver.Wait(0.1);
    // Taken out after 0.1 seconds, while the fuse still burns. A second later the fuse would be
    // long over, but the stage has to stay at Delay.
    rocket->SetIsAlive(false);
    m_driver.Wait(1.0);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Delay);
}

TEST_F(HazardsTest, AForcedStopNeverBurstsAndItsLookStaysSpentWhateverTheDamage)
{
    const Ref<BlockObject> rocket = Spawn("Rocket");
    const Ref<Propulsion> propulsion = rocket->GetComponent<Propulsion>();
    rocket->SetStrength(250.0f);
    // By now the rocket is thrusting, so the stop interrupts the thrust and not the fuse.
    m_driver.Wait(0.8);
    propulsion->StopPropulsion(true);
    m_driver.Wait(1.0);
    ASSERT_TRUE(rocket);
    // A single damage sprite is left, with its upper limit at 100, so a later change of strength
    // has no other look to switch to.
    ASSERT_EQ(rocket->DamageSprites().size(), 1u);
    EXPECT_EQ(rocket->DamageSprites().front().sprite, LoadAsset<Sprite>("blocks/RocketSpent"));
    EXPECT_EQ(rocket->DamageSprites().front().max, 100);
}

/// A contact of the object with the lava, as the lava sees it.
Collision2D Touch(const Ref<GameObject>& object)
{
    Collision2D collision;
    collision.gameObject = object;
    collision.rigidbody = object->GetComponent<Rigidbody2D>();
    // Searched for in the children as well, because a collider need not sit on the object that
    // holds the body.
    collision.collider = object->GetComponentInChildren<Collider2D>();
    collision.contacts.push_back({object->GetTransform()->Position2D(), Vec2(0.0f, 1.0f)});
    return collision;
}

TEST_F(HazardsTest, LavaIgnoresTouchesForItsFirstSecondsThenSwallowsBlocksOnce)
{
    const Ref<Lava> lava = Spawn("Lava")->GetComponent<Lava>();
    const Ref<BlockObject> early = Spawn("WoodSquare2", {-6.0f, 3.0f});
    // One frame after the lava appears, a touch must leave no trace. The wait of 3.1 seconds
    // further down takes it past this time.
    m_driver.Frames(1);
    lava->OnCollisionEnter2D(Touch(early->GetGameObject()));
    EXPECT_TRUE(lava->IgnoresTouches());
    EXPECT_EQ(lava->SinkingBlocks(), 0u);

    m_driver.Wait(3.1);
    const Ref<BlockObject> crate = Spawn("WoodSquare2", {0.0f, 2.0f});
    const Vec2 start = crate->Position();
    lava->OnCollisionEnter2D(Touch(crate->GetGameObject()));
    // The same crate touches twice, as a bouncing block would. Counting it twice would make the
    // total 2.
    lava->OnCollisionEnter2D(Touch(crate->GetGameObject()));
    EXPECT_EQ(lava->SinkingBlocks(), 1u);
    m_driver.Wait(0.6);
    // After 0.6 seconds the crate has sunk by about 1.25 units, and 1.4 seconds after the touch it
    // is gone.
    EXPECT_NEAR(crate->Position().y, start.y - 1.25f, 0.15f);
    m_driver.Wait(0.8);
    EXPECT_FALSE(crate && crate->IsAlive());
    EXPECT_EQ(lava->SinkingBlocks(), 0u);
}

TEST_F(HazardsTest, LavaLetsABlockThatTakesNoDamageRestOnIt)
{
    const Ref<Lava> lava = Spawn("Lava")->GetComponent<Lava>();
    m_driver.Wait(3.1);
    const Ref<BlockObject> crate = Spawn("WoodSquare2", {0.0f, 2.0f});
    // Everything else is as in the test before: the lava is past its first seconds and the crate
    // lies in the same place. The refusal therefore depends on this setting alone.
    crate->SetTakeDamage(false);
    lava->OnCollisionEnter2D(Touch(crate->GetGameObject()));
    EXPECT_EQ(lava->SinkingBlocks(), 0u);
}

TEST_F(HazardsTest, TwoBirdsThatLandInLavaOneAfterTheOtherBothSinkAndAreGone)
{
    const Ref<Lava> lava = Spawn("Lava")->GetComponent<Lava>();
    m_driver.Wait(3.1);
    const std::vector<Ref<Bird>> birds = LevelPlay::Model()->Vudid();
    ASSERT_GE(birds.size(), 2u);
    lava->OnCollisionEnter2D(Touch(birds[0]->GetGameObject()));
    // The second bird follows while the first is still sinking, so each needs a timer of its own.
    // At 1.5 seconds the first is done while the second, 1.0 seconds in, still sinks; at 2.0
    // seconds both are gone.
    m_driver.Wait(0.5);
    lava->OnCollisionEnter2D(Touch(birds[1]->GetGameObject()));
    EXPECT_EQ(lava->SinkingBirds(), 2u);
    // The collider is off straight after the touch, so a sinking bird no longer collides with
    // anything.
    EXPECT_FALSE(birds[0]->GetCollider2D()->Enabled());
    m_driver.Wait(1.0);
    EXPECT_EQ(lava->SinkingBirds(), 1u);
    m_driver.Wait(0.5);
    EXPECT_EQ(lava->SinkingBirds(), 0u);
    for (const Ref<Bird>& bird : birds) {
        // A bird may be destroyed or merely switched off; both count as gone.
        EXPECT_FALSE(bird && bird->IsActiveAndEnabled());
    }
}

// Shares a level in which balloons are already tied to their loads. Blocks are looked up by name
// at each use, so a test can also find that one of them is gone.
class BalloonTest : public testing::Test {
protected:
    BalloonTest()
    {
        m_driver.Run(fmt::format("level {}/tests/levels/hazards/Balloons.json\nwait ready", SourceFolder().string()));
    }
    static Ref<BlockObject> Block(std::string_view name) { return LevelPlay::Model()->LevelManager().FindBlock(name); }
    static Ref<HeliumBalloon> Balloon(std::string_view name) { return Block(name)->GetComponent<HeliumBalloon>(); }

    Driver m_driver;
};

TEST_F(BalloonTest, EachBalloonCarriesItsShareOfTheStructureAndAFixedLiftUpToTheSpeedLimit)
{
    const Ref<HeliumBalloon> single = Balloon("single");
    ASSERT_TRUE(single->IsReady());
    EXPECT_EQ(single->BalloonCount(), 1);
    EXPECT_NEAR(single->TotalMass(), Block("single")->Body()->Mass() + Block("load")->Body()->Mass(), 1e-3f);
    // Two balloons hold one crate. Each reports the mass of all three bodies, the other balloon
    // included, and the count of 2 by which the work is shared.
    for (const std::string_view name : {"left", "right"}) {
        EXPECT_EQ(Balloon(name)->BalloonCount(), 2) << name;
        EXPECT_NEAR(Balloon(name)->TotalMass(),
            Block("left")->Body()->Mass() + Block("right")->Body()->Mass() + Block("crate")->Body()->Mass(), 1e-3f);
    }
    EXPECT_FALSE(single->Bobbing());

    const float start = Block("load")->Position().y;
    float fastest = 0.0f;
    // The speed is sampled in every frame, because a short overshoot during the climb would not
    // show in the speed at the end.
    for (int frame = 0; frame < 240; ++frame) {
        m_driver.Frames(1);
        fastest = std::max(fastest, Length(Block("single")->Body()->LinearVelocity()));
    }
    EXPECT_GT(Block("load")->Position().y, start + 5.0f);
    EXPECT_LE(fastest, HeliumBalloon::MaxBalloonVelocity + 0.01f);
}

TEST_F(BalloonTest, ABalloonThatTipsOverLetsGoOfItsLoadOnceAndRisesAlone)
{
    const Ref<HeliumBalloon> single = Balloon("single");
    Block("single")->Body()->SetRotation(120.0f);
    // The frames give the balloon time to notice its tilt. After that it counts only its own mass
    // and has no joints left.
    m_driver.Frames(2);
    EXPECT_TRUE(single->TippedOver());
    EXPECT_EQ(single->BalloonCount(), 1);
    EXPECT_NEAR(single->TotalMass(), Block("single")->Body()->Mass(), 1e-3f);
    EXPECT_TRUE(Block("single")->JointConnections().empty());
}

TEST_F(BalloonTest, APoppedOrGildedBalloonLiftsNoMore)
{
    Balloon("left")->Pop();
    m_driver.Frames(2);
    EXPECT_FALSE(Block("left") && Block("left")->IsAlive());
    // No frame runs between this call and the checks, so the joints have to be released within the
    // call itself.
    Balloon("single")->StopLifting();
    EXPECT_FALSE(Balloon("single")->CanLift());
    EXPECT_TRUE(Block("single")->JointConnections().empty());
}

TEST_F(HazardsTest, ARadiationFieldGrowsToItsRadiusAndPulsesBetweenItsLimits)
{
    const Ref<RadiationField> field = Spawn("RadioactiveAsteroid")->GetComponent<RadiationField>();
    m_driver.Frames(1);
    EXPECT_FLOAT_EQ(field->MaxRadius(), 9.0f);
    EXPECT_GT(field->AlphaDirection(), 0.0f);
    // The two start at the opposite ends of the range, so that the first sample replaces both.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        m_driver.Frames(1);
        // The first frames are left out because the field is still growing. Its alpha from that
        // time could lie outside the pulse's limits and spoil the lowest value.
        if (frame > 150) {
            lowest = std::min(lowest, field->Alpha());
            highest = std::max(highest, field->Alpha());
        }
    }
    EXPECT_FLOAT_EQ(field->Radius(), 9.0f);
    EXPECT_NEAR(lowest, 0.35f, 0.01f);
    EXPECT_NEAR(highest, 0.75f, 0.01f);
}

TEST_F(HazardsTest, APigInTheFieldSwellsAndBurstsAFrozenOneShattersAndOtherBlocksAreLeftAlone)
{
    Spawn("RadioactiveAsteroid");
    // Gives the field time to spread before the pigs appear, so that 5 units away they are inside
    // it from the start.
    m_driver.Wait(1.0);
    const Ref<BlockObject> pig = Spawn("MediumPiglette", {5.0f, 0.0f});
    const Ref<BlockObject> frozen = Spawn("MediumPiglette", {-5.0f, 0.0f});
    for (const Ref<BlockObject>& goal : {pig, frozen}) {
        goal->SetIsLevelGoal(true);
    }
    frozen->SetAlteredState(AlteredState::Frozen);
    // As near to the asteroid as the pigs are, so it is spared for what it is and not for its
    // distance.
    const Ref<BlockObject> crate = Spawn("WoodSquare2", {0.0f, 5.0f});
    // Kept from before the swelling, since the size to reach is twice this one.
    const Vec3 scale = pig->GetTransform()->LocalScale();
    m_driver.Wait(0.2);
    EXPECT_TRUE(pig->IsMutated());
    EXPECT_FALSE(frozen && frozen->IsAlive());
    EXPECT_EQ(crate->GetAlteredState(), AlteredState::Normal);
    m_driver.Wait(0.3);
    EXPECT_NEAR(pig->GetTransform()->LocalScale().x, scale.x * 2.0f, 1e-3f);
    m_driver.Wait(3.5);
    EXPECT_FALSE(pig && pig->IsAlive());
}

TEST_F(HazardsTest, ARadioactiveBlastMakesNearStoneBrittleBreaksIceAndOnlyHurtsTheRest)
{
    const Ref<BlockObject> asteroid = Spawn("RadioactiveAsteroid");
    const Ref<BlockObject> stone = Spawn("StoneSquare2", {4.0f, 0.0f});
    const Ref<BlockObject> ice = Spawn("IceSquare2", {-4.0f, 0.0f});
    const Ref<BlockObject> wood = Spawn("WoodSquare2", {0.0f, 4.0f});
    // The same kind of stone as the near one, but 10 units away instead of 4, so only distance can
    // spare it.
    const Ref<BlockObject> far = Spawn("StoneSquare2", {0.0f, -10.0f});
    m_driver.Frames(1);
    asteroid->GetComponent<RadiationBomb>()->Activate(*LevelPlay::Model(), nullptr);
    m_driver.Frames(2);
    EXPECT_FALSE(stone->IsAlive());
    EXPECT_FALSE(ice && ice->IsAlive());
    EXPECT_TRUE(wood->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    // The near stone is replaced by a radiated block and not changed in place: the old one is dead
    // and exactly one new one exists. A count of 2 would mean that the far stone had turned too.
    int radiated = 0;
    AbilityTools::ForEachBlock(
        *LevelPlay::Model(), [&](BlockObject& block) { radiated += block.BlockId() == "RadiatedSquare2"; });
    EXPECT_EQ(radiated, 1);
    EXPECT_FALSE(asteroid && asteroid->IsAlive());
}

TEST_F(HazardsTest, AJelloBoxToughensCoatedBlocksWithinItsReachEachTimeItGoesOff)
{
    const Ref<BlockObject> box = Spawn("JelloBox");
    // The two coated blocks lie on either side of the limit: one at 16 units is reached, one at
    // 16.5 is not.
    const Ref<BlockObject> edge = Spawn("JelloSquare2", {16.0f, 0.0f});
    const Ref<BlockObject> beyond = Spawn("JelloSquare2", {-16.5f, 0.0f});
    const Ref<BlockObject> plain = Spawn("WoodSquare2", {0.0f, 3.0f});
    m_driver.Frames(1);
    const float strength = edge->MaxStrength();
    const Ref<Jello> jello = box->GetComponent<Jello>();
    jello->Explode(*LevelPlay::Model());
    EXPECT_FLOAT_EQ(edge->MaxStrength(), strength * 1.5f);
    EXPECT_EQ(edge->SoundId(), "JelloBlock");
    EXPECT_FLOAT_EQ(beyond->MaxStrength(), strength);
    EXPECT_FLOAT_EQ(plain->MaxStrength(), plain->Strength());
    // The second blast multiplies the strength already raised: 1.5 times 1.5 is 2.25. The box has
    // to survive the first one for that.
    jello->Explode(*LevelPlay::Model());
    EXPECT_FLOAT_EQ(edge->MaxStrength(), strength * 2.25f);
}

TEST_F(BalloonTest, BubblesRiseFromTheSpawnerAfterAMomentAndTurnTheirDriftRoundEveryFourSeconds)
{
    // Replaces the balloon level that the fixture has loaded, since the spawner is in another one.
    m_driver.Run("level Levels/AcornMoons/BubbleLift\nwait ready");
    const Ref<Eggsteroid285BubbleSpawner> spawner = GameObject::FindObjectsOfType<Eggsteroid285BubbleSpawner>().front();
    m_driver.WaitUntil("a bubble", [&] { return !spawner->Bubbles().empty(); });
    const Ref<BlockObject> bubble = spawner->Bubbles().front();
    EXPECT_EQ(bubble->Name(), "BLOCK_BONUS_BB_BUBBLE_1_0");
    EXPECT_EQ(spawner->Alive(), 1);
    const float start = bubble->Position().y;
    m_driver.Wait(0.5);
    EXPECT_EQ(bubble->Body()->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_GT(bubble->Position().y, start);
    const Ref<ConstantForce2D> drift = bubble->GetComponent<ConstantForce2D>();
    const float side = drift->Force().x;
    // The drift may start to either side, so the test remembers the sign and later checks only
    // that it has turned round.
    EXPECT_EQ(std::abs(side), 1.0f);
    // Above the pit's walls, where nothing pops it.
    bubble->Body()->SetPosition(Vec2(bubble->Position().x, 20.0f));
    // The half second above and these 4 seconds take the drift past one turn. A second turn would
    // come only after 8 seconds and bring the old sign back.
    m_driver.Wait(4.0);
    EXPECT_EQ(drift->Force().x, -side);
}

// A light pig on the floor of a tube that bubbles rise through: a pig on a free bubble rolls off it at once, but the
// tube's walls keep it on top.
TEST(BubbleLiftTest, BubblesRisingBeneathALightPigInATubeCarryItOutOfTheTop)
{
    // Uses a driver of its own, without a fixture, so no other level is loaded first.
    Driver driver;
    driver.Run(fmt::format("level {}/tests/levels/hazards/Bubbles.json\nwait ready", SourceFolder().string()));
    // Used in both directions: the pig must rise above this height, and ten seconds later it must
    // have come down below it, unhurt.
    constexpr float TubeTop = 10.0f;
    const Ref<BlockObject> pig = LevelPlay::Model()->LevelManager().FindBlock("light");
    EXPECT_LT(pig->Body()->Mass(), 1.0f);
    driver.WaitUntil("the pig to ride out of its tube", [&] { return pig->Position().y > TubeTop; });
    EXPECT_TRUE(pig->IsAlive());
    driver.Wait(10.0);
    EXPECT_LT(pig->Position().y, TubeTop);
    EXPECT_FLOAT_EQ(pig->Strength(), pig->MaxStrength());
}

TEST_F(HazardsTest, ATractorConeBeamsInTheNearestBlockOnEachSideAndGoesOffOnlyOnce)
{
    const Ref<BlockObject> cone = Spawn("AsteroidEnergy");
    // Two blocks lie above the cone, at 6 and about 10 units, and only the nearer may be held. The
    // metal block off to the side is there to measure the blast.
    const Ref<BlockObject> above = Spawn("WoodSquare2", {0.0f, 6.0f});
    const Ref<BlockObject> higher = Spawn("WoodSquare2", {1.0f, 10.0f});
    const Ref<BlockObject> below = Spawn("WoodSquare2", {0.5f, -8.0f});
    const Ref<BlockObject> far = Spawn("MetalSquare4", {12.0f, 0.0f});
    m_driver.Frames(2);
    const Ref<TractorCone> tractor = cone->GetComponent<TractorCone>();
    Collision2D knock;
    // The knock comes from the farther block, yet the nearer one is held, so the cone chooses by
    // distance and not by what touched it.
    knock.rigidbody = higher->Body();
    tractor->OnCollided(knock);
    m_driver.Frames(2);
    ASSERT_TRUE(tractor->IsActive());
    EXPECT_EQ(tractor->Held(0), above->Body());
    EXPECT_EQ(tractor->Held(1), below->Body());
    m_driver.Wait(0.5);
    EXPECT_GT(above->Body()->LinearVelocity().y, 0.5f);
    EXPECT_LT(below->Body()->LinearVelocity().y, -0.5f + 1.0f);

    m_driver.WaitUntil("the cone to go off", [&] { return tractor->HasExploded(); });
    const float afterBlast = far->Strength();
    // A second blast within this time would lower the strength of the metal block further.
    m_driver.Wait(1.0);
    EXPECT_FALSE(cone && cone->IsAlive());
    EXPECT_FLOAT_EQ(far->Strength(), afterBlast);

    // The damage of one blast, measured on a block as far from a blast of the same numbers elsewhere.
    const Ref<BlockObject> control = Spawn("MetalSquare4", {112.0f, 0.0f});
    const Ref<GameObject> origin = GameObject::Create("Origin");
    origin->GetTransform()->SetPosition(Sky + Vec2(100.0f, 0.0f));
    Dorrow::ApplyExplosion(*origin->GetTransform(), control,
        Blast{.radius = 22.0f, .force = 30000.0f, .damageRadius = 16.0f, .damage = 2000.0f}, 0.1f);
    // Makes sure that the blast did any harm at all, because two losses of zero would also pass
    // the comparison below.
    EXPECT_LT(afterBlast, far->MaxStrength());
    EXPECT_NEAR(far->MaxStrength() - afterBlast, control->MaxStrength() - control->Strength(), 1.0f);
}

TEST_F(HazardsTest, ATractorConeBrokenByDamageGoesOffInsteadOfGrabbing)
{
    const Ref<BlockObject> cone = Spawn("AsteroidEnergy");
    const Ref<BlockObject> far = Spawn("MetalSquare4", {12.0f, 0.0f});
    m_driver.Frames(2);
    // More than the cone's whole strength in one hit, so it breaks at once and has no time to take
    // hold of a block.
    cone->OnHit(cone->MaxStrength() + 100.0f);
    m_driver.Frames(3);
    EXPECT_FALSE(cone && cone->IsAlive());
    // The metal block was not touched by anything else, so its lost strength shows that the cone
    // went off and did not just vanish.
    EXPECT_LT(far->Strength(), far->MaxStrength());
}

} // namespace

} // namespace tarnwick
