/*
 * Builds small scenes of boxes, steps the world by hand and checks what the bodies did and what
 * their components were told. A Recorder on each box writes the callbacks as letters into a log,
 * so one string comparison covers which events came, how often and in what order. Many tests
 * change something while bodies rest or sleep, since work skipped for a quiet world must not hide
 * a change. Scenes built in a loop are destroyed at the end of each round, as all share one world.
 */
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace tarnwick {

namespace {

// Sixty steps make 1.002 seconds, so the tests treat them as one second.
constexpr float StepSeconds = 0.0167f;

// Logs E and X for the start and end of a contact, e and x for those of a trigger, and B for a
// broken joint. Stays are only counted, which keeps the log independent of the number of steps.
class Recorder final : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override
    {
        log += "E";
        // A copy, because the collision passed in is filled anew for the next contact.
        last = collision;
        // Calling an empty std::function would throw. The handler runs within the step, after the
        // event has been recorded.
        if (onEnter) {
            onEnter();
        }
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& collision) override
    {
        log += "X";
        lastExit = collision;
    }
    void OnTriggerEnter2D(Ref<Collider2D>) override { log += "e"; }
    void OnTriggerStay2D(Ref<Collider2D>) override { ++stays; }
    void OnTriggerExit2D(Ref<Collider2D>) override { log += "x"; }
    void OnJointBreak2D(Ref<Joint2D>) override { log += "B"; }

    std::string log;
    int stays = 0;
    Collision2D last;
    Collision2D lastExit;
    std::function<void()> onEnter;
};

// The handles of one box; the body is empty when the box was made without one.
struct Thing {
    Ref<GameObject> object;
    Ref<Transform> transform;
    Ref<Rigidbody2D> body;
    Ref<BoxCollider2D> box;
    Ref<Recorder> heard;
};

class PhysicsTest : public EngineTest {
protected:
    // With nullopt for the type the object gets a collider and no Rigidbody2D, which makes it a
    // fixed part of the world.
    static Thing Box(
        Vec2 position, Vec2 size = Vec2(1.0f), std::optional<RigidbodyType2D> type = RigidbodyType2D::Dynamic)
    {
        Thing thing;
        thing.object = GameObject::Create("Box");
        thing.transform = thing.object->GetTransform();
        thing.transform->SetPosition(position);
        thing.box = thing.object->AddComponent<BoxCollider2D>();
        thing.box->SetSize(size);
        if (type) {
            thing.body = thing.object->AddComponent<Rigidbody2D>();
            thing.body->SetBodyType(*type);
        }
        thing.heard = thing.object->AddComponent<Recorder>();
        return thing;
    }

    // The top lies at y = 0, so a box of height 1 rests with its centre at 0.5.
    static Thing Ground() { return Box({0.0f, -1.0f}, {200.0f, 2.0f}, std::nullopt); }

    static void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            Physics2D::Simulate(StepSeconds);
        }
    }
};

TEST_F(PhysicsTest, BothSidesHearOneContactWithTheVelocityBeforeTheImpact)
{
    // A cup: a concave outline of several pieces, all of which the wide box lands on or between.
    const Ref<GameObject> cup = GameObject::Create("Cup");
    // The lid meets both rims at once, and the outline is split into pieces, but each side must
    // still hear a single enter.
    cup->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-3, -2}, {3, -2}, {3, 0}, {2, 0}, {2, -1}, {-2, -1}, {-2, 0}, {-3, 0}});
    const Ref<Recorder> cupHeard = cup->AddComponent<Recorder>();
    const Thing lid = Box({0.0f, 1.0f}, {6.0f, 1.0f});
    // Without gravity the lid arrives at exactly the speed of 10 that is checked below.
    lid.body->SetGravityScale(0.0f);
    lid.body->SetLinearVelocity({0.0f, -10.0f});
    Steps(10);

    EXPECT_EQ(lid.heard->log, "E");
    EXPECT_EQ(cupHeard->log, "E");
    EXPECT_EQ(lid.heard->last.gameObject, cup);
    EXPECT_EQ(lid.heard->last.ownCollider, lid.box);
    // The velocity is the other's minus one's own: 0 - (-10) = 10 for the lid and -10 for the cup.
    // The normal points towards the side that hears it, hence up for the lid.
    EXPECT_NEAR(lid.heard->last.relativeVelocity.y, 10.0f, 0.01f);
    EXPECT_NEAR(cupHeard->last.relativeVelocity.y, -10.0f, 0.01f);
    EXPECT_NEAR(lid.heard->last.normal.y, 1.0f, 0.01f);
    EXPECT_NEAR(lid.heard->last.point.y, 0.0f, 0.05f);
    EXPECT_GT(lid.heard->stays, 0);
    // This point is in the hollow of the cup, which a convex hull of the outline would have
    // covered.
    EXPECT_FALSE(cup->GetComponent<Collider2D>()->OverlapPoint({0.0f, -0.5f}));
}

