/*
 * Fights the golem in its level with each kind of blow that can hurt it: hammer, collision, dash,
 * the special attacks and explosion. The fixture returns only once the golem can take damage,
 * since after each counted hit it reels and ignores further ones. Tests therefore call
 * WaitForDamageOver between hits. Three hits bring on the second phase, in which it jumps, lets
 * boulders go and shoots crystals. Health reports are gathered in m_healthSeen, a fifth less for
 * each hit.
 */
#include "abilities/dash/PinkFlash.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/hitpoints/BossGolem.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

class GolemBossTest : public BossFightTest {
protected:
    GolemBossTest()
    {
        StartLevel("Levels/LanternHollow/Caves_level_45");
        m_driver.WaitUntil("the golem to appear", [] { return Golem() && Golem()->CanTakeDamage(); });
    }

    static Ref<BossGolem> Golem() { return GameObject::FindObjectOfType<BossGolem>(); }
    // Head and body are told apart only by their order among the golem's colliders: the body is
    // first, the head second. Changing that order would swap them in the tests.
    static Ref<Collider2D> Head() { return Golem()->GetComponents<Collider2D>()[1]; }
    static Ref<Collider2D> Body() { return Golem()->GetComponents<Collider2D>()[0]; }

    /// A contact on the golem's collider by a body that flies at that speed.
    Collision2D Strike(const Ref<Collider2D>& own, float speed)
    {
        // The hitter is made once and used again by later calls. It has no gravity, so nothing but
        // the speed set here moves it.
        if (!m_hitter) {
            m_hitter = GameObject::Create("Hitter");
            m_hitter->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        }
        m_hitter->GetComponent<Rigidbody2D>()->SetLinearVelocity(Vec2(speed, 0.0f));
        Collision2D contact;
        contact.gameObject = m_hitter;
        contact.rigidbody = m_hitter->GetComponent<Rigidbody2D>();
        contact.ownCollider = own;
        // The same speed is given to the body and to the contact, so both sources agree.
        contact.relativeVelocity = Vec2(speed, 0.0f);
        return contact;
    }

    void WaitForDamageOver()
    {
        // Zero hit points also end the wait, so that it does not depend on a beaten golem becoming
        // vulnerable again.
        m_driver.WaitUntil(
            "the golem to recover", [] { return Golem()->CanTakeDamage() || Golem()->Hitpoints() == 0; });
    }

    Ref<GameObject> m_hitter;
};

TEST_F(GolemBossTest, FiveHitsWearItDownAndTheThirdBreaksTheHandsAndStartsTheSecondPhase)
{
    EXPECT_TRUE(Bosses::IsInWorld(Golem()->LeftHand()));
    EXPECT_TRUE(Bosses::IsInWorld(Golem()->RightHand()));
    ASSERT_EQ(Golem()->Triggerables().size(), 2u);
    for (const BossGolem::Triggerable& track : Golem()->Triggerables()) {
        for (const Ref<BlockObject>& boulder : track.Attachments) {
            // Boulders are held as kinematic bodies until their track is triggered, and become
            // dynamic when let go.
            EXPECT_EQ(boulder->Body()->BodyType(), RigidbodyType2D::Kinematic);
        }
    }
    for (int hit = 0; hit < 2; ++hit) {
        // The point is taken on the head's own collider, so the blow lands at no distance from it.
        GameEvents::GamePlay::HammerDetonated.Raise(Head()->ClosestPoint(Golem()->GetTransform()->Position2D()));
        WaitForDamageOver();
    }
    EXPECT_FALSE(Golem()->InPhase2());
    EXPECT_EQ(Golem()->NextTrigger(), 0);

    // The third hit. Its large argument does not scale the damage: health falls from 0.6 to 0.4
    // like after any other hit.
    Golem()->OnSkarraAttack(100.0f);
    EXPECT_TRUE(Golem()->InPhase2());
    EXPECT_EQ(Golem()->NextTrigger(), 1);
    EXPECT_EQ(Golem()->MovingStructures(), 1u);
    m_driver.Frames(2);
    EXPECT_FALSE(Bosses::IsInWorld(Golem()->LeftHand()));
    EXPECT_FALSE(Bosses::IsInWorld(Golem()->RightHand()));
    m_driver.WaitUntil("the first jump", [] { return Golem()->IsJumping(); });
    m_driver.WaitUntil("the first boulder to be let go", [] { return Golem()->MovingStructures() == 0; });
    const Ref<BlockObject> boulder = Golem()->Triggerables()[0].Attachments.front();
    EXPECT_EQ(boulder->Body()->BodyType(), RigidbodyType2D::Dynamic);
    WaitForDamageOver();

    Golem()->OnOrliseKick();
    EXPECT_EQ(Golem()->NextTrigger(), 2);
    WaitForDamageOver();
    // Kept before the last blow, because the golem may no longer be found by a search once the
    // level has ended.
    const Ref<BlockObject> golem = Golem()->GetComponent<BlockObject>();
    Golem()->OnExplosion(Vec2(100.0f, 0.0f));
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.8f, 0.6f, 0.4f, 0.2f, 0.0f}));
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
    EXPECT_FALSE(Bosses::IsInWorld(golem));
}

