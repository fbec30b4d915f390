/*
 * Checks how blocks throw a body back on contact, how an impact starts a scale wobble and how a
 * drumskin plays its animation. The tests do not wait for physics to find a collision: they build
 * a ball and a contact by hand, pass both to the component's handler and read the result from the
 * ball, the effect or the animator. Game time is moved on between contacts, because the cooldown,
 * the wobble and the animation all depend on it.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "world/bouncy/BouncingBlock.h"

namespace tarnwick {

namespace {

class BouncyTest : public EngineTest {
protected:
    Ref<Rigidbody2D> Ball(RigidbodyType2D type = RigidbodyType2D::Dynamic, float mass = 1.0f)
    {
        // Gravity is switched off so that the velocity a test sets is changed by the bounce alone,
        // even while time runs on between two hits.
        const Ref<GameObject> ball = GameObject::Create("Ball");
        const Ref<Rigidbody2D> body = ball->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        body->SetGravityScale(0.0f);
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        body->SetMass(mass);
        return body;
    }

    /// A contact against a wall whose face points along `normal`.
    static Collision2D Hit(const Ref<Rigidbody2D>& body, Vec2 normal, Vec2 relativeVelocity = {})
    {
        Collision2D collision;
        collision.rigidbody = body;
        collision.gameObject = body->GetGameObject();
        collision.collider = body->GetComponent<Collider2D>();
        collision.relativeVelocity = relativeVelocity;
        collision.normal = normal;
        // The contact point carries the same normal as the collision itself, so a handler sees the
        // same wall whichever of the two it reads.
        collision.contacts.push_back({Vec2(), normal});
        return collision;
    }
};

TEST_F(BouncyTest, ABodyIsMirroredAndSpedUpLessOnEachBounce)
{
    const Ref<BouncingBlock> wall = Make<BouncingBlock>();
    const Ref<Rigidbody2D> ball = Ball();
    // Every hit starts from speed 10, so the list holds the factors 1.25, 1.141, 0.932 and 0.807.
    // From the third bounce on the ball leaves slower than it came.
    for (const float expected : {12.5f, 11.41f, 9.32f, 8.07f}) {
        ball->SetLinearVelocity(Vec2(10.0f, 0.0f));
        wall->OnCollisionEnter2D(Hit(ball, Vec2(-1.0f, 0.0f)));
        EXPECT_NEAR(ball->LinearVelocity().x, -expected, 0.01f);
        EXPECT_NEAR(ball->LinearVelocity().y, 0.0f, 1e-4f);
        // Long enough for the cooldown to pass. Otherwise the next hit would be ignored and x
        // would stay at +10.
        RunFor(0.12);
    }
}

TEST_F(BouncyTest, ASecondTouchWithinTheCooldownDoesNotBounce)
{
    const Ref<BouncingBlock> wall = Make<BouncingBlock>();
    const Ref<Rigidbody2D> ball = Ball();
    ball->SetLinearVelocity(Vec2(10.0f, 0.0f));
    wall->OnCollisionEnter2D(Hit(ball, Vec2(-1.0f, 0.0f)));
    // Back to +10, so that an ignored touch can be told from a bounce, which would turn x
    // negative.
    ball->SetLinearVelocity(Vec2(10.0f, 0.0f));
    RunFor(0.05);
    wall->OnCollisionEnter2D(Hit(ball, Vec2(-1.0f, 0.0f)));
    EXPECT_FLOAT_EQ(ball->LinearVelocity().x, 10.0f);
}

TEST_F(BouncyTest, OnlyDynamicBodiesBounce)
{
    const Ref<BouncingBlock> wall = Make<BouncingBlock>();
    for (const RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Static}) {
        const Ref<Rigidbody2D> ball = Ball(type);
        if (type == RigidbodyType2D::Kinematic) {
            ball->SetLinearVelocity(Vec2(10.0f, 0.0f));
        }
        // Compared with its own earlier value, since only the kinematic body is given a speed
        // here.
        const Vec2 before = ball->LinearVelocity();
        wall->OnCollisionEnter2D(Hit(ball, Vec2(-1.0f, 0.0f)));
        EXPECT_EQ(ball->LinearVelocity(), before);
    }
}

TEST_F(BouncyTest, TheNormalIsTurnedOnlyByAnOffsetOfMoreThanAHundredthOfADegree)
{
    struct Case {
        float offset;
        Vec2 expected;
    };
    // An offset of 0.01 leaves the normal pointing up, so a fall at -10 comes back at 12.5. At 90
    // degrees the normal lies along x, mirroring leaves a vertical velocity as it was, and only
    // the factor 1.25 shows: -12.5.
    for (const Case& test : {Case{0.01f, {0.0f, 12.5f}}, Case{90.0f, {0.0f, -12.5f}}}) {
        // Wall and ball are new in each case, so both hits count as a first bounce. The doubled
        // braces are literal ones for fmt; the single pair takes the offset.
        const Ref<BouncingBlock> floor
            = Spawn(fmt::format(R"({{"components": {{"BouncingBlock": {{"m_normalAngleOffset": {}}}}}}})", test.offset))
                  ->GetComponent<BouncingBlock>();
        const Ref<Rigidbody2D> ball = Ball();
        ball->SetLinearVelocity(Vec2(0.0f, -10.0f));
        floor->OnCollisionEnter2D(Hit(ball, Vec2(0.0f, 1.0f)));
        EXPECT_NEAR(ball->LinearVelocity().x, test.expected.x, 0.01f) << test.offset;
        EXPECT_NEAR(ball->LinearVelocity().y, test.expected.y, 0.01f) << test.offset;
    }
}

TEST_F(BouncyTest, TheWobblePeakGrowsWithTheImpactUpToALimitAndDiesWithinASecond)
{
    const Ref<BounceScaleEffect> effect = Spawn(
        R"({"components": {"BlockDefinition": {"MaterialData": {"bounceAmplitudeMultiplier": 4}}, "BounceScaleEffect": {}},
        "children": {"View": {"children": {"Sprite": {"components": {"SpriteRenderer": {}}}}}}})")
                                              ->GetComponent<BounceScaleEffect>();
    Frames();
    effect->SetAmplitudeOnCollision(Hit(Ball(RigidbodyType2D::Dynamic, 1.0f), Vec2(0, 1), Vec2(10.0f, 0.0f)));
    EXPECT_FLOAT_EQ(effect->MaxAmplitude(), 0.02f);
    // Five times the mass at the same speed gives five times the peak, 0.1 against 0.02.
    effect->SetAmplitudeOnCollision(Hit(Ball(RigidbodyType2D::Dynamic, 5.0f), Vec2(0, 1), Vec2(10.0f, 0.0f)));
    EXPECT_FLOAT_EQ(effect->MaxAmplitude(), 0.1f);
    Frames(3);
    EXPECT_GT(effect->Amplitude(), 0.0f);
    const Ref<Transform> view = effect->GetTransform()->Find("View");
    EXPECT_NE(view->LocalScale(), Vec3(1.0f));
    // Both values must be exactly zero, so the wobble has to end and not just become small.
    RunFor(1.1);
    EXPECT_EQ(effect->Amplitude(), 0.0f);
    EXPECT_EQ(effect->MaxAmplitude(), 0.0f);
}

TEST_F(BouncyTest, WithoutASpriteTheWobbleWarnsAndStaysIdle)
{
    // Set up before the component is made, so that a warning from its start is caught.
    const Log::Capture log;
    const Ref<BounceScaleEffect> effect = Make<BounceScaleEffect>("Bare");
    Frames();
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Unable to find renderer for Bare, bounce effect will be disabled"));
    // The same impact gives a peak of 0.02 on a block with a sprite.
    effect->SetAmplitudeOnCollision(Hit(Ball(), Vec2(0, 1), Vec2(10.0f, 0.0f)));
    Frames(2);
    EXPECT_EQ(effect->Amplitude(), 0.0f);
}

TEST_F(BouncyTest, ADrumskinThatIsStillQuiveringIsNotRestarted)
{
    const Ref<GameObject> drum
        = Instantiate(LoadTemplate("Content/core/Bouncy/BLOCK_TAZZLESHOUSE_SMALLDRUM_DRUMSKIN_1"));
    Frames();
    const Ref<Animator> animator = drum->GetComponent<Animator>();
    drum->GetComponent<DrumskinBlock>()->OnCollisionEnter2D(Hit(Ball(), Vec2(0, 1)));
    EXPECT_EQ(animator->CurrentState(), "Drumskin");
    RunFor(0.2);
    const float partway = animator->NormalizedTime();
    // No time passes between the two readings, so a restart would show as a normalized time that
    // jumps back.
    drum->GetComponent<DrumskinBlock>()->OnCollisionEnter2D(Hit(Ball(), Vec2(0, 1)));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), partway);
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

} // namespace

} // namespace tarnwick