TEST_F(PhysicsTest, AnExitCarriesNoPointsAfterContactsThatHadThem)
{
    // One collision is filled in for every contact that is told, so nothing of the one before may stay in it.
    Ground();
    const Thing box = Box({0.0f, 0.6f});
    Steps(10);
    ASSERT_EQ(box.heard->log, "E");
    ASSERT_FALSE(box.heard->last.contacts.empty());
    // Moved far off by its transform, the box must lose the contact within a single step.
    box.transform->SetPosition({0.0f, 10.0f});
    Steps(1);

    EXPECT_EQ(box.heard->log, "EX");
    // The enter before had points, so anything left over from it would show here. The bodies are
    // still filled in.
    EXPECT_TRUE(box.heard->lastExit.contacts.empty());
    EXPECT_EQ(box.heard->lastExit.point, Vec2(0.0f));
    EXPECT_EQ(box.heard->lastExit.normal, Vec2(0.0f));
    EXPECT_EQ(box.heard->lastExit.ownRigidbody, box.body);
}

TEST_F(PhysicsTest, EachSideOfAContactBetweenBodiesKnowsBothBodiesWhicheverCameFirst)
{
    // The solver puts a polygon before a circle, so one of the two orders is the reverse of the order of creation.
    for (const bool isBallFirst : {true, false}) {
        const auto makeBall = [] {
            Thing ball;
            ball.object = GameObject::Create("Ball");
            ball.transform = ball.object->GetTransform();
            ball.transform->SetPosition({0.0f, 3.0f});
            ball.object->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
            ball.body = ball.object->AddComponent<Rigidbody2D>();
            ball.heard = ball.object->AddComponent<Recorder>();
            return ball;
        };
        const Thing first = isBallFirst ? makeBall() : Box({});
        const Thing second = isBallFirst ? Box({}) : makeBall();
        const Thing& ball = isBallFirst ? first : second;
        const Thing& box = isBallFirst ? second : first;
        box.body->SetGravityScale(0.0f);
        ball.body->SetLinearVelocity({0.0f, -10.0f});
        // The gap from the ball's rim to the box is 3 - 0.5 - 0.5 = 2, which takes about 12 steps
        // at this speed.
        Steps(20);

        for (const auto& [own, other] : {std::pair(&ball, &box), std::pair(&box, &ball)}) {
            // Only the first letter is compared, since the weightless box is pushed away and the
            // contact may end.
            EXPECT_EQ(own->heard->log.substr(0, 1), "E") << "ball first: " << isBallFirst;
            EXPECT_EQ(own->heard->last.rigidbody, other->body) << "ball first: " << isBallFirst;
            EXPECT_EQ(own->heard->last.ownRigidbody, own->body) << "ball first: " << isBallFirst;
            EXPECT_EQ(own->heard->last.collider, other->object->GetComponent<Collider2D>())
                << "ball first: " << isBallFirst;
        }
        DestroyImmediate(first.object);
        DestroyImmediate(second.object);
    }
}

TEST_F(PhysicsTest, NoChangeToARestingBodyIsANewContactOrCostsItsMass)
{
    const Thing ground = Ground();
    const Thing box = Box({0.0f, 0.5f});
    box.body->SetMass(7.0f);
    const Ref<Transform> shelf = GameObject::Create("Shelf")->GetTransform();
    // The changes pile up, as none is undone. Each of them leaves the box one unit high, so its
    // resting height stays 0.5 throughout.
    const std::vector<std::function<void()>> changes{
        [&] { box.transform->SetLocalScale(Vec2(-1.0f, 1.0f)); },
        [&] { box.transform->SetLocalScale(Vec2(0.0f, 1.0f)); },
        [&] { box.transform->SetLocalScale(Vec2(2.0f, -1.0f)); },
        [&] {
            box.box->SetSize({3.0f, 1.0f});
        },
        [&] { box.box->SetDensity(9.0f); },
        [&] { box.box->SetSharedMaterial(PhysicsMaterial2D::Create(1.0f, 0.0f)); },
        [&] { box.object->SetLayer(Layers::NameToLayer("Vudid")); },
        [&] { box.body->SetBodyType(RigidbodyType2D::Kinematic); },
        [&] { box.body->SetBodyType(RigidbodyType2D::Static); },
        [&] { box.body->SetBodyType(RigidbodyType2D::Dynamic); },
        [&] { box.body->SetFreezeRotation(true); },
        [&] { box.transform->SetParent(shelf); },
        [&] {
            box.transform->Translate({5.0f, 0.0f});
        },
        [&] {
            ground.box->SetSize({300.0f, 2.0f});
        },
    };
    Steps(60);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // The change at index 1 gives the box a width of zero; it gets one step before the next
        // change widens it again.
        Steps(i == 1 ? 1 : 60);
        EXPECT_EQ(box.heard->log, "E") << "change " << i;
        EXPECT_FLOAT_EQ(box.body->Mass(), 7.0f) << "change " << i;
        EXPECT_NEAR(box.body->Position().y, 0.5f, 0.03f) << "change " << i;
    }
    EXPECT_EQ(ground.heard->log, "E");
    box.body->AddForce({0.0f, 70.0f}, ForceMode2D::Impulse);
    // An impulse of 70 on a mass of 7 gives a speed of 10, so the solver itself, and not only the
    // getter, still has the mass that was set.
    EXPECT_NEAR(box.body->LinearVelocity().y, 10.0f, 0.01f);
}

