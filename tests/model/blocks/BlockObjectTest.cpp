/*
 * Checks how single blocks take damage, defend themselves, run their behaviours and are destroyed.
 * The tests place entries by name, build the level, then advance it in fixed steps and look the
 * blocks up again by name. Step also returns what those steps earned, which the settling and
 * destruction tests rely on. Scribe makes the order of behaviour calls visible as a string.
 */
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BlockWorldTest.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

namespace {

using BlockObjectTest = BlockWorldTest;

/// Writes its letter at every step, and leaves its block after the first when told to.
class Scribe final : public BlockBehaviour {
public:
    void OnPhysicsStep(float, GameModelTarnwick&) override
    {
        *page += letter;
        // The letter is written before the behaviour removes itself, so a leaving scribe still
        // shows in its last step.
        if (leaves) {
            GetComponent<BlockObject>()->DestroyBehaviour(this);
        }
    }

    std::string* page = nullptr;
    char letter = ' ';
    bool leaves = false;
};

} // namespace

TEST_F(BlockObjectTest, ArmourGoesFirstThenTheWoodCracksInStages)
{
    Place("plank", "ArmoredPlank4", {0, 0.5f}).overrides.emplace().strength = 100.0f;
    ASSERT_TRUE(Build());
    const Ref<BlockObject> plank = Block("plank");
    std::vector<float> heard;
    plank->OnDamage.Add(plank, [&](float damage) { heard.push_back(damage); });

    plank->OnHit(-5.0f);
    EXPECT_EQ(heard, std::vector{0.0f});
    EXPECT_GT(plank->HealthPercentage(), 100);

    // The blow uses up the armour first and the remaining 20 comes off the wood: 100 - 20 = 80.
    plank->OnHit(plank->Armor() + 20.0f);
    EXPECT_EQ(plank->Armor(), 0.0f);
    EXPECT_EQ(plank->Strength(), 80.0f);
    EXPECT_FALSE(plank->JsonDef()->OverlayComponent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(plank->GetSpriteRenderer()->GetSprite()->Name(), "WoodPlank4_1");
    plank->OnHit(90.0f);
    EXPECT_EQ(plank->GetSpriteRenderer()->GetSprite()->Name(), "WoodPlank4_3");
}

TEST_F(BlockObjectTest, OverlappingTemporaryDefencesEndInTheRealOne)
{
    Place("box", "WoodSquare2", {0, 1});
    ASSERT_TRUE(Build());
    const float real = Block("box")->Defence();
    Block("box")->SetTemporaryDefence(500.0f, 0.2f);
    // A 0.2 second defence outlasts 11 steps but not 13. The first one's time therefore runs out
    // during the second's 11 steps, and must neither end the 900 early nor leave 500 behind as the
    // real value.
    Step(5);
    Block("box")->SetTemporaryDefence(900.0f, 0.2f);
    Step(11);
    EXPECT_EQ(Block("box")->Defence(), 900.0f);
    Step(2);
    EXPECT_EQ(Block("box")->Defence(), real);
}

TEST_F(BlockObjectTest, ContactsDoNoDamageWhileSettlingOrOnceAResolverTookThem)
{
    Place("early", "IcePlank4", {-20, 0.5f});
    Place("earlyWeight", "MetalSquare4", {-20, 4});
    Place("guarded", "IcePlank4", {0, 0.5f});
    Place("weight", "MetalSquare4", {0, 15});
    ASSERT_TRUE(Build());
    std::string asked;
    // Resolvers are asked in the order they were added. One that returns false passes the contact
    // on, and b, returning true, ends the search before c and keeps the damage away.
    for (const char name : {'a', 'b', 'c'}) {
        Block("weight")->AddCollisionResolver(m_level.get(), [&asked, name](const Collision2D&) {
            asked += name;
            return name == 'b';
        });
    }
    EXPECT_EQ(Step(40, true), 0);
    Step(40);
    EXPECT_EQ(Block("early")->HealthPercentage(), 100);
    EXPECT_EQ(Block("guarded")->HealthPercentage(), 100);
    EXPECT_EQ(asked.substr(0, 2), "ab");
    EXPECT_EQ(asked.find('c'), std::string::npos);
}

TEST_F(BlockObjectTest, BehavioursStepInReverseAndMayRemoveThemselves)
{
    Place("box", "WoodSquare2", {0, 1});
    ASSERT_TRUE(Build());
    std::string page;
    // The first step writes CBA and the second CA. B's removal in the middle of the first step
    // must not make the loop pass over A.
    for (const char letter : {'A', 'B', 'C'}) {
        const Ref<Scribe> scribe = Block("box")->AddBehaviour<Scribe>(m_model);
        scribe->page = &page;
        scribe->letter = letter;
        scribe->leaves = letter == 'B';
    }
    Step(2);
    EXPECT_EQ(page, "CBACA");
}

TEST_F(BlockObjectTest, DestructionSpreadsToChildrenAfterTheirTimersAndNamesItsEvent)
{
    Place("parent", "WoodSquare2", {0, 1});
    Place("child", "WoodSquare2", {5, 1});
    ASSERT_TRUE(Build());
    const Ref<BlockObject> parent = Block("parent");
    parent->DestroyableChildren().push_back(Block("child"));
    Block("child")->SetDestroyJointDestroyTimer(0.5f);
    std::string heard;
    parent->EventTriggerAndNameMap()["onDestroy"] = "gateOpens";
    parent->SubscribeTo(parent, [&](const std::string& name) { heard += name; });

    parent->SetIsGolden(true);
    parent->SetStrength(0.0f);
    // 25 steps fall short of the child's 0.5 second timer and 35 go past it, so the two
    // destructions are earned apart. The golden parent brings 750 against the plain child's 500.
    EXPECT_EQ(Step(25), 750);
    EXPECT_EQ(heard, "gateOpens");
    EXPECT_EQ(Step(10), 500);
    EXPECT_EQ(m_level->GetCollectedBlockCount(), (std::vector{750, 500, 0}));
}

TEST_F(BlockObjectTest, GradualSelfDestructionTakesItsLifetimeInRealTime)
{
    Place("box", "WoodSquare2", {0, 1});
    ASSERT_TRUE(Build());
    // With game time stopped, only a real-time clock can wear the block down: 1.05 of 2 seconds
    // leaves about 47.5 percent, inside the tolerance round 50.
    Time::SetTimeScale(0.0f);
    Block("box")->StartGradualSelfDestroying(2.0f);
    RunFor(1.05);
    EXPECT_NEAR(Block("box")->HealthPercentage(), 50, 6);
}

} // namespace tarnwick
