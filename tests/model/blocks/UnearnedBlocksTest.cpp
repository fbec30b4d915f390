#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "model/play/LevelTest.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick {
namespace {

using UnearnedBlocksTest = LevelTest;

// A crate dropped on another scores as any blow does, unless the level's own attack set it moving: then the blow earns
// nothing, the crate it strikes carries the mark on, and rest ends it.
TEST_F(UnearnedBlocksTest, WhatTheLevelsOwnAttackSetsMovingEarnsNothingUntilItRests)
{
    for (const bool unearned : {false, true}) {
        Start(R"({"world": {"Crate": {"definition": "WoodSquare2", "name": "Crate", "x": 80, "y": -1},
            "Target": {"definition": "WoodSquare2", "name": "Target", "x": 60, "y": -1}}})");
        const Ref<BlockObject> target = Model().LevelManager().FindBlock("Target");
        const Ref<BlockObject> crate = Model().LevelManager().FindBlock("Crate");
        crate->Body()->SetPosition(target->Position() + Vec2(0.0f, 8.0f));
        crate->SetUnearned(unearned);
        Play("wait 1");
        EXPECT_LT(target->Strength(), target->MaxStrength()) << unearned;
        if (unearned) {
            EXPECT_EQ(Model().CurrentScore(), 0);
            EXPECT_TRUE(target->IsUnearned());
            Play("wait 10");
            EXPECT_FALSE(target->IsUnearned());
            EXPECT_FALSE(crate->IsUnearned());
        } else {
            EXPECT_GT(Model().CurrentScore(), 0);
        }
        Reset();
    }
}

} // namespace
} // namespace tarnwick