TEST_F(PhysicsTest, AutomaticMassFollowsTheShapesAndOutlivesThem)
{
    const Thing box = Box({}, {2.0f, 3.0f}, RigidbodyType2D::Static);
    box.body->SetUseAutoMass(true);
    box.box->SetDensity(2.0f);
    // Area times density: 2 * 3 * 2 = 12. A scale of -2 doubles the width whatever its sign, which
    // gives 24.
    EXPECT_FLOAT_EQ(box.body->Mass(), 12.0f);
    box.transform->SetLocalScale(Vec2(-2.0f, 1.0f));
    EXPECT_FLOAT_EQ(box.body->Mass(), 24.0f);

    const Thing arm = Box({10.0f, 0.0f}, {2.0f, 3.0f}, std::nullopt);
    arm.transform->SetParent(box.transform);
    // The arm adds 2 * 3 at density 1, so 6. The centre of mass moves to (24 * 0 + 6 * 10) / 30 =
    // 2.
    EXPECT_FLOAT_EQ(box.body->Mass(), 30.0f);
    EXPECT_NEAR(box.body->WorldCenterOfMass().x, 2.0f, 0.001f);

    box.object->SetActive(false);
    // An inactive object has no shapes in the world, yet the mass last worked out must remain.
    EXPECT_FLOAT_EQ(box.body->Mass(), 30.0f);
    box.object->SetActive(true);
    DestroyImmediate(arm.object);
    EXPECT_FLOAT_EQ(box.body->Mass(), 24.0f);
    box.box->SetEnabled(false);
    // With its last shape switched off the body keeps 24 and does not fall to zero.
    EXPECT_FLOAT_EQ(box.body->Mass(), 24.0f);
}

TEST_F(PhysicsTest, AHandlerMayDoAnythingToItsBody)
{
    using Change = std::function<void(const Thing&)>;
    // Each change is paired with what the ground should then hear. Changes that leave the box in
    // place must not end or repeat the contact, and those that take it away end it once. Turning
    // the box into a trigger ends the contact and begins an overlap, hence "EXe".
    const std::vector<std::pair<Change, std::string>> cases{
        {[](const Thing& t) { t.transform->SetLocalScale(Vec2(-1.0f, 1.0f)); }, "E"},
        {[](const Thing& t) { t.body->SetBodyType(RigidbodyType2D::Static); }, "E"},
        {[](const Thing& t) { t.transform->SetParent(GameObject::Create("Carrier")->GetTransform()); }, "E"},
        {[](const Thing& t) {
             t.body->SetPosition({0.0f, 500.0f});
         },
            "EX"},
        {[](const Thing& t) { t.object->SetActive(false); }, "EX"},
        {[](const Thing& t) { t.body->SetSimulated(false); }, "EX"},
        {[](const Thing& t) { t.object->SetLayer(Layers::NameToLayer("NonColliding")); }, "EX"},
        {[](const Thing& t) { t.box->SetIsTrigger(true); }, "EXe"},
    };
    for (const auto& entry : cases) {
        const Thing ground = Ground();
        const Thing box = Box({0.0f, 0.5f});
        // Captures by reference, which holds because the box and the entry both outlive the steps.
        box.heard->onEnter = [&] { entry.first(box); };
        Steps(5);
        // The pointer difference is the index of the case.
        EXPECT_EQ(ground.heard->log, entry.second) << "case " << &entry - cases.data();
        DestroyImmediate(box.object);
        DestroyImmediate(ground.object);
    }
}

TEST_F(PhysicsTest, WhatAHandlerRemovesHasNoFurtherContacts)
{
    const Thing left = Box({-1.0f, 0.0f}, Vec2(1.0f), std::nullopt);
    const Thing right = Box({1.0f, 0.0f}, Vec2(1.0f), std::nullopt);
    const Thing plank = Box({0.0f, 1.0f}, {4.0f, 1.0f});
    // The plank touches both boxes in the same step. Left hears its enter first and the plank goes
    // away in that handler, so left gets its exit and right must hear nothing.
    plank.heard->onEnter = [&] { plank.object->SetActive(false); };
    Steps(3);
    EXPECT_EQ(left.heard->log, "EX");
    EXPECT_EQ(right.heard->log, "");
}

TEST_F(PhysicsTest, TriggersNoticeBodiesThatAreNotDynamicAndTellTheBodyAboveThem)
{
    const Thing gate = Box({5.0f, 0.0f}, Vec2(2.0f), std::nullopt);
    gate.box->SetIsTrigger(true);
    const Thing cart = Box({}, Vec2(0.1f), RigidbodyType2D::Kinematic);
    const Thing bumper = Box({0.0f, 0.0f}, Vec2(1.0f), std::nullopt);
    // Only the bumper can touch the gate, so whatever the cart logs reached it as the body above
    // the bumper.
    cart.box->SetEnabled(false);
    bumper.transform->SetParent(cart.transform);
    cart.body->SetLinearVelocity({10.0f, 0.0f});
    Steps(30);
    // After 30 steps at speed 10 the bumper's centre is near x = 5, in the middle of the gate;
    // after 60 it is near 10 and well out of it.
    EXPECT_TRUE(gate.box->IsTouching(bumper.box));
    Steps(30);
    for (const Thing& thing : {gate, cart, bumper}) {
        EXPECT_EQ(thing.heard->log, "ex");
        // The bumper overlaps the gate from x = 3.5 to 6.5, which takes about 18 steps.
        EXPECT_GT(thing.heard->stays, 10);
    }
}