TEST_F(GolemBossTest, OnlyAFastBodyOnAVulnerableColliderHurtsItAndNotWhileItReels)
{
    // OnCollision returns true even for contacts that do no harm, so the health reports are what
    // tells them apart. The body is not hurt even at 40, and the head only from 11 on.
    EXPECT_TRUE(Golem()->OnCollision(Strike(Body(), 40.0f)));
    EXPECT_TRUE(Golem()->OnCollision(Strike(Head(), 10.9f)));
    EXPECT_TRUE(m_healthSeen.empty());
    EXPECT_TRUE(Golem()->OnCollision(Strike(Head(), 11.0f)));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    EXPECT_FALSE(Golem()->CanTakeDamage());
    // Still reeling from the hit before, it ignores both a fast body and a hammer blow on the
    // head.
    Golem()->OnCollision(Strike(Head(), 40.0f));
    GameEvents::GamePlay::HammerDetonated.Raise(Head()->ClosestPoint(Vec2(0.0f)));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    WaitForDamageOver();
    // Straight left of the head, which is nearer than the chest crystal.
    const float height = 2.2f * Golem()->GetTransform()->LocalScale().y;
    const Vec2 rim = Head()->ClosestPoint(Golem()->GetTransform()->Position2D() + Vec2(-100.0f, height));
    // Blows 6.1 and 5.9 units from the rim show that the hammer's reach ends between them.
    GameEvents::GamePlay::HammerDetonated.Raise(rim - Vec2(6.1f, 0.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    GameEvents::GamePlay::HammerDetonated.Raise(rim - Vec2(5.9f, 0.0f));
    EXPECT_EQ(m_healthSeen.size(), 2u);
}

TEST_F(GolemBossTest, ABirdHurtsItAtAnySpeedWhileItDashesAndNotBefore)
{
    const Ref<Bird> bird = BirdFactory::Instance()->GenerateBird("RoskBird");
    ASSERT_TRUE(bird);
    bird->GetGameObject()->SetActive(true);
    // Sets the bird well away from the golem, so that the contacts passed in by hand are the ones
    // that count.
    bird->GetRigidbody2D()->SetPosition(Golem()->GetTransform()->Position2D() + Vec2(-20.0f, 10.0f));
    m_driver.Frames(1);
    const Ref<PinkFlash> dash = bird->GetComponent<PinkFlash>();
    ASSERT_TRUE(dash);
    // No speed is put into this contact, so only the dash can make it hurt.
    Collision2D contact;
    contact.gameObject = bird->GetGameObject();
    contact.ownCollider = Head();
    Golem()->OnCollision(contact);
    EXPECT_TRUE(m_healthSeen.empty()) << "standing still it is a plain body";
    dash->Activate(*Bosses::RunningModel(), nullptr);
    // The dash is started and then released from aiming before the same contact is tried again.
    dash->ReleaseFromAim();
    ASSERT_TRUE(dash->IsActive());
    Golem()->OnCollision(contact);
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.8f});
}

TEST_F(GolemBossTest, AJumpWithAMidpointLandsHalfWayThenOnItsTargetAndItsCrystalsFlyToTheShootingPoints)
{
    // Three hits, each waited out, bring it into the second phase, where the jumps start.
    for (int hit = 0; hit < 3; ++hit) {
        Golem()->OnSkarraAttack(1.0f);
        WaitForDamageOver();
    }
    m_driver.WaitUntil("a jump", [] { return Golem()->IsJumping(); });
    ASSERT_EQ(Golem()->JumpQueue().size(), 1u);
    // Read during the first leg, because the queue is empty once the second leg has begun.
    const Vec2 target = Golem()->JumpQueue().front();
    m_driver.WaitUntil("the midpoint landing", [] { return !Golem()->IsJumping(); });
    m_driver.WaitUntil("the second leg", [] { return Golem()->IsJumping(); });
    EXPECT_TRUE(Golem()->JumpQueue().empty());
    m_driver.WaitUntil("the landing", [] { return !Golem()->IsJumping(); });
    // The foot is what lands on the target, not the golem's own origin.
    const Vec2 foot = Golem()->GetTransform()->Find("Foot")->Position2D();
    EXPECT_NEAR(foot.x, target.x, 1e-3f);
    EXPECT_NEAR(foot.y, target.y, 1e-3f);

    m_driver.WaitUntil("a charging crystal", [] { return static_cast<bool>(Golem()->ChargingCrystal()); });
    // Kept in a variable because ChargingCrystal() gives nothing after the shot.
    const Ref<BlockObject> crystal = Golem()->ChargingCrystal();
    m_driver.WaitUntil("the shot", [] { return !Golem()->ChargingCrystal(); });
    EXPECT_GT(Length(crystal->Body()->LinearVelocity()), 21.0f);

    // Its fuse is the distance over the speed, so it goes off where it was aimed: at one of the shooting points.
    const Vec2 from = crystal->Position();
    const float speed = Length(crystal->Body()->LinearVelocity());
    const double shot = Time::Now();
    m_driver.WaitUntil("the crystal to go off", [&] { return Length(crystal->Body()->LinearVelocity()) < 1e-3f; });
    // Starts at infinity, so an empty list of targets fails the check instead of passing it.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2& point : Golem()->ShootTargets()) {
        nearest = std::min(nearest, Length(crystal->Position() - point));
    }
    // Allows for two physics steps of flight: at 25 units a second and steps of 0.02 s that would
    // be one unit.
    const float reach = speed * 2.0f * Time::FixedDeltaTime;
    EXPECT_LT(nearest, reach);
    EXPECT_NEAR(Time::Now() - shot, Length(crystal->Position() - from) / speed, 2.0 * Time::FixedDeltaTime);
}

} // namespace
} // namespace tarnwick
