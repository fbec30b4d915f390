/*
 * Checks the zeppelin boss: its harpoon, the parts that belong to it, which contacts wear it down,
 * and its flight between waypoints. The fixture loads the level; some tests then let the fight run
 * by itself, while others build contacts with Contact and hand them straight to the boss or its
 * ship. Contacts count only when a cooldown has run out, so game time has to pass between hits.
 * The waypoint tests alter the blocks first and call Initialize afterwards, so that the boss
 * starts over with what they left.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/classic/BossFlyingRirorevaShip.h"
#include "bosses/hitpoints/BossFlyingRirorevaLevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "world/harpoons/Harpoon.h"

namespace tarnwick {
namespace {

using Logic = BossFlyingRirorevaLevelLogic;

class ZeppelinBossTest : public BossFightTest {
protected:
    ZeppelinBossTest() { StartLevel("Levels/WindmillHills/FlyingRiroreva_boss"); }

    static Ref<Logic> Boss() { return GameObject::FindObjectOfType<Logic>(); }
    static Ref<BlockObject> Part(std::string_view name) { return Bosses::FindBlock(name); }

    /// A contact of a loose body at that relative speed.
    Collision2D Contact(float speed, const Ref<GameObject>& from = {})
    {
        // The stone is made on the first call, even when another hitter is passed, and then reused
        // for the rest of the test.
        if (!m_stone) {
            m_stone = GameObject::Create("Stone");
            m_stone->AddComponent<Rigidbody2D>();
            m_stone->AddComponent<CircleCollider2D>();
        }
        const Ref<GameObject> hitter = from ? from : m_stone;
        Collision2D contact;
        contact.gameObject = hitter;
        contact.collider = hitter->GetComponent<Collider2D>();
        contact.rigidbody = hitter->GetComponent<Rigidbody2D>();
        // Points straight down with the given speed as its length, so 12 becomes (0, -12).
        contact.relativeVelocity = Vec2(0.0f, -speed);
        // The point is the zeppelin's middle whichever part is said to be hit, so the zeppelin
        // must still be there.
        contact.point = Part(Logic::ZeppelinName)->Position();
        return contact;
    }

    /// Moves the game clock on by that many seconds.
    void Pass(double seconds) { m_driver.Wait(seconds); }

    Ref<GameObject> m_stone;
};

TEST_F(ZeppelinBossTest, ThePlungersWhizzEndsOnceItStrikesSomething)
{
    // The harpoon's plungers never stick, so only their landing can end the whizz that starts with each shot.
    const Ref<GameObject> harpoon = Part(Logic::HarpoonName)->GetGameObject();
    constexpr std::string_view whizz = "SFX/Gameplay/PlungerCannon/Fly";
    // The sound must first be heard: before the first shot there is silence, and the second wait
    // alone would be over at once.
    m_driver.WaitUntil("the first shot", [&] { return SoundSystem::Get().IsActive(whizz, harpoon); });
    m_driver.WaitUntil("the plunger to land", [&] { return !SoundSystem::Get().IsActive(whizz, harpoon); });
    // The model's list is filtered by IsInWorld as well as by id, so a plunger that has already
    // gone is not counted.
    const auto plungers = std::ranges::count_if(Bosses::RunningModel()->Blocks(),
        [](const Ref<BlockObject>& block) { return Bosses::IsInWorld(block) && block->BlockId() == "Plunger"; });
    EXPECT_EQ(plungers, 1) << "it lies where it landed, wearing away";
}

TEST_F(ZeppelinBossTest, WhatTheHarpoonBreaksByItselfEarnsThePlayerNothing)
{
    // Left alone, the harpoon fires at the bird on the slingshot and its plungers knock the pigs off the galley boat
    // and into each other; none of that is the player's doing.
    m_driver.Wait(180.0);
    // A pig counts as hurt if it has gone or has lost any strength. The null check comes first
    // because the others use the pig.
    const auto hurt = std::ranges::count_if(Logic::LevelPigs, [](std::string_view name) {
        const Ref<BlockObject> pig = Part(name);
        return !pig || !Bosses::IsInWorld(pig) || pig->Strength() < pig->MaxStrength();
    });
    // If no pig had been struck, a score of zero would prove nothing.
    EXPECT_GT(hurt, 0) << "the plungers strike the pigs on the boat";
    EXPECT_EQ(Bosses::RunningModel()->CurrentScore(), 0);
}

TEST_F(ZeppelinBossTest, TheZeppelinAndEveryJointedPartAreTheBossAndRopesLetBirdsThrough)
{
    const std::vector<Ref<BlockObject>>& parts = Boss()->Attachments();
    const std::string_view jointed[] = {Logic::ZeppelinName, Logic::ChefName, Logic::HarpoonName, "NEW24_ROPE_1",
        "BOSS_RIROREVA_GONDOLA_1", "BLOCK_WINDTURBINE2_8", "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_4"};
    for (const std::string_view name : jointed) {
        EXPECT_NE(std::ranges::find(parts, Part(name)), parts.end()) << name;
    }
    // The ship is no part of the boss, so it must not turn up among the attachments.
    EXPECT_EQ(std::ranges::find(parts, Part(Logic::ShipName)), parts.end());
    // While the boss lives, no attachment takes damage as a block. The defeat lifts this, as the
    // gondola shows in the wear test.
    for (const Ref<BlockObject>& part : parts) {
        EXPECT_FALSE(part->TakeDamage()) << part->Name();
    }
    // A collider ignores the layers it excludes, so bodies on this one pass through the rope; the
    // gondola does not exclude it and still stops them.
    EXPECT_TRUE(Part("NEW24_ROPE_2")->BlockCollider()->ExcludeLayers().Contains(Layers::NameToLayer("Vudid")));
    EXPECT_FALSE(
        Part("BOSS_RIROREVA_GONDOLA_1")->BlockCollider()->ExcludeLayers().Contains(Layers::NameToLayer("Vudid")));
    // Forces and impacts do not move a kinematic body, so no hit can shove the zeppelin off its
    // course, while the turbine below stays subject to physics.
    EXPECT_EQ(Part(Logic::ZeppelinName)->Body()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(Part("BLOCK_WINDTURBINE1_5")->Body()->BodyType(), RigidbodyType2D::Dynamic);
    for (const std::string_view pig : Logic::LevelPigs) {
        EXPECT_FALSE(Part(pig)->IsLevelGoal()) << pig;
    }
    EXPECT_EQ(Logic::FindWaypoints().size(), 7u);
}

TEST_F(ZeppelinBossTest, HardContactsASecondApartWearItDownAndItsPartsShowTheWear)
{
    const Ref<BlockObject> zeppelin = Part(Logic::ZeppelinName);
    const Ref<BlockObject> gondola = Part("BOSS_RIROREVA_GONDOLA_1");
    // More than a second passes first, so that no cooldown can be the reason why the next contact
    // is refused.
    Pass(1.1);
    Boss()->OnBossHit(gondola, Contact(11.99f));
    EXPECT_TRUE(m_healthSeen.empty());
    // The limit includes 12 itself. No time has passed since the weaker contact, so a contact that
    // does not count starts no cooldown either.
    Boss()->OnBossHit(gondola, Contact(12.0f));
    ASSERT_EQ(m_healthSeen.size(), 1u);
    // The hit landed on the gondola, yet the zeppelin loses the same quarter: the parts wear
    // together.
    EXPECT_FLOAT_EQ(gondola->Strength(), 0.75f * gondola->MaxStrength());
    EXPECT_FLOAT_EQ(zeppelin->Strength(), 0.75f * zeppelin->MaxStrength());
    // Within the cooldown a hit on another part counts for nothing.
    Boss()->OnBossHit(zeppelin, Contact(30.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    // The cooldown must be over here, or the next two contacts would be refused for the wrong
    // reason.
    Pass(1.1);
    // The harpoon's own plunger and one part striking another never count.
    const Ref<GameObject> plunger = GameObject::Create("Plunger");
    plunger->AddComponent<Plunger>();
    Boss()->OnBossHit(zeppelin, Contact(30.0f, plunger));
    Boss()->OnBossHit(zeppelin, Contact(30.0f, gondola->GetGameObject()));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    // Three more hits take 0.75 down to 0.0, each followed by enough time for the next to count.
    for (int hit = 0; hit < 3; ++hit) {
        Boss()->OnBossHit(zeppelin, Contact(30.0f));
        Pass(1.1);
    }
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(Boss()->DefeatCount(), 1);
    EXPECT_EQ(Boss()->CurrentHP(), 0);
    // Once beaten, a part that is left over can be broken like an ordinary block.
    EXPECT_TRUE(gondola->TakeDamage());
    EXPECT_FALSE(Bosses::IsInWorld(Logic::ChefName));
    EXPECT_FALSE(Bosses::IsInWorld(Logic::ZeppelinName));
}

TEST_F(ZeppelinBossTest, TheEagleBringsItDownFromFullHealthOnceAndTheHammerStrikesTheEnvelope)
{
    GameEvents::GamePlay::HammerDetonated.Raise(Part(Logic::ZeppelinName)->Position());
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f}));
    // Thirty units to the side is out of the hammer's reach, so the list must not grow.
    GameEvents::GamePlay::HammerDetonated.Raise(Part(Logic::ZeppelinName)->Position() + Vec2(30.0f, 0.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    // The eagle takes all that is left, from 0.75 straight to 0.0; its second hit adds neither a
    // report nor a defeat.
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f, 0.0f}));
    EXPECT_EQ(Boss()->DefeatCount(), 1);
}

TEST_F(ZeppelinBossTest, TheHarpoonAimsWithinItsRangeTheShorterWay)
{
    struct Case {
        Vec2 direction;
        float angle;
    };
    // The expected angles fit a range from 150 to 260 degrees, with values above 180 given less
    // 360. Straight down is 270, held at 260 and returned as -100; (-1, -0.364) is about 200 and
    // comes back as -160; straight right is 0 and is held at 150.
    const Case cases[] = {{{-1.0f, 0.0f}, 180.0f}, {{1.0f, 0.0f}, 150.0f}, {{0.0f, -1.0f}, -100.0f},
        {{-1.0f, -0.364f}, -160.0f}, {{-1.0f, 0.5f}, 153.43f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Boss()->AimAngle(c.direction), c.angle, 0.05f) << c.direction.x << "," << c.direction.y;
    }
    // With no bird in the air the harpoon turns towards the bird on the slingshot, within its range.
    m_driver.Wait(2.0);
    // Adding a full turn before the remainder brings a negative angle into the same count: -100
    // becomes 260. The bounds below then allow one degree of leeway at either end.
    float angle = std::fmod(Part(Logic::HarpoonName)->GetTransform()->Angle() + 360.0f, 360.0f);
    EXPECT_GE(angle, 149.0f);
    EXPECT_LE(angle, 261.0f);
}

TEST_F(ZeppelinBossTest, AWaypointWithinReachIsReplacedOnTheNextTickAndTheZeppelinStaysPut)
{
    const Vec3 here = Part(Logic::ZeppelinName)->GetTransform()->Position();
    // Waypoints are numbered from 1 without a gap; the loop stops at the first number that has no
    // block.
    for (int i = 1; Part(fmt::format("{}_{}", Logic::BossWaypointName, i)); ++i) {
        // With all of them on the zeppelin's own spot, whichever is chosen next is already
        // reached, and there is nowhere to fly to.
        Part(fmt::format("{}_{}", Logic::BossWaypointName, i))->GetTransform()->SetPosition(here);
    }
    Boss()->Initialize();
    m_driver.Wait(1.0);
    EXPECT_LT(Length(Part(Logic::ZeppelinName)->GetTransform()->Position() - here), 0.5f);
}

TEST_F(ZeppelinBossTest, WithNoWaypointTheZeppelinStandsStill)
{
    for (int i = 1; Part(fmt::format("{}_{}", Logic::BossWaypointName, i)); ++i) {
        // A new name is enough to hide a waypoint from the search by name; the block itself stays
        // in the level.
        Part(fmt::format("{}_{}", Logic::BossWaypointName, i))->GetGameObject()->SetName("Gone");
    }
    Boss()->Initialize();
    // The resting place is taken only after a short wait, so that movement from before the change
    // does not count against the boss.
    m_driver.Wait(0.2);
    const Vec3 here = Part(Logic::ZeppelinName)->GetTransform()->Position();
    m_driver.Wait(2.0);
    EXPECT_LT(Length(Part(Logic::ZeppelinName)->GetTransform()->Position() - here), 0.01f);
    EXPECT_EQ(Boss()->CurrentWaypoint(), nullptr);
}

TEST_F(ZeppelinBossTest, ABirdRestingOnTheZeppelinIsPushedAwayAndNothingElseIs)
{
    const Ref<BossFlyingRirorevaShip> ship = Part(Logic::ZeppelinName)->GetComponent<BossFlyingRirorevaShip>();
    ASSERT_TRUE(ship);
    const Ref<GameObject> bird = GameObject::Create("Resting");
    // The tag is what sets this body apart from the stone, which has none and must not be pushed.
    bird->SetTag("Bird");
    const Ref<Rigidbody2D> body = bird->AddComponent<Rigidbody2D>();
    bird->AddComponent<CircleCollider2D>();
    // With no gravity on the bird, a speed upwards has to come from the ship.
    body->SetGravityScale(0.0f);
    body->SetPosition(Part(Logic::ZeppelinName)->Position() + Vec2(0.0f, 3.0f));
    m_driver.Frames(1);
    Collision2D contact = Contact(0.0f, bird);
    ship->OnCollisionStay2D(contact);
    // The stone exists already, since the call to Contact above made it although the bird was
    // passed. Without gravity it would stay at rest unless pushed.
    m_stone->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    ship->OnCollisionStay2D(Contact(0.0f));
    // The check that follows asks for five times as much upward as sideways speed, a course within
    // about 11 degrees of the vertical. A bird left at rest fails too, as 0 is not greater than 0.
    m_driver.Frames(2);
    // Up and away from the envelope's middle, whatever the drift adds.
    EXPECT_GT(body->LinearVelocity().y, 5.0f * std::abs(body->LinearVelocity().x));
    EXPECT_NEAR(Length(m_stone->GetComponent<Rigidbody2D>()->LinearVelocity()), 0.0f, 1e-3f);
}

} // namespace
} // namespace tarnwick