TEST_F(PhysicsTest, AComponentThatComesWhileAContactLastsHearsItsStays)
{
    // Makes a box without a Recorder, so that at first nothing in the scene listens for stays.
    const auto plain = [](std::string_view name, Vec2 position, Vec2 size) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<BoxCollider2D>()->SetSize(size);
        return object;
    };
    plain("Ground", {0.0f, -1.0f}, {200.0f, 2.0f});
    const Ref<GameObject> box = plain("Box", {0.0f, 0.5f}, Vec2(1.0f));
    // A sleeping body would stop the stays, so this one is kept awake.
    box->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    // Long enough for every component there to have found that it hears no stay.
    Steps(30);
    const Ref<Recorder> late = box->AddComponent<Recorder>();
    Steps(10);
    EXPECT_GE(late->stays, 9);

    // The same again after the listener has gone: a step without one must not settle the matter
    // for the next.
    DestroyImmediate(late);
    Steps(1);
    const Ref<Recorder> again = box->AddComponent<Recorder>();
    Steps(10);
    EXPECT_GE(again->stays, 9);
}

TEST_F(PhysicsTest, AComponentThatComesToABodyWhoseColliderIsAChildHearsItsStaysWhileOtherObjectsChange)
{
    const Ref<GameObject> ground = GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.0f, -1.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({200.0f, 2.0f});
    const Ref<GameObject> cart = GameObject::Create("Cart");
    cart->GetTransform()->SetPosition({0.0f, 0.5f});
    cart->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    // The collider sits on a child while the body and the later listener sit on the cart, so the
    // stay has to find its way from one to the other.
    GameObject::Create("Wheel", cart->GetTransform())->AddComponent<BoxCollider2D>();
    Steps(30);
    // Objects with neither a collider nor a body, such as a trail's puffs, gain and lose components meanwhile.
    const Ref<GameObject> puff = GameObject::Create("Puff");
    // The puff gains and loses a Recorder at once. That change concerns no contact and must not be
    // taken for the cart's, nor cover it.
    DestroyImmediate(puff->AddComponent<Recorder>());
    Steps(1);
    const Ref<Recorder> late = cart->AddComponent<Recorder>();
    puff->AddComponent<Recorder>();
    Steps(10);
    EXPECT_GE(late->stays, 9);
    // The puff touches nothing, so it hears nothing.
    EXPECT_EQ(puff->GetComponent<Recorder>()->stays, 0);

    DestroyImmediate(late);
    GameObject::Create("Puff")->AddComponent<Recorder>();
    Steps(1);
    const Ref<Recorder> again = cart->AddComponent<Recorder>();
    Steps(10);
    EXPECT_GE(again->stays, 9);
}

TEST_F(PhysicsTest, ATriggerThatGrowsOverASleepingBodyHearsItEnterThoughNothingMoves)
{
    // While every body sleeps the overlaps found in the step before stand, until something in the world changes.
    Ground();
    const Thing box = Box({0.0f, 0.5f});
    Steps(90);
    ASSERT_TRUE(box.body->IsSleeping());
    // The field spans 3.5 to 4.5 and the box ends at 0.5. At a width of 10 the field reaches back
    // to -1 and covers the box.
    const Thing field = Box({4.0f, 0.5f}, Vec2(1.0f), std::nullopt);
    field.box->SetIsTrigger(true);
    Steps(5);
    EXPECT_EQ(field.heard->log, "");

    field.box->SetSize({10.0f, 1.0f});
    Steps(2);
    EXPECT_EQ(field.heard->log, "e");
    field.box->SetSize({1.0f, 1.0f});
    Steps(2);
    EXPECT_EQ(field.heard->log, "ex");
    // Both events must come without waking the box.
    EXPECT_TRUE(box.body->IsSleeping());
}

TEST_F(PhysicsTest, EachKindOfFilterLetsASleepingBodyFallThrough)
{
    const int layer = Layers::NameToLayer("Vudid");
    // Each entry takes the ground away from the box in another way. The layer rule comes last
    // because it applies to the whole world and the loop does not take it back.
    const std::vector<std::function<void(const Thing&, const Thing&)>> filters{
        [](const Thing& a, const Thing& b) { Physics2D::IgnoreCollision(a.box, b.box); },
        [=](const Thing& a, const Thing&) { a.box->SetExcludeLayers(LayerMask::OfLayer(layer)); },
        [](const Thing& a, const Thing&) {
            a.transform->Translate({0.0f, -50.0f});
        },
        [](const Thing& a, const Thing&) { a.box->SetEnabled(false); },
        [=](const Thing&, const Thing&) { Physics2D::IgnoreLayerCollision(0, layer); },
    };
    for (const auto& filter : filters) {
        const Thing ground = Ground();
        const Thing box = Box({0.0f, 0.5f});
        box.object->SetLayer(layer);
        Steps(60);
        // The box has to be asleep first: the point is that the filter itself wakes it.
        ASSERT_TRUE(box.body->IsSleeping());
        filter(ground, box);
        Steps(60);
        EXPECT_LT(box.body->Position().y, -5.0f);
        EXPECT_EQ(box.heard->log, "EX");
        DestroyImmediate(box.object);
        DestroyImmediate(ground.object);
    }
}

