/*
 * Checks the order and lookup of a collection of blocks, which keeps blocks of equal name side by
 * side and lists the level goals separately.
 */
#include "model/tooling/BlockObjectCollection.h"

#include "model/blocks/BlockObject.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using BlockObjectCollectionTest = EngineTest;

TEST_F(BlockObjectCollectionTest, KeepsBlocksOfOneNameTogether)
{
    const Ref<BlockObject> first = Make<BlockObject>("Twin");
    const Ref<BlockObject> pig = Make<BlockObject>("Pig");
    const Ref<BlockObject> second = Make<BlockObject>("Twin");
    // Marked as a goal before it is added, so the collection can sort it among the pigs on entry.
    pig->SetIsLevelGoal(true);

    BlockObjectCollection collection;
    for (const Ref<BlockObject>& block : {first, pig, second}) {
        collection.Add(block);
    }
    // The second twin was added last but comes before the pig, next to its namesake.
    EXPECT_TRUE(collection.Blocks() == std::vector({first, second, pig}));
    EXPECT_TRUE(collection.Pigs() == std::vector({pig}));

    collection.Remove(first);
    collection.Remove(pig);
    EXPECT_TRUE(collection.Find("Twin") == second);
    EXPECT_TRUE(collection.Blocks() == std::vector({second}));
    EXPECT_TRUE(collection.Pigs().empty());
}

} // namespace
} // namespace tarnwick
