/*
 * Feeds a table of portal angles and velocities to Portal::CalculateTeleportedVelocity and
 * compares the velocity that comes out of the exit.
 */
#include "abilities/portals/Portal.h"
#include "support/EngineTest.h"

namespace tarnwick {

namespace {

using PortalTest = EngineTest;

TEST_F(PortalTest, MapsVelocitiesOutOfTheExitsFront)
{
    struct Case {
        float entryAngle;
        float exitAngle;
        Vec2 velocity;
        bool isBird;
        Vec2 expected;
    };
    // With both portals at 0 the sideways speed is reversed; with the exit at 180 the velocity
    // passes straight on. A block slower than 20 is raised to it: (3, 4) has length 5 and is
    // scaled by 4 to (12, 16), and a block at rest is pushed straight out of the front.
    const std::vector<Case> cases{
        {0.0f, 0.0f, {30.0f, 5.0f}, true, {-30.0f, 5.0f}},
        {0.0f, 180.0f, {30.0f, 5.0f}, true, {30.0f, 5.0f}},
        {0.0f, 90.0f, {30.0f, 0.0f}, true, {0.0f, -30.0f}},
        {0.0f, 180.0f, {3.0f, 4.0f}, false, {12.0f, 16.0f}},
        {0.0f, 180.0f, {}, false, {20.0f, 0.0f}},
        // A block that falls in from above comes back no faster than the least exit speed; a bird keeps its own.
        {-90.0f, -90.0f, {0.0f, -50.0f}, false, {0.0f, 20.0f}},
        {-90.0f, -90.0f, {0.0f, -50.0f}, true, {0.0f, 50.0f}},
    };
    const Ref<Transform> entry = GameObject::Create("Entry")->GetTransform();
    const Ref<Transform> exit = GameObject::Create("Exit")->GetTransform();
    for (const Case& test : cases) {
        entry->SetAngle(test.entryAngle);
        exit->SetAngle(test.exitAngle);
        const Vec2 mapped = Portal::CalculateTeleportedVelocity(*entry, *exit, test.velocity, test.isBird, 20.0f);
        EXPECT_LT(Distance(mapped, test.expected), 0.001f) << "case " << &test - cases.data();
    }
}

} // namespace

} // namespace tarnwick
