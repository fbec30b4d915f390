/*
 * Checks the arithmetic behind hits on blocks: the points a hit earns, the force and damage of a
 * collision, the breaking of joints, and the lookup of factors by material. The score and factor
 * tests work on plain values, while the damage tests need an engine for their bodies, blocks and
 * joints.
 */
#include "model/blocks/DamageFactor.h"
#include "model/level/LevelDataJoint.h"
#include "model/rules/Damage.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "support/BlockWorldTest.h"

namespace tarnwick {

using DamageTest = EngineTest;

TEST(ScoreTest, TheHitsOnABlockAddUpToItsDamageScore)
{
    // The first three calls are one block's life: 100 falls to 70, then 40, and the last hit of
    // 100 counts only for the 40 left. 150 + 150 + 200 makes exactly the damage score of 500.
    EXPECT_EQ(Score::CalculateScore(100, 100, 30, 500), 150);
    EXPECT_EQ(Score::CalculateScore(70, 100, 30, 500), 150);
    EXPECT_EQ(Score::CalculateScore(40, 100, 100, 500), 200);
    EXPECT_EQ(Score::CalculateScore(-5, 100, 100, 500), 0);
    EXPECT_EQ(Score::CalculateScore(100, 100, 0.1f, 3), 0);
    const Log::Capture log;
    EXPECT_EQ(Score::CalculateScore(0, 0, 10, 500), 0) << "a block without strength must not score not-a-number";
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty()) << "nor is its damage an invalid score";
}

TEST_F(DamageTest, ForceIsTheDifferenceOfMomentaAndDefenceNeverHeals)
{
    const auto body = Make<Rigidbody2D>();
    body->SetMass(2.0f);
    // Only the sizes of the momenta count, not their directions: 2 * 1 and 2 * 3 differ by 4,
    // which gives a force of 0.4. Reversing at equal speed therefore gives 0 below.
    EXPECT_FLOAT_EQ(Damage::CalculateForce(*body, *body, {1, 0}, {0, 3}), 0.4f);
    EXPECT_EQ(Damage::CalculateForce(*body, *body, {3, 0}, {-3, 0}), 0.0f);

    const Damage::Hit hit
        = Damage::CalculateDamage(*body, *body, {3, 0}, {1, 0}, 1.0f, 2.0f, *Make<BlockObject>(), false);
    EXPECT_FLOAT_EQ(hit.force, 0.8f);
    EXPECT_EQ(hit.damage, 0.0f);
}

TEST_F(DamageTest, JointsGrowWhileSettlingAndBreakOnlyAboveTheirLimit)
{
    const auto block = Make<BlockObject>();
    block->GetGameObject()->AddComponent<Rigidbody2D>();
    // The infinite limit stands between two finite ones, so breaking has to remove joints on both
    // sides of one that stays.
    for (const float limit : {100.0f, Infinity, 100.0f}) {
        LevelDataJoint data;
        data.breakable = true;
        data.breakForce = limit;
        block->AddJointBreak(data, block->GetGameObject()->AddComponent<FixedJoint2D>());
    }
    // While settling, a force of 200 breaks nothing but raises the finite limits from 100 to just
    // above 200: 200.25 still holds and 201 breaks.
    Damage::BreakJoints(*block, 200.0f, true);
    Damage::BreakJoints(*block, 200.25f, false);
    EXPECT_EQ(block->JointBreaks().size(), 3u);

    Damage::BreakJoints(*block, 201.0f, false);
    // A frame passes first, so that components whose removal waits for the end of a frame are gone
    // too.
    Frames();
    ASSERT_EQ(block->JointBreaks().size(), 1u);
    EXPECT_EQ(block->GetComponents<Joint2D>(), std::vector{block->JointBreaks().front().joint});
}

TEST(DamageFactorTest, FallsBackToTheDefaultEntryAndThenToTheDefaultValue)
{
    const auto factor = FromJson<DamageFactor>(Json::Parse(R"({
        "damageMultiplier": {"entries": {"wood": 2, "default": 0.5}},
        "velocityMultiplier": {"entries": {"wood": 2}, "default": 3},
        "damageFactorLimits": {"entries": {"wood": 2}}})"));
    // The names are case sensitive, so "Wood" gets the default entry of 0.5. "ice" finds no entry
    // among the velocities and takes the outer default of 3; the limits have neither, which leaves
    // no value.
    EXPECT_EQ(factor.Multipliers.GetMaterialDamageMultiplier("wood"), 2.0f);
    EXPECT_EQ(factor.Multipliers.GetMaterialDamageMultiplier("Wood"), 0.5f);
    EXPECT_EQ(factor.Velocities.GetMaterialVelocityMultiplier("ice"), 3.0f);
    EXPECT_EQ(factor.Limits.GetMaterialDamageLimit("ice"), std::nullopt);
}

} // namespace tarnwick
