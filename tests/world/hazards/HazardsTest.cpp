#include "abilities/AbilityTools.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "world/hazards/Lava.h"
#include "world/hazards/Propulsion.h"
#include "world/machines/CleanUp.h"

namespace tarnwick {

namespace {

/// Hazards are spawned high above a level, where nothing else is near.
constexpr Vec2 Sky{30.0f, 40.0f};

class HazardsTest : public testing::Test {
protected:
    HazardsTest() { m_driver.Run("level Levels/Abilities/FuseLine\nwait ready\nwait 1"); }

    Ref<BlockObject> Spawn(std::string_view id, Vec2 offset = {}, float degrees = 0.0f)
    {
        const Ref<BlockObject> block = AbilityTools::SpawnBlock(*LevelPlay::Model(), id, Sky + offset);
        block->Body()->SetRotation(degrees);
        block->Body()->SetGravityScale(0.0f);
        return block;
    }

    Driver m_driver;
};

TEST_F(HazardsTest, AKnockLightsTheFuseThenItThrustsAlongItsOwnAxisBurnsOutAndBursts)
{
    const Ref<BlockObject> rocket = Spawn("Rocket", {}, 90.0f);
    Destroy(rocket->GetComponent<DestroyOutOfBounds>());
    const Ref<Propulsion> propulsion = rocket->GetComponent<Propulsion>();
    m_driver.Wait(0.2);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Idle);
    rocket->SetStrength(250.0f);
    m_driver.Wait(0.4);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Delay);
    EXPECT_LT(Length(rocket->Body()->LinearVelocity()), 0.1f);
    m_driver.Wait(0.4);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Active);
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
    rocket->SetIsAlive(false);
    m_driver.Wait(1.0);
    EXPECT_EQ(propulsion->CurrentStage(), Propulsion::Stage::Delay);
}

TEST_F(HazardsTest, AForcedStopNeverBurstsAndItsLookStaysSpentWhateverTheDamage)
{
    const Ref<BlockObject> rocket = Spawn("Rocket");
    const Ref<Propulsion> propulsion = rocket->GetComponent<Propulsion>();
    rocket->SetStrength(250.0f);
    m_driver.Wait(0.8);
    propulsion->StopPropulsion(true);
    m_driver.Wait(1.0);
    ASSERT_TRUE(rocket);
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
    collision.collider = object->GetComponentInChildren<Collider2D>();
    collision.contacts.push_back({object->GetTransform()->Position2D(), Vec2(0.0f, 1.0f)});
    return collision;
}

TEST_F(HazardsTest, LavaIgnoresTouchesForItsFirstSecondsThenSwallowsBlocksOnce)
{
    const Ref<Lava> lava = Spawn("Lava")->GetComponent<Lava>();
    const Ref<BlockObject> early = Spawn("WoodSquare2", {-6.0f, 3.0f});
    m_driver.Frames(1);
    lava->OnCollisionEnter2D(Touch(early->GetGameObject()));
    EXPECT_TRUE(lava->IgnoresTouches());
    EXPECT_EQ(lava->SinkingBlocks(), 0u);

    m_driver.Wait(3.1);
    const Ref<BlockObject> crate = Spawn("WoodSquare2", {0.0f, 2.0f});
    const Vec2 start = crate->Position();
    lava->OnCollisionEnter2D(Touch(crate->GetGameObject()));
    lava->OnCollisionEnter2D(Touch(crate->GetGameObject()));
    EXPECT_EQ(lava->SinkingBlocks(), 1u);
    m_driver.Wait(0.6);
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
    m_driver.Wait(0.5);
    lava->OnCollisionEnter2D(Touch(birds[1]->GetGameObject()));
    EXPECT_EQ(lava->SinkingBirds(), 2u);
    EXPECT_FALSE(birds[0]->GetCollider2D()->Enabled());
    m_driver.Wait(1.0);
    EXPECT_EQ(lava->SinkingBirds(), 1u);
    m_driver.Wait(0.5);
    EXPECT_EQ(lava->SinkingBirds(), 0u);
    for (const Ref<Bird>& bird : birds) {
        EXPECT_FALSE(bird && bird->IsActiveAndEnabled());
    }
}

} // namespace

} // namespace tarnwick
