/*
 * Checks the factories that turn templates into blocks and effects, and the lookup that finds
 * those templates. Block tests build a level from entries and inspect the resulting physics
 * bodies. Effect tests request instances and let time run, since reuse and the stacking of score
 * texts depend on which ones are still showing. The bundle test switches brand and compares what
 * one name finds.
 */
#include "model/bundles/BundleManager.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/WorldText.h"
#include "support/BlockWorldTest.h"

namespace tarnwick {

using BlockFactoryTest = BlockWorldTest;
using EffectFactoryTest = BlockWorldTest;
using BundleManagerTest = EngineTest;

TEST_F(BlockFactoryTest, AnEntryOverridesItsTemplate)
{
    WorldBlock& entry = Place("box", "WoodSquare2", {3, 9});
    // An entry measures y downwards and turns the other way from the engine, so pi/2 becomes -90
    // degrees, read back as 270, and a forceY of 3 becomes -3.
    entry.angle = Pi / 2;
    entry.width = 4.0f;
    entry.height = 3.0f;
    entry.forceY = 3.0f;
    entry.z_order = 7;
    entry.overrides.emplace().density = 5.0f;
    ASSERT_TRUE(Build());

    const Ref<BlockObject> box = Block("box");
    EXPECT_EQ(box->Position(), Vec2(3, 9));
    EXPECT_NEAR(box->Rotation().z, 270.0f, 0.01f);
    // The mass comes from the overridden size and density: 4 * 3 * 5 = 60.
    EXPECT_NEAR(box->Body()->Mass(), 60.0f, 0.01f);
    EXPECT_EQ(box->ConstantForce(), Vec2(0, -3));
    EXPECT_EQ(box->GetSpriteRenderer()->SortingOrder(), 7);
}

TEST_F(BlockFactoryTest, ConcaveTerrainHoldsABallInItsHollow)
{
    // The hollow's lowest point is at 10 - 1 = 9 and its walls rise 4 over 6, so a ball of radius
    // 1 rests about 1.2 higher, at 10.2. A convex hull would close the hollow with a flat top at
    // 13.
    Place("bowl", "Terrain", {0, 10}).points = {{-6, -3}, {6, -3}, {6, 3}, {0, -1}, {-6, 3}};
    Place("ball", "WoodBall2", {-3, 14});
    ASSERT_TRUE(Build());
    Step(600);
    EXPECT_LT(Distance(Block("ball")->Position(), {0, 10.2f}), 0.3f);
}

TEST_F(BlockFactoryTest, AGoalThatIsTransformedKeepsTheLevelsBounds)
{
    Place("pig", "SmallPiglette", {0, 1});
    ASSERT_TRUE(Build());
    const Ref<BlockObject> grown = BlockFactory::Instance()->CreateTransformationBlock(Block("pig"), "LargePiglette");
    EXPECT_TRUE(grown->IsLevelGoal());
    EXPECT_TRUE(grown->IsWithinBounds());
}

TEST_F(EffectFactoryTest, InstancesAreReusedOnceTheyHavePlayedOut)
{
    const Ref<EffectFactory> factory = EffectFactory::Instance();
    for (const std::string name : {"WoodBreak", "PigPoof"}) {
        const Ref<GameObject> effect = LoadTemplate("Content/core/Effects/" + name);
        const Ref<GameObject> first = factory->GenerateParticleEffectNewInstance(effect, {1, 2});
        EXPECT_NE(factory->GenerateParticleEffectNewInstance(effect, {1, 2}), first) << name;
        RunFor(4.0);
        // By now both instances have played out, and the one made first is handed out again.
        // Recycling afterwards must switch it off although it has just been restarted.
        EXPECT_EQ(factory->GenerateParticleEffectNewInstance(effect, {3, 4}), first) << name;

        factory->RecycleAllEffects();
        EXPECT_FALSE(first->ActiveSelf()) << name;
    }
}

TEST_F(EffectFactoryTest, PointsShownAtOneSpotAtOnceDoNotCoverEachOther)
{
    const Ref<EffectFactory> factory = EffectFactory::Instance();
    const auto show = [&](Vec2 position) {
        return factory->GenerateScoreEffect(EffectTag::ShowPointsEffect, GradientType::Pig, position, 5000, 1)
            ->GetComponent<WorldText>();
    };
    // The first three crowd one spot and have to be moved apart; the fourth is 30 units away and
    // should rise undisturbed.
    const Ref<WorldText> first = show({10, 2});
    const Ref<WorldText> second = show({10.5f, 2.2f});
    const Ref<WorldText> third = show({10, 2});
    const Ref<WorldText> apart = show({40, 2});
    RunFor(0.3);

    EXPECT_FALSE(first->Bounds().Overlaps(second->Bounds()));
    EXPECT_FALSE(first->Bounds().Overlaps(third->Bounds()));
    EXPECT_FALSE(second->Bounds().Overlaps(third->Bounds()));
    EXPECT_GT(third->Bounds().y, second->Bounds().y);
    // Texts climb as they age, so heights can be compared only at the same age, here 0.3 seconds.
    // The later text is read at that age too.
    const float risen = first->GetTransform()->Position().y;
    EXPECT_FLOAT_EQ(apart->GetTransform()->Position().y, risen);

    // Once they have gone, a new one stands at its own spot again.
    RunFor(2.0);
    const Ref<WorldText> later = show({10, 2});
    RunFor(0.3);
    EXPECT_FLOAT_EQ(later->GetTransform()->Position().y, risen);
}

TEST_F(BundleManagerTest, ABrandOverridesTheCoreAndFallsBackToIt)
{
    Resources::Define("Content/Brands/dunes/Props/Ground", R"({"tag": "sand"})");
    const Ref<BundleManager> bundles = Make<BundleManager>();
    const auto find
        = [&](std::string_view name) { return bundles->GetAssetFromBundleWithCurrentBrandPriority(name, false); };

    // The lower-case name still finds Ground, so case does not matter.
    EXPECT_NE(find("ground")->Tag(), "sand");
    bundles->SetTheme("dunes");
    EXPECT_EQ(find("ground")->Tag(), "sand");
    EXPECT_TRUE(find("WoodPlank4"));
    EXPECT_FALSE(find("Nothing"));
    // Setting a theme does not depend on this answer: dunes is in use and yet not a valid theme.
    EXPECT_FALSE(bundles->IsValidTheme("dunes"));
}

} // namespace tarnwick
