/*
 * Runs a small level through the scripted Driver to check behaviour that needs the running game.
 * The constructor defines the level as a resource and waits until it is ready, and the tests then
 * reach its blocks through the current model's LevelManager. One test breaks a crate into pieces,
 * the other flings a bird past a pig.
 */
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/PigAnimator.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace tarnwick {

/// What needs the whole game round the blocks: two birds, a crate, and a pig at the far end.
class BlocksInPlayTest : public testing::Test {
protected:
    BlocksInPlayTest()
    {
        Resources::Define("Test/Yard", R"({
            "version": "1.3", "worldGravity": 20,
            "birdCameraData": {"ipad": {"px": 160, "py": -170, "sx": 1.4}},
            "castleCameraData": {"ipad": {"px": 900, "py": -170, "sx": 1.4}},
            "world": {
                "Bird1": {"definition": "VarnBird", "name": "Bird1", "startNumber": 1, "x": 0, "y": -1},
                "Bird2": {"definition": "VarnBird", "name": "Bird2", "startNumber": 2, "x": -3, "y": -1},
                "crate": {"definition": "AppleCrate", "name": "crate", "x": 20, "y": -1.5},
                "pig": {"definition": "MediumPiglette", "name": "pig", "x": 44, "y": -1}
            }})");
        m_driver.Run("level Test/Yard\nwait ready\nwait 1\n");
    }

    static LevelManager& Level() { return LevelPlay::Model()->LevelManager(); }

    Driver m_driver;
};

TEST_F(BlocksInPlayTest, PiecesAreSpreadEvenlyWhereAnglesRunOutAndAMissingOneIsSkipped)
{
    const Ref<BlockObject> crate = Level().FindBlock("crate");
    BlockData& data = crate->JsonDef()->Data();
    data.spawnAngles = {Pi};
    data.spawnAngleOffset = 0.0f;
    data.spawnDistance = 1.0f;
    crate->SetSpawnedObjects({"Apple", "Unicorn", "Apple", "Pebble"});
    // The spawn data is changed through a reference and must be set before the crate is destroyed,
    // because that is when the pieces appear. The centre is copied first for the same reason.
    const Vec2 centre = crate->Position();
    LevelPlay::Model()->DestroyBlock(crate);

    // The one listed angle, pi, gives (-1, 0). The other two pieces stand at 0 and pi/2, and the
    // quarter at (0, -1) stays empty.
    const std::vector<Vec2> expected{{-1, 0}, {1, 0}, {0, 1}};
    // New pieces are added at the end of the level's block list, in the order they were named.
    const auto pieces = std::span(Level().Blocks()).last(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(Distance(pieces[i]->Position() - centre, expected[i]), 0.01f) << i;
        EXPECT_GT(Dot(pieces[i]->Body()->LinearVelocity(), expected[i]), 0.0f) << i;
    }
}

TEST_F(BlocksInPlayTest, APigFearsAPassingBirdUntilItHasGone)
{
    const Ref<PigAnimator> pig = Level().FindBlock("pig")->GetComponentInChildren<PigAnimator>();
    m_driver.Run("sling 10 1\n");
    bool wasScared = false;
    // The fright passes quickly, so it is sampled every 0.1 seconds and remembered; one look after
    // the two seconds would miss it.
    for (int i = 0; i < 20; ++i) {
        m_driver.Run("wait 0.1\n");
        wasScared |= pig->IsScaredOf(ScareSource::Bird);
    }
    EXPECT_TRUE(wasScared);
    EXPECT_FALSE(pig->IsScared());
}

} // namespace tarnwick