TEST_F(PhysicsTest, AWorldAsleepIsLeftAloneUntilABodyIsWokenOrAJointKeepsTwoSleepersApart)
{
    // Steps with every body asleep change nothing, so the ones that follow a change must still see it.
    const std::vector<std::function<void(const Thing&, const Thing&)>> changes{
        [](const Thing&, const Thing& top) {
            top.body->SetLinearVelocity({3.0f, 0.0f});
        },
        [](const Thing&, const Thing& top) {
            top.body->AddForce({400.0f, 0.0f}, ForceMode2D::Impulse);
        },
        [](const Thing&, const Thing& top) {
            top.body->WakeUp();
            top.body->AddForce({0.0f, 300.0f}, ForceMode2D::Impulse);
        },
    };
    for (const auto& change : changes) {
        const Thing ground = Ground();
        const Thing bottom = Box({0.0f, 0.5f});
        const Thing top = Box({0.0f, 1.5f});
        Steps(90);
        ASSERT_TRUE(top.body->IsSleeping() && bottom.body->IsSleeping());
        const Vec2 rested = top.body->Position();
        Steps(30);
        // Exact equality, since a sleeping body may not drift at all.
        ASSERT_EQ(top.body->Position(), rested);
        change(bottom, top);
        Steps(3);
        // The velocity, the impulse and the explicit wake must each move the box within three
        // steps.
        EXPECT_GT(Distance(top.body->Position(), rested), 0.01f);
        DestroyImmediate(top.object);
        DestroyImmediate(bottom.object);
        DestroyImmediate(ground.object);
    }

    // A weld that keeps its bodies from colliding ends their contact.
    Ground();
    const Thing bottom = Box({0.0f, 0.5f});
    const Thing top = Box({0.0f, 1.5f});
    Steps(120);
    ASSERT_TRUE(top.body->IsSleeping() && bottom.body->IsSleeping());
    ASSERT_EQ(top.heard->log, "E");
    // The weld is added while both bodies sleep, and the exit has to come without anything else
    // disturbing them.
    const Ref<FixedJoint2D> weld = top.object->AddComponent<FixedJoint2D>();
    weld->SetConnectedBody(bottom.body);
    Steps(2);
    EXPECT_EQ(top.heard->log, "EX");
}

TEST_F(PhysicsTest, AStepOfAnotherLengthWhileEveryBodySleepsCountsWhenOneWakes)
{
    // The solver carries its contacts' pushes from one step to the next in proportion to the steps' lengths, so a
    // sleeping stack stepped once for longer moves on as it does beside a body that never sleeps.
    const auto wokenStack = [](bool withRestlessBody) {
        const Thing ground = Ground();
        const Thing bottom = Box({0.0f, 0.5f});
        const Thing top = Box({0.0f, 1.5f});
        std::optional<Thing> restless;
        if (withRestlessBody) {
            // It stands on the same ground far from the stack, so it touches neither box and only
            // keeps the world from being wholly asleep.
            restless = Box({80.0f, 0.5f});
            restless->body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        }
        Steps(120);
        EXPECT_TRUE(top.body->IsSleeping());
        // One step of three times the usual length, taken while the stack sleeps.
        Physics2D::Simulate(3.0f * StepSeconds);
        top.body->SetLinearVelocity({2.0f, 0.0f});
        Steps(20);
        const std::pair poses{top.body->Position(), bottom.body->Position()};
        for (const Thing& thing : {ground, bottom, top}) {
            DestroyImmediate(thing.object);
        }
        if (restless) {
            DestroyImmediate(restless->object);
        }
        return poses;
    };
    // The poses must match to the last bit, so the skipped steps have to leave the same state as
    // those really taken.
    EXPECT_EQ(wokenStack(false), wokenStack(true));
}

