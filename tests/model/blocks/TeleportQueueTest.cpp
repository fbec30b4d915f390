/*
 * Checks which colliders a portal carries to its partner. The boxes lie well away from the portal,
 * so the tests feed its queue by hand: they set a previous velocity, record an entry and run one
 * physics step, then let the game play on. Where a box ends up shows whether it was taken, as the
 * exit portal stands near x = 70.
 */
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "model/play/LevelTest.h"
#include "platform/physics/Collider2D.h"

namespace tarnwick {
namespace {

using TeleportQueueTest = LevelTest;

TEST_F(TeleportQueueTest, WhatLeavesAPortalInTimeStaysEvenIfSomethingElseInItHasVanished)
{
    Start(R"({"world": {
        "Portal": {"definition": "PortalViolet", "name": "Portal", "x": 20, "y": -20},
        "Exit": {"definition": "PortalViolet", "name": "Exit", "x": 70, "y": -30},
        "Box": {"definition": "WoodSquare2", "name": "Box", "x": 30, "y": -1}}})");
    const Ref<BlockObject> portal = Model().LevelManager().FindBlock("Portal");
    const Ref<BlockObject> box = Model().LevelManager().FindBlock("Box");
    // Recording the entry does not move the box at once, which leaves time for an exit to cancel
    // it. The previous velocity has to be set before that, as it gives the direction of entry.
    const auto enterFromBehind = [&] {
        box->SetPreviousVelocity({-1.0f, 0.0f});
        portal->Teleports().RecordEnter(box->BlockCollider());
        portal->Teleports().OnPhysicsStep(*portal, GameModelBase::FixedPhysStep, Model());
    };

    enterFromBehind();
    // The empty collider stands for one that has vanished. Handling it must not stop the box's own
    // exit, recorded next, from being matched.
    portal->Teleports().RecordExit({});
    portal->Teleports().RecordExit(box->BlockCollider());
    Play("wait 1");
    EXPECT_NEAR(box->Position().x, 30.0f, 0.1f);

    enterFromBehind();
    Play("wait 1");
    EXPECT_GT(box->Position().x, 60.0f);
}

// A field, beam or sensor that overlaps a portal stays with its owner; only what flies in is carried off.
TEST_F(TeleportQueueTest, APortalTakesNoTriggerCollider)
{
    Start(R"({"world": {
        "Portal": {"definition": "PortalViolet", "name": "Portal", "x": 20, "y": -20},
        "Exit": {"definition": "PortalViolet", "name": "Exit", "x": 70, "y": -30},
        "Sensor": {"definition": "WoodSquare2", "name": "Sensor", "x": 30, "y": -1},
        "Box": {"definition": "WoodSquare2", "name": "Box", "x": 35, "y": -1}}})");
    const Ref<BlockObject> portal = Model().LevelManager().FindBlock("Portal");
    const Ref<BlockObject> sensor = Model().LevelManager().FindBlock("Sensor");
    const Ref<BlockObject> box = Model().LevelManager().FindBlock("Box");
    // Both blocks then go through identical calls with the same velocity, so the trigger flag is
    // what keeps the sensor at x = 30.
    sensor->BlockCollider()->SetIsTrigger(true);
    for (const Ref<BlockObject>& block : {sensor, box}) {
        block->SetPreviousVelocity({1.0f, 0.0f});
        portal->Teleports().RecordEnter(block->BlockCollider());
    }
    portal->Teleports().OnPhysicsStep(*portal, GameModelBase::FixedPhysStep, Model());
    Play("wait 0.5");
    EXPECT_NEAR(sensor->Position().x, 30.0f, 0.1f);
    EXPECT_GT(box->Position().x, 60.0f);
}

} // namespace
} // namespace tarnwick
