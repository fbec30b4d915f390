#include "abilities/AbilityTest.h"
#include "abilities/dash/PinkFlash.h"
#include "abilities/dash/RoskEffects.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/aim/AimAidFirefly.h"

namespace tarnwick {
namespace {

class AimedAbilityTest : public AbilityTest {
protected:
    Ref<PinkFlash> Dash() const { return m_bird->GetComponent<PinkFlash>(); }
    static bool CanPause() { return LevelPlay::Model()->CanGamePause(); }
};

TEST_F(AimedAbilityTest, AHeldDashStopsTimeForEightSecondsThenSpeedsItUpAndReleasesItself)
{
    Start("RoskBird");
    // High enough not to land during the speed-up, which would cancel the aim.
    Fly({30.0f, 60.0f}, {10.0f, 20.0f});
    Play("draw 60 60 60 60\nwait 0.1");
    ASSERT_TRUE(Dash()->IsAiming());
    const Vec2 frozenAt = m_bird->GetPosition();
    Play("wait 7.8");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(CanPause());
    EXPECT_EQ(m_bird->GetPosition(), frozenAt);
    Play("wait 2.1");
    EXPECT_NEAR(Time::TimeScale(), 0.525f, 0.02f);
    Play("wait 2.2");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    EXPECT_TRUE(Dash()->IsActive());
    Play("lift\nwait 3\nexpect errors == 0");
}

TEST_F(AimedAbilityTest, AQuickTapDashesAtOnceAndAHeldOneShowsThePathWithItsGhosts)
{
    Start("RoskBird", {{"TerrainBare", {50.0f, 20.0f}}});
    Fly({30.0f, 20.0f}, {10.0f, 0.0f});
    Play("tap at 50 20\nwait 0.05");
    EXPECT_TRUE(Dash()->IsActive());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    Vec2 reported;
    EXPECT_TRUE(Dash()->OverrideLinearVelocity(reported));
    EXPECT_NEAR(reported.x, 75.0f, 0.01f);
    EXPECT_EQ(m_bird->CachedPrevStepVelocity(), reported);

    Start("RoskBird", {{"TerrainBare", {50.0f, 20.0f}}});
    Fly({30.0f, 20.0f}, {10.0f, 0.0f});
    Play("draw 50 20 50 20\nwait 0.5");
    const Ref<RoskEffects> effects = GameObject::FindObjectsOfType<RoskEffects>().at(0);
    // From the bird to the stone, back off it, and 400 units on.
    ASSERT_EQ(effects->PathPoints().size(), 3u);
    EXPECT_NEAR(effects->PathPoints()[1].x, 47.0f, 0.1f);
    EXPECT_GT(effects->ShownDots(), 5);
    Play("lift\nwait 0.05");
    EXPECT_EQ(effects->ShownDots(), 0);
}

TEST_F(AimedAbilityTest, TwoDashesKickTheFirstBlockAndEndInTheSecond)
{
    Start("RoskBird",
        {{"WoodSquare2", {50.0f, 21.0f}}, {"TerrainBare", {50.0f, 18.0f}}, {"WoodSquare2", {10.0f, 21.0f}},
            {"TerrainBare", {10.0f, 18.0f}}});
    Fly({30.0f, 21.0f}, {});
    const Ref<BlockObject> first = Block(0);
    Play("tap at 50 21\nwait 0.3");
    // 18 units at 75 a second, then the hold of 0.35 s.
    EXPECT_EQ(Dash()->CurrentState(), PinkFlash::State::Hold);
    EXPECT_EQ(Dash()->DashCount(), 1);
    EXPECT_LT(first->Strength(), first->MaxStrength());
    EXPECT_GT(first->Body()->LinearVelocity().x, 1.0f);
    EXPECT_EQ(Dash()->GetDashSpeed(), 100.0f);
    Play("wait 0.9");
    EXPECT_FALSE(Dash()->IsActive());
    EXPECT_EQ(Dash()->DashCount(), 2);
}

TEST_F(AimedAbilityTest, FacingBounceBlocksEndThePredictionInsteadOfHangingTheAim)
{
    Start("RoskBird", {{"TerrainBare", {40.0f, 20.0f}}, {"TerrainBare", {60.0f, 20.0f}}});
    Block(0)->GetGameObject()->SetName("BOUNCY_CLOTH_left");
    Block(1)->GetGameObject()->SetName("BOUNCY_CLOTH_right");
    Fly({50.0f, 20.0f}, {});
    Dash()->SimulateRoskDash({50.0f, 20.0f}, {1.0f, 0.0f}, -1);
    ASSERT_EQ(Dash()->Collisions().size(), static_cast<std::size_t>(PinkFlash::MaxPredictedContacts));
    EXPECT_TRUE(std::ranges::all_of(Dash()->Collisions(), &PinkFlash::RoskDashCollision::PreventDecreasingDash));
    EXPECT_FALSE(Dash()->Collisions().back().IsStatic);
    // The start and the first four contacts; the path ends there.
    EXPECT_EQ(Dash()->DashingPath().size(), 5u);
}

TEST_F(AimedAbilityTest, AFireChargeBurstsAtEveryContactOfTheDash)
{
    Start("RoskBird",
        {{"LightBeamRed", {30.0f, 20.0f}}, {"TerrainBare", {50.0f, 20.0f}}, {"WoodSquare2", {50.0f, 23.0f}}});
    Fly({28.0f, 20.0f}, {10.0f, 0.0f});
    Play("wait 0.2");
    ASSERT_TRUE(Dash()->HasActiveBeamCharge());
    const Ref<BlockObject> bystander = Block(2);
    Play("tap at 50 20\nwait 0.5");
    EXPECT_EQ(Dash()->DashChargedElement(), BeamChargeElement::Fire);
    EXPECT_TRUE(!bystander || bystander->Strength() < bystander->MaxStrength());
}

TEST_F(AimedAbilityTest, AFireflyLightsWhileTheFrozenAimPassesThroughIt)
{
    Start("RoskBird", {{"AimAidFirefly", {45.0f, 20.0f}}, {"AimAidFirefly", {45.0f, 30.0f}}});
    Fly({30.0f, 20.0f}, {});
    Play("draw 60 20 60 20\nwait 0.8");
    const auto lit = [](int index) { return Block(index)->GetComponent<AimAidFirefly>()->IsLit(); };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    Play("lift\nwait 0.1");
    EXPECT_FALSE(lit(0));
}

TEST_F(AimedAbilityTest, ABirdRemovedWhileAimingGivesBackTimeAndPausing)
{
    Start("RoskBird");
    Fly({30.0f, 25.0f}, {});
    Play("draw 60 25 60 25\nwait 0.2");
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    m_bird->OnDelete(false);
    Play("wait 0.1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CanPause());
    EXPECT_FALSE(Dash()->SpecialtyAvailable());
    Play("lift\nwait 0.2\nexpect errors == 0");
}

} // namespace
} // namespace tarnwick