TEST_F(PhysicsTest, ATallTowerStandsWhereItWasBuiltAndSleepsUntilGravityChanges)
{
    Ground();
    std::vector<Thing> tower;
    for (int floor = 0; floor < 12; ++floor) {
        // The boxes are 2 high, so the centres are at 1, 3, 5 and so on, up to 23 for the twelfth.
        tower.push_back(Box({0.0f, 1.0f + 2.0f * static_cast<float>(floor)}, Vec2(2.0f)));
    }
    Steps(300);
    EXPECT_TRUE(tower.back().body->IsSleeping());
    EXPECT_LT(Distance(tower.back().body->Position(), {0.0f, 23.0f}), 0.1f);
    // One enter from the box below and one from the box above; a contact that flickered would add
    // more letters.
    EXPECT_EQ(tower[5].heard->log, "EE");
    Physics2D::SetGravity({1.0f, -20.0f});
    // Sleeping bodies have to wake when gravity changes, or the tower would hang in its old
    // balance.
    EXPECT_TRUE(tower.back().body->IsAwake());
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayWhateverTheWorldHeldBefore)
{
    // A level's blocks, made afresh after those of another level have gone, in either order.
    const auto fall = [](bool reverseRemoval) {
        std::vector<Thing> heap{Ground()};
        for (int i = 0; i < 14; ++i) {
            const float x = 0.37f * static_cast<float>(i % 5) + 0.11f * static_cast<float>(i);
            heap.push_back(
                Box({x, 1.0f + 1.3f * static_cast<float>(i)}, {1.0f + 0.2f * static_cast<float>(i % 3), 0.6f}));
        }
        Steps(150);
        std::vector<float> state;
        for (const Thing& thing : heap) {
            // Skips the ground, which has no body.
            if (thing.body) {
                state.insert(state.end(), {thing.body->Position().x, thing.body->Position().y, thing.body->Rotation()});
            }
        }
        if (reverseRemoval) {
            std::ranges::reverse(heap);
        }
        for (const Thing& thing : heap) {
            DestroyImmediate(thing.object);
        }
        return state;
    };
    const std::vector<float> first = fall(false);
    // This run follows a removal in order of creation, the next one a removal in reverse. Both
    // must repeat the first bit for bit.
    EXPECT_EQ(fall(true), first);
    EXPECT_EQ(fall(false), first);
}

TEST_F(PhysicsTest, ADynamicChildKeepsItsPlaceAndAKinematicOneRidesAlong)
{
    Physics2D::SetGravity({});
    const Thing free = Box({0.0f, 5.0f});
    const Thing rider = Box({0.0f, -5.0f}, Vec2(1.0f), RigidbodyType2D::Kinematic);
    const Thing parent = Box({});
    free.transform->SetParent(parent.transform);
    rider.transform->SetParent(parent.transform);
    parent.body->SetLinearVelocity({10.0f, 0.0f});
    Steps(60);
    // The dynamic child is moved by the solver alone and stays at (0, 5), while the kinematic one
    // goes 10 units along with its parent.
    EXPECT_LT(Distance(free.body->Position(), {0.0f, 5.0f}), 0.01f);
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, -5.0f}), rider.box);
}

TEST_F(PhysicsTest, MotionIsCappedUnwrappedAndProofAgainstNonsense)
{
    Physics2D::SetGravity({});
    Physics2D::SetMaxTranslation(1.0f);
    const Thing box = Box({});
    // Damping would slow the spin and spoil the angle expected below.
    box.body->SetAngularDamping(0.0f);
    box.body->SetLinearVelocity({1000.0f, 0.0f});
    box.body->SetAngularVelocity(720.0f);
    // The force that is not a number and the infinite velocity must both be ignored, leaving the
    // speed of 1000.
    box.body->AddForce(Vec2(std::nanf("")));
    box.body->SetLinearVelocity(Vec2(Infinity));
    Steps(60);
    // A speed of 1000 would give 16.7 units a step, so the cap of 1 applies and 60 steps make 60
    // units. The angle is 720 * 1.002 = 721.4 degrees, not brought back below 360.
    EXPECT_NEAR(box.body->Position().x, 60.0f, 0.01f);
    EXPECT_NEAR(box.body->Rotation(), 721.4f, 0.1f);

    box.body->SetLinearVelocity({});
    box.body->MovePosition({60.0f, 0.5f});
    // The move is done in one step; the second shows that the body stops there and does not carry
    // on.
    Steps(2);
    EXPECT_NEAR(box.body->Position().y, 0.5f, 0.001f);
}

TEST_F(PhysicsTest, AJointSurvivesBeingDisabledReconnectedAndItsBodiesLeaving)
{
    const Thing first = Box({0.0f, 10.0f}, Vec2(1.0f), RigidbodyType2D::Static);
    const Thing second = Box({0.0f, 20.0f}, Vec2(1.0f), RigidbodyType2D::Static);
    const Thing weight = Box({0.0f, 7.0f});
    const Ref<DistanceJoint2D> cord = weight.object->AddComponent<DistanceJoint2D>();
    cord->SetConnectedBody(first.body);
    cord->SetMaxDistanceOnly(true);
    // Ninety steps give the weight time to drop to the cord's length and come to rest.
    const auto settlesAt = [&](float y) {
        Steps(90);
        EXPECT_NEAR(weight.body->Position().y, y, 0.05f);
    };
    settlesAt(7.0f);
    // The weight hung 3 below the first body at 10; with 5 it sinks to y = 5.
    cord->SetDistance(5.0f);
    settlesAt(5.0f);
    cord->SetEnabled(false);
    first.object->SetActive(false);
    // The cord is enabled while its other body is inactive, so it has to take hold again once that
    // body returns, with its length kept.
    cord->SetEnabled(true);
    first.object->SetActive(true);
    settlesAt(5.0f);
    cord->SetConnectedBody(second.body);
    settlesAt(5.0f);
    // Connecting to the body at 20 measures the length anew from where the weight hangs: 20 - 5 =
    // 15.
    EXPECT_NEAR(cord->Distance(), 15.0f, 0.05f);

    DestroyImmediate(second.object);
    Steps(60);
    // With the other body destroyed nothing holds the weight, and it falls.
    EXPECT_LT(weight.body->Position().y, 0.0f);
}

