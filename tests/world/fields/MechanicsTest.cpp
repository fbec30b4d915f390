/*
 * Plays small levels through a scripted driver and checks what their fields, water and portals do
 * to birds, planks and pigs. A test loads its level, changes a block or shoots a bird, lets game
 * time pass, then reads positions, velocities and the goals left. The level has to be ready before
 * a block is looked up by name, since lookups go through the running game's level manager.
 * Positions have tolerances because they come out of the simulation.
 */
#include "drive/Driver.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "world/fields/GravityField.h"

namespace tarnwick {

namespace {

/// Plays the levels that show each field, and the portals.
class MechanicsTest : public testing::Test {
protected:
    void Play(const std::string& level)
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/mechanics/{}.json\nwait ready", SourceFolder().string(), level));
    }

    static Ref<BlockObject> Block(std::string_view name)
    {
        return GameController::Instance()->GameModel()->LevelManager().FindBlock(name);
    }

    Ref<Bird> Shoot(float degrees, float power)
    {
        // Two frames pass before the search, so that the launched bird is in flight by then. The
        // result is an empty reference if no bird flies.
        m_driver.Run(fmt::format("sling {} {}", degrees, power));
        m_driver.Frames(2);
        for (const Ref<Bird>& bird : GameObject::FindObjectsOfType<Bird>()) {
            if (bird->IsFlying()) {
                return bird;
            }
        }
        return {};
    }

