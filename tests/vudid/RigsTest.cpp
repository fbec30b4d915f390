/*
 * Checks how slingshot bones bend, when the fork shivers, how a bird's sash hangs and how bird ids
 * are looked up. The bone is tested on its own, while the fork and the sash are spawned from JSON
 * that names their transforms. Only the sash needs simulated time.
 */
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/BoneLimit.h"
#include "vudid/slingshot/SlingshotAnimator.h"

namespace tarnwick {
namespace {

using RigsTest = EngineTest;

TEST_F(RigsTest, BoneBendsAfterItsDeadZoneAndWithinItsLimit)
{
    BoneLimit limb;
    limb.bone = GameObject::Create("Limb")->GetTransform();
    limb.maxAngle = -30.0f;
    limb.RecordRest({0.0f, 10.0f});

    // The rest aim is 90 degrees, so an aim of 110 asks for 20. A pull of 6.25 gives (6.25 - 2.5)
    // / (10 - 2.5) = 0.5 of that, hence 10. The last two rows ask for 80 and -70 and stop at 30
    // either way, although maxAngle is negative.
    const struct {
        float pull;
        float aimDegrees;
        float bend;
    } cases[] = {{2.5f, 110, 0}, {6.25f, 110, 10}, {10, 110, 20}, {15, 170, 30}, {10, 20, -30}};
    for (const auto& [pull, aimDegrees, bend] : cases) {
        limb.BendTowards(Direction(aimDegrees) * 10.0f, BoneLimit::BendShare(pull, 2.5f, 10.0f));
        EXPECT_NEAR(limb.bone->LocalAngle(), bend, 0.01f) << pull << " towards " << aimDegrees;
    }
}

TEST_F(RigsTest, ForkShiversOnlyAtFullPullAndRefusesIncompleteSettings)
{
    const auto animator = Spawn(R"({"components": {"SlingshotAnimator": {"_anchor": ".", "_bones": [{"bone": "."}]}}})")
                              ->GetComponent<SlingshotAnimator>();
    EXPECT_EQ(animator->GetMaxPullJitterT(9.9f), 0.0f);
    EXPECT_NEAR(animator->GetMaxPullJitterT(9.975f), 0.0625f, 0.001f);
    EXPECT_EQ(animator->GetMaxPullJitterT(12.0f), 1.0f);

    const Log::Capture log;
    // The second entry, index 1, names no bone, and that alone disables the whole component.
    const auto broken
        = Spawn(R"({"components": {"SlingshotAnimator": {"_anchor": ".", "_bones": [{"bone": "."}, {}]}}})");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Bone entry 1 is missing a Transform."));
    EXPECT_FALSE(broken->GetComponent<SlingshotAnimator>()->Enabled());
}

TEST_F(RigsTest, SashFallsToHangAtItsLength)
{
    const Ref<Transform> bird = Spawn(R"({
        "components": {"RoskSash": {"m_sashObject": "Sash", "m_bones": ["Knot", "Middle", "End"]}},
        "children": {"Sash": {"children": {"Knot": {}, "Middle": {"position": [-1, 0]}, "End": {"position": [-2, 0]}}}}
    })")
                                    ->GetTransform();
    RunFor(3.0);
    const Ref<Transform> end = bird->Find("Sash/End");
    // The bones start one unit apart, so keeping their spacing puts the end two units below the
    // knot.
    EXPECT_LT(Distance(end->Position2D(), {0.0f, -2.0f}), 0.05f);
    EXPECT_NEAR(DeltaAngle(end->Angle(), -90.0f), 0.0f, 1.0f);
}

TEST_F(RigsTest, BirdIdsAreMatchedExactly)
{
    BirdType type = BirdType::Undefined;
    EXPECT_TRUE(Bird::ResolveBirdType("ZephrokBigSardine", type));
    const Log::Capture log;
    // A failed lookup leaves the earlier result in type.
    EXPECT_FALSE(Bird::ResolveBirdType("varnBird", type));
    EXPECT_EQ(type, BirdType::ZephrokSardine);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "does not contain key: varnBird"));
}

} // namespace
} // namespace tarnwick