TEST_F(PhysicsTest, MotorsDriveTheJointsOwnBodyToItsLimit)
{
    const Thing wheel = Box({});
    const Thing lift = Box({10.0f, 0.0f});
    const Ref<SliderJoint2D> slider = lift.object->AddComponent<SliderJoint2D>();
    // At 90 degrees the slider's axis points up, so the lift climbs against gravity.
    slider->SetAngle(90.0f);
    for (const Ref<MotorJoint2D>& joint : {Ref<MotorJoint2D>(wheel.object->AddComponent<HingeJoint2D>()), {slider}}) {
        joint->SetLimits({-5.0f, 30.0f});
        joint->SetUseLimits(true);
        joint->SetMotor({60.0f, 1000.0f});
        joint->SetUseMotor(true);
    }
    // At 60 a second the limit of 30 is reached in half a second, and the rest of the time shows
    // that the limit holds.
    Steps(60);
    EXPECT_NEAR(wheel.body->Rotation(), 30.0f, 0.5f);
    EXPECT_NEAR(wheel.object->GetComponent<HingeJoint2D>()->JointAngle(), 30.0f, 0.5f);
    EXPECT_NEAR(lift.body->Position().y, 30.0f, 0.1f);
    EXPECT_NEAR(slider->JointTranslation(), 30.0f, 0.1f);
}

TEST_F(PhysicsTest, AnOverloadedJointBreaksOnce)
{
    const Thing weight = Box({});
    const Ref<FixedJoint2D> weld = weight.object->AddComponent<FixedJoint2D>();
    weld->SetBreakForce(100.0f);
    Steps(5);
    // The weld carries a mass of 1 under gravity of 20. A mass of 10 asks for 200, twice what it
    // can bear.
    EXPECT_NEAR(Length(weld->ReactionForce()), 20.0f, 0.1f);
    weight.body->SetMass(10.0f);
    Steps(5);
    // The broken joint is destroyed, so its handle is empty, and the break is told once.
    EXPECT_FALSE(weld);
    EXPECT_EQ(weight.heard->log, "B");
}

TEST_F(PhysicsTest, AJointsAnchorFollowsAScaleTwoLevelsAboveItsBody)
{
    const Ref<Transform> top = GameObject::Create("Top")->GetTransform();
    const Ref<Transform> middle = GameObject::Create("Middle")->GetTransform();
    middle->SetParent(top);
    const Thing weight = Box({});
    weight.transform->SetParent(middle);
    const Ref<HingeJoint2D> hinge = weight.object->AddComponent<HingeJoint2D>();
    // Left on, this would recompute the world point; the test needs it fixed at (0, 2).
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetAnchor({0.0f, 2.0f});
    hinge->SetConnectedAnchor({0.0f, 2.0f});
    Steps(60);
    EXPECT_NEAR(weight.body->Position().y, 0.0f, 0.05f);
    // Sets the pose that it already has, which must not disturb the hinge.
    top->SetPositionAndAngle({0.0f, 0.0f}, 0.0f);
    Steps(60);
    EXPECT_NEAR(weight.body->Position().y, 0.0f, 0.05f);
    top->SetLocalScale(2.0f);
    Steps(120);
    // With the scale doubled the anchor lies 4 above the body's centre, and as it is held at y = 2
    // the body hangs at -2.
    EXPECT_NEAR(weight.body->Position().y, -2.0f, 0.05f);
    EXPECT_NEAR(weight.body->Position().x, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, WhatLiesInsideATriggerOrAcrossItsSideEntersItAndWhatLiesClearOfItDoesNot)
{
    const Thing pool = Box({}, {10.0f, 4.0f}, RigidbodyType2D::Static);
    pool.box->SetIsTrigger(true);
    const struct {
        Vec2 position;
        float degrees;
        // The pool reaches from -5 to 5 across and from -2 to 2 in height. A box at 5.3 has its
        // side at 4.8 and enters, one at 5.52 ends at 5.02 and does not. Turned by 45 degrees a
        // box reaches 0.707 from its centre, so at -2.6 its corner is at -1.89, inside, and at
        // -2.75 it is at -2.04, outside.
        bool enters;
    } floats[] = {
        {{0.0f, 0.0f}, 20.0f, true},
        {{-3.0f, 1.2f}, 0.0f, true},
        {{5.3f, 0.0f}, 0.0f, true},
        {{0.0f, -2.6f}, 45.0f, true},
        {{5.52f, 0.0f}, 0.0f, false},
        {{0.0f, -2.75f}, 45.0f, false},
    };
    std::vector<Thing> things;
    for (const auto& placed : floats) {
        things.push_back(Box(placed.position, Vec2(1.0f), RigidbodyType2D::Kinematic));
        things.back().transform->SetLocalAngle(placed.degrees);
    }
    Steps(2);
    for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_EQ(things[i].heard->log, floats[i].enters ? "e" : "") << i;
    }
}