    Driver m_driver;
};

TEST_F(MechanicsTest, PlanksFloatFlatAndStonesSink)
{
    Play("Millpond");
    // Tilted by 40 degrees first, so that lying flat at the end is the water's work and not the
    // starting pose.
    Block("driftwood")->Body()->SetRotation(40.0f);
    m_driver.Wait(6.0);
    EXPECT_NEAR(Block("driftwood")->Position().y, 6.7f, 0.2f);
    EXPECT_NEAR(Block("driftwood")->Body()->Rotation(), 0.0f, 3.0f);
    EXPECT_NEAR(Block("sinker")->Position().y, 1.6f, 0.1f);
    m_driver.Run("expect goalsLeft == 2");
}

TEST_F(MechanicsTest, ABirdCurvesRoundAPlanetOnWhichHousesStand)
{
    Play("FarSide");
    m_driver.Wait(5.0);
    // Five quiet seconds without a lost goal or a point show that the houses stand by themselves,
    // before the shot can disturb them.
    m_driver.Run("expect goalsLeft == 2\nexpect score == 0");
    const Ref<Bird> bird = Shoot(20.0f, 0.9f);
    // The bird is shot to the right, so a negative x velocity means that it has been bent round.
    // Its position is read at that moment, to show how far out it turned.
    m_driver.WaitUntil("the bird to turn back", [&] { return bird->GetVelocity().x < 0.0f; });
    EXPECT_GT(bird->GetPosition().x, 58.0f);
}

TEST_F(MechanicsTest, ABirdThatIsLaunchedInsideAFieldIsPulled)
{
    Play("FarSide");
    // The field is moved to the launch before the shot, so the bird starts inside it and never
    // crosses its edge from outside. A level shot has no downward speed of its own.
    Block("BLOCK_SENSOR_GRAVITATION_1")->GetTransform()->SetPosition(Vec2(0.0f, -10.0f));
    m_driver.Frames(3);
    const Ref<Bird> bird = Shoot(0.0f, 1.0f);
    m_driver.Wait(0.2);
    EXPECT_LT(bird->GetVelocity().y, -5.0f);
}

TEST_F(MechanicsTest, ABoxFieldPullsAlongItsOwnDownAndHarderNearItsBase)
{
    Play("ThinAir");
    const Ref<Transform> field = GameObject::Create("Strip")->GetTransform();
    // Turned by 90 degrees, the field's own down points along +x. With a height of 20 its base
    // lies at x = 10 and its top at x = -10, which is where the two probes go.
    field->SetPositionAndAngle(Vec2(0.0f, 500.0f), 90.0f);
    const auto pullAt = [&](float x) {
        const Ref<GameObject> probe = GameObject::Create("Probe");
        probe->GetTransform()->SetPosition(Vec2(x, 500.0f));
        const Ref<Rigidbody2D> body = probe->AddComponent<Rigidbody2D>();
        GravityField::ApplyGravity(*field, {.Width = 10.0f, .Height = 20.0f}, *body, 100.0f, 200.0f, 4.0f, nullptr);
        // The pull is applied once, and the frames let physics turn it into a velocity. Strengths
        // of 100 and 200 should therefore give speeds in the ratio of 2.
        m_driver.Frames(3);
        return body->LinearVelocity();
    };
    const Vec2 atBase = pullAt(10.0f);
    const Vec2 atTop = pullAt(-10.0f);
    EXPECT_GT(atTop.x, 0.0f);
    EXPECT_NEAR(atBase.x / atTop.x, 2.0f, 0.01f);
    EXPECT_NEAR(atBase.y, 0.0f, 0.001f);
}

TEST_F(MechanicsTest, APigFreezesWithoutItsBubbleAndThawsInAField)
{
    Play("ThinAir");
    const Ref<BlockObject> pig = Block("MediumPiglette_1");
    m_driver.Wait(3.0);
    EXPECT_FALSE(pig->IsFrozen());
    // Emptying their strength breaks the bubbles without a blow that could hurt the pig as well.
    Block("PigBubble_1")->SetStrength(0.0f);
    Block("PigBubble_2")->SetStrength(0.0f);
    m_driver.Wait(1.0);
    EXPECT_TRUE(pig->IsFrozen());

    const WorldBlock rescue{.definition = "BLOCK_SENSOR_GRAVITATION", .x = 40.0f, .y = -9.0f, .radius = 2.0f};
    BlockFactory::Instance()->GenerateBlock(rescue);
    m_driver.Wait(2.0);
    EXPECT_FALSE(pig->IsFrozen());
    // Thawing does not undo the harm: about half of the health is gone, yet the pig still counts
    // among the goals.
    EXPECT_NEAR(pig->HealthPercentage(), 55, 10);
    m_driver.Run("expect goalsLeft == 2");
}

TEST_F(MechanicsTest, ABrokenCoreCollapsesItsFieldAndLeavesThePigsInTheCold)
{
    Play("CrystalHeart");
    m_driver.Wait(3.0);
    m_driver.Run("expect goalsLeft == 3");
    // Fetched while the field is still active, because the test goes on to ask it about its
    // collapse and its switched-off object.
    const Ref<GravityField> field = GameObject::FindObjectOfType<GravityField>();
    Block("CrystalCore_1")->SetStrength(0.0f);
    m_driver.Wait(0.5);
    EXPECT_TRUE(field->Collapsing());
    m_driver.Wait(3.0);
    EXPECT_FALSE(field->GetGameObject()->ActiveSelf());
    m_driver.Run("expect goalsLeft == 0");
}

TEST_F(MechanicsTest, PortalsCarryBirdsAndBlocks)
{
    Play("FairyRings");
    const Ref<Bird> bird = Shoot(15.0f, 1.0f);
    m_driver.WaitUntil("the bird to come through", [&] { return bird->GetPosition().x > 45.0f; });
    EXPECT_GT(bird->GetPosition().y, 20.0f);
    EXPECT_LT(bird->GetVelocity().y, -20.0f);

    const Ref<BlockObject> plank = Block("IcePlank4_1");
    plank->Body()->SetPosition({26.0f, 12.0f});
    // At 30 units a second the plank covers about 6 units in 0.2 seconds, from 26 to 32. Only a
    // portal can bring it near 56.
    plank->Body()->SetLinearVelocity({30.0f, 0.0f});
    m_driver.Wait(0.2);
    EXPECT_NEAR(plank->Position().x, 56.0f, 3.0f);
    EXPECT_EQ(plank->Body()->GravityScale(), 1.0f);
}

} // namespace

} // namespace tarnwick
