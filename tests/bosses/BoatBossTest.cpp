/*
 * Checks the boat boss from the inside out: the tilt formula alone, then decisions asked of the
 * boss and ship with hand-made contacts, then fights driven by stored shots, hammer events, the
 * eagle's landing or passing time. The fixture starts the level and finds the hull, king and ship
 * component by block name on each call. Damage shows up as hit points, as the hull's sprite and as
 * the health reports in m_healthSeen, and a fight fought to the end one point at a time gives 22
 * of them.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/BossTestSupport.h"
#include "bosses/classic/BossMidsummer3Ship.h"
#include "bosses/waves/BossMidsummer3LevelLogic.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

// Names both the level to start and the stored play to run in it, so the two cannot drift apart.
constexpr std::string_view BoatLevel = "Levels/WindmillHills/MSM3_level_45";
using Logic = BossMidsummer3LevelLogic;

TEST(BoatMotionTest, TheTiltStepsAtMostADegreeAndStaysWithinTen)
{
    struct Case {
        float tilt;
        float target;
        float dt;
        float expected;
    };
    // A step is the gap to the target times dt times 1.1, held to one degree, and the result is
    // then held to ten. In the first case 0.0167 * 1.1 * 2.5 gives about 0.046; in the second the
    // same sum gives about 3.1 and is cut to 1. From 9.8 a full step would reach 10.8, so the
    // third case ends at 10, and the fourth mirrors it below zero.
    const Case cases[] = {
        {0.0f, 2.5f, 0.0167f, 0.0167f * 1.1f * 2.5f},
        {0.0f, 170.0f, 0.0167f, 1.0f},
        {9.8f, 40.0f, 1.0f, 10.0f},
        {-9.5f, -60.0f, 1.0f, -10.0f},
        {5.0f, 5.0f, 0.0167f, 5.0f},
        {0.0f, 3.2f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BossMidsummer3Ship::NextTilt(c.tilt, c.target, c.dt), c.expected, 1e-4f)
            << c.tilt << " " << c.target;
    }
}

class BoatBossTest : public BossFightTest {
protected:
    BoatBossTest() { StartLevel(BoatLevel); }

    static Ref<Logic> Boss() { return GameObject::FindObjectOfType<Logic>(); }
    static Ref<BlockObject> Hull() { return Bosses::FindBlock(Logic::PigShip); }
    static Ref<BlockObject> King() { return Bosses::FindBlock(Logic::PigObjectName); }
    // The ship component sits on the block named by PigShipMovement, so it is not fetched through
    // Hull(). That block must exist, as the lookup is used unchecked.
    static Ref<BossMidsummer3Ship> Ship()
    {
        return Bosses::FindBlock(Logic::PigShipMovement)->GetComponent<BossMidsummer3Ship>();
    }

    /// A contact of the hull with that object, as the model offers it.
    static Collision2D ContactWith(const Ref<GameObject>& other)
    {
        // Colliders and relative velocity keep their defaults, so this contact suits only checks
        // that go by the object, its body and the point.
        Collision2D contact;
        contact.gameObject = other;
        contact.rigidbody = other->GetComponent<Rigidbody2D>();
        contact.point = Hull()->Position();
        return contact;
    }

    /// The first of the level's birds of that kind.
    static Ref<GameObject> LevelBird(std::string_view kind)
    {
        // Birds without a definition are passed over. When none matches, the result is an empty
        // reference that the caller has to test.
        for (const Ref<Bird>& bird : GameObject::FindObjectsOfType<Bird>()) {
            const Ref<BlockDefinition> definition = bird->GetComponent<BlockDefinition>();
            if (definition && definition->Data().blockId == kind) {
                return bird->GetGameObject();
            }
        }
        return {};
    }

    // Creates the object 30 units above the hull's position and makes it active, so that finding
    // it inactive later proves that the boss smashed it.
    static Ref<GameObject> Spawned(std::string_view kind)
    {
        const Ref<GameObject> object
            = BlockFactory::Instance()->CreateDynamicObject(kind, Hull()->Position() + Vec2(0.0f, 30.0f));
        object->SetActive(true);
        return object;
    }
};

TEST_F(BoatBossTest, TheStoredPlaySinksTheBoatInTwentyTwoStepsAndPaysForTheKill)
{
    PlayStoredShots(BoatLevel);
    // One report for each point lost: a hit that cost two points or reported twice would change
    // the count. Asserting it also guards the call to back() below.
    ASSERT_EQ(m_healthSeen.size(), 22u);
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    EXPECT_FALSE(King()->IsLevelGoal());
}

TEST_F(BoatBossTest, ABigBirdHurtsOnceASmallOneNeverAndABlockIsSmashed)
{
    m_driver.Wait(1.0);
    const Ref<GameObject> plovar = LevelBird("PlovarBigBird");
    const Ref<GameObject> small = LevelBird("BlackBird");
    const Ref<GameObject> crate = Spawned("WoodSquare2");
    ASSERT_TRUE(plovar && small);
    // CanDamageBoss is more than a question: a call that accepts a big bird also remembers it, so
    // the same contact is refused the second time.
    EXPECT_TRUE(Boss()->CanDamageBoss(ContactWith(plovar)));
    EXPECT_FALSE(Boss()->CanDamageBoss(ContactWith(plovar)));
    EXPECT_FALSE(Boss()->CanDamageBoss(ContactWith(small)));
    // Asking about a block smashes it within the call, which is why the crate is inactive straight
    // afterwards.
    EXPECT_TRUE(Boss()->CanDamageBoss(ContactWith(crate)));
    EXPECT_FALSE(crate->ActiveInHierarchy());
}

TEST_F(BoatBossTest, TheHullShowsItsDamageAt11AndItsWreckAtNoneAndTheKillPays)
{
    m_driver.Wait(1.0);
    const auto sprite = [] { return Hull()->GetSpriteRenderer()->GetSprite(); };
    const std::vector<DamageSprite>& stages = Hull()->DamageSprites();
    // Read once, because no game time passes between the strikes and the hull stays where it is.
    const Vec2 at = Hull()->Position();
    for (int strike = 1; strike <= Logic::BossMaxHp; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(at);
        EXPECT_EQ(Boss()->Hp(), Logic::BossMaxHp - strike);
        // Strike 10 leaves 12 points and the first sprite, strike 11 leaves 11 and the second, and
        // strike 22 leaves none and the third.
        const int stage = strike < 11 ? 0 : (strike < 22 ? 1 : 2);
        EXPECT_EQ(sprite(), stages[static_cast<std::size_t>(stage)].sprite) << strike;
    }
    EXPECT_TRUE(Boss()->Killed());
    EXPECT_FALSE(King()->IsLevelGoal());
    EXPECT_EQ(Ship()->CurrentShipSpeed(), BossMidsummer3Ship::BossShipSpeed / 2.0f);
    EXPECT_EQ(Boss()->CurrentState(), Logic::Midsummer3BossState::ShipDestroyed);
    // A strike on the wreck must add no report, so the count stays at 22.
    GameEvents::GamePlay::HammerDetonated.Raise(at);
    EXPECT_EQ(m_healthSeen.size(), 22u);
    // With the king no longer a goal, the level has to end as won by itself. The score is only
    // bounded from below, since other points may come on top of the kill.
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
    EXPECT_GE(LevelPlay::Model()->CurrentScore(), Logic::BossKillScore);
}

TEST_F(BoatBossTest, TheHammerHighlightsHullAndKingWithinItsReachAndStrikesAtSixButNotBeyondNorAfterTheDefeat)
{
    m_driver.Wait(1.0);
    const auto below = [](float distance) { return BelowBlock(Hull(), distance); };
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    // Aiming and striking have separate reaches: the lights go on up to 4.5 units and are out at
    // 4.6, while a strike still lands at 6.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(below(4.5f));
    EXPECT_EQ(hammer->ActiveHighlights().size(), 2u);
    GameEvents::GamePlay::HammerAimingUpdated.Raise(below(4.6f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(below(6.1f));
    EXPECT_EQ(Boss()->Hp(), Logic::BossMaxHp);
    const std::optional<Vec2> rim = OnTheRim(*hammer, Hull(), 6.0f);
    ASSERT_TRUE(rim);
    GameEvents::GamePlay::HammerDetonated.Raise(*rim);
    EXPECT_EQ(Boss()->Hp(), Logic::BossMaxHp - 1);
    // Sunk by the eagle, it takes no more strikes.
    const Vec2 sunk = Hull()->Position();
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    ASSERT_TRUE(Boss()->Killed());
    // Counted after the sinking, which sends a health report of its own, so that only a report
    // from the late strike could change it.
    const std::size_t reports = m_healthSeen.size();
    GameEvents::GamePlay::HammerDetonated.Raise(sunk);
    EXPECT_EQ(m_healthSeen.size(), reports);
    EXPECT_EQ(Boss()->Hp(), 0);
}

TEST_F(BoatBossTest, OnlyAFastAndHeavyHitPushesTheShipWithFortyAtEachContactPoint)
{
    struct Hit {
        float mass;
        float speed;
        bool pushes;
    };
    m_driver.Wait(0.5);
    const Ref<Rigidbody2D> ship = Ship()->GetComponent<BlockObject>()->Body();
    ASSERT_TRUE(ship);
    // The second hit has the largest mass times speed, 580, yet does not push, so speed counts by
    // itself. Among the faster ones 5 * 40 = 200 is too little, while 5 * 60 and 10 * 30, both
    // 300, are enough.
    for (const Hit hit : {Hit{1.0f, 29.0f, false}, Hit{20.0f, 29.0f, false}, Hit{5.0f, 40.0f, false},
             Hit{5.0f, 60.0f, true}, Hit{10.0f, 30.0f, true}}) {
        SCOPED_TRACE(fmt::format("mass {} at {}", hit.mass, hit.speed));
        const Ref<GameObject> stone = GameObject::Create("Stone");
        const Ref<Rigidbody2D> body = stone->AddComponent<Rigidbody2D>();
        // Automatic mass is switched off first so that the mass set next holds; the assertion
        // after it confirms this.
        body->SetUseAutoMass(false);
        body->SetMass(hit.mass);
        ASSERT_NEAR(body->Mass(), hit.mass, 1e-4f);
        Collision2D collision;
        collision.gameObject = stone;
        collision.rigidbody = body;
        collision.relativeVelocity = Vec2(hit.speed, 0.0f);
        const Vec2 centre = ship->WorldCenterOfMass();
        // Two contacts show that the push is given per point. Both lie at the centre of mass, so
        // the pushes add up without turning the ship.
        collision.contacts = {ContactPoint2D{.point = centre}, ContactPoint2D{.point = centre}};
        // The boat may be under way already, so only the change across the call is measured. An
        // impulse changes velocity by its size over the mass, hence twice PushMost divided by the
        // ship's mass.
        const Vec2 before = ship->LinearVelocity();
        Ship()->BossShipCollision(collision);
        const Vec2 gain = ship->LinearVelocity() - before;
        EXPECT_NEAR(gain.x, hit.pushes ? 2.0f * BossMidsummer3Ship::PushMost / ship->Mass() : 0.0f, 1e-3f);
        EXPECT_NEAR(gain.y, 0.0f, 1e-4f);
        Destroy(stone);
    }
}

TEST_F(BoatBossTest, EachStopTurnsTheTurbineToAnotherAngle)
{
    // Starts with the current angle so that the first draw is compared too. Only neighbours must
    // differ; an earlier angle may come back.
    std::vector<int> angles{Boss()->SelectedWindTurbineRotation()};
    for (int draw = 0; draw < 12; ++draw) {
        Boss()->SetWindTurbineTargetRotation();
        EXPECT_NE(Boss()->SelectedWindTurbineRotation(), angles.back());
        angles.push_back(Boss()->SelectedWindTurbineRotation());
    }
}

TEST_F(BoatBossTest, TheBoatSailsToAMarkStopsAndLeansIntoItsTravel)
{
    m_driver.WaitUntil("a stop", [] { return Boss()->CurrentState() == Logic::Midsummer3BossState::Stationary; });
    const Ref<BlockObject> base = Bosses::FindBlock(Logic::PigShipMovement);
    // The stop has to last longer than this second, with the boat practically at rest by its end.
    m_driver.Wait(1.0);
    EXPECT_LT(std::abs(base->Body()->LinearVelocity().x), 0.01f);
    EXPECT_EQ(Boss()->CurrentState(), Logic::Midsummer3BossState::Stationary);
    m_driver.WaitUntil(
        "the boat to set off", [] { return Boss()->CurrentState() == Logic::Midsummer3BossState::Moving; });
    m_driver.Wait(3.0);
    // Keeps its sign because the boat may sail either way. Multiplied by the rotation below, it
    // gives a positive number only when both have the same sign.
    const float speed = base->Body()->LinearVelocity().x;
    EXPECT_GT(std::abs(speed), BossMidsummer3Ship::MovingSpeed);
    // It leans toward its travel, growing toward the moving tilt.
    EXPECT_GT(base->Body()->Rotation() * speed, 0.0f);
    EXPECT_LE(std::abs(base->Body()->Rotation()), BossMidsummer3Ship::ShipMovingRotateAmplitude + 1e-3f);
}

TEST_F(BoatBossTest, TheEagleSinksTheBoatInThisLevelOnly)
{
    const std::string level = LevelPlay::Model()->Options()->LevelName;
    // The boss has to compare the level's name when the eagle lands, not once at the start, for
    // this change to matter. The real name is put back before the second landing.
    LevelPlay::Model()->Options()->LevelName = "Level_MSM2_30";
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_FALSE(Boss()->Killed());
    LevelPlay::Model()->Options()->LevelName = level;

    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_TRUE(Boss()->Killed());
    // The eagle takes the boat from unhurt to wreck in one go, skipping the middle stage, and the
    // last report is zero.
    EXPECT_EQ(Boss()->CurrentDamageState(), 2);
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
}

} // namespace
} // namespace tarnwick