TEST_F(PhysicsTest, QueriesSeeTransformsAtOnceAndComeInOrder)
{
    const Thing far = Box({0.0f, 50.0f}, Vec2(2.0f));
    const Thing near = Box({5.0f, 0.0f}, Vec2(2.0f), std::nullopt);
    near.box->SetIsTrigger(true);
    Steps(1);
    // No step follows this move, so the queries below have to bring the world up to date
    // themselves.
    far.transform->SetPosition(Vec2(10.0f, 0.0f));

    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({}, {3.0f, 0.0f});
    // The hits come by distance, though the far box was created first. The direction has length 3,
    // but the distance is in world units: the far box begins at 10 - 1 = 9.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near.box);
    EXPECT_EQ(hits[1].rigidbody, far.body);
    EXPECT_NEAR(hits[1].distance, 9.0f, 0.001f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 0.001f);
    // The false leaves out triggers, so the ray passes the near box.
    EXPECT_EQ(Physics2D::Raycast({}, {1.0f, 0.0f}, 20.0f, {LayerMask::All(), false}).collider, far.box);
    // The boxes end at y = 1, so a ray at 1.3 misses. A circle of radius 0.5 meets the corner (4,
    // 1) when its centre is sqrt(0.25 - 0.09) = 0.4 before it, at 3.6.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 1.3f}, {1.0f, 0.0f}));
    EXPECT_NEAR(Physics2D::CircleCast({0.0f, 1.3f}, 0.5f, {1.0f, 0.0f}).distance, 3.6f, 0.001f);
    // The gap between the boxes runs from 6 to 9, so from its middle both are 1.5 away.
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.5f, 0.0f}, 1.6f).size(), 2u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({7.5f, 0.0f}, 1.4f).empty());
    EXPECT_EQ(far.box->ClosestPoint({20.0f, 20.0f}), Vec2(11.0f, 1.0f));
}

TEST_F(PhysicsTest, ASecondWorldIsSteppedAndSeenApart)
{
    const Thing ground = Ground();
    const Ref<PhysicsScene2D> preview = Make<PhysicsScene2D>();
    const Thing ghost = Box({0.0f, 1.0f});
    // Being placed under the scene object moves the ghost out of the main world, so neither its
    // steps nor its queries reach it.
    ghost.transform->SetParent(preview->GetTransform());
    Steps(10);
    EXPECT_EQ(ghost.body->Position(), Vec2(0.0f, 1.0f));
    EXPECT_FALSE(Physics2D::OverlapPoint({0.0f, 1.0f}));
    for (int i = 0; i < 60; ++i) {
        preview->Simulate(StepSeconds);
    }
    // The ghost falls past the height of the ground, which belongs to the other world and hears
    // nothing.
    EXPECT_LT(ghost.body->Position().y, -5.0f);
    EXPECT_EQ(ground.heard->log, "");
}

TEST_F(PhysicsTest, AnyOutlineAtAnyScaleIsCoveredExactlyOrRefused)
{
    Ground();
    // A source of its own with a fixed seed gives the same outlines on every run.
    RandomSource random(1);
    for (int round = 0; round < 300; ++round) {
        // Stars are always simple; points on a small grid repeat, line up and cross.
        const bool isStar = round % 2 == 0;
        std::vector<Vec2> points(static_cast<std::size_t>(random.Range(4, 24)));
        float area = 0.0f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Points at evenly spaced, rising angles around the centre cannot cross, whatever
            // their distances.
            points[i] = isStar ? Direction(360.0f * static_cast<float>(i) / static_cast<float>(points.size()))
                    * random.Range(0.2f, 3.0f)
                               : Vec2(random.Range(0, 3), random.Range(0, 3));
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The shoelace sum over each edge, with the last point joined to the first.
            area += Cross(points[i], points[(i + 1) % points.size()]) / 2.0f;
        }
        const Thing thing = Box({0.0f, 1.0f});
        // Without the box the polygon is the only shape, so at density 1 the automatic mass equals
        // the covered area.
        thing.box->SetEnabled(false);
        thing.body->SetUseAutoMass(true);
        thing.object->AddComponent<PolygonCollider2D>()->SetPoints(points);
        // Only for stars is the sum the true area; an outline that crosses itself may be refused.
        if (isStar) {
            EXPECT_NEAR(thing.body->Mass(), area, 0.001f);
        }
        // Tiny, zero and huge mirrored scales may leave nothing to collide with, but the position
        // must remain finite.
        for (const float scale : {1.0f, 0.0001f, 0.0f, -300.0f}) {
            thing.transform->SetLocalScale(Vec2(scale, random.Range(-2.0f, 2.0f)));
            Steps(2);
        }
        EXPECT_TRUE(IsFinite(thing.body->Position()));
        DestroyImmediate(thing.object);
    }
}

} // namespace

} // namespace tarnwick
