/*
 * Checks which sprite a block shows, first while an animation drives it and then while damage, a
 * smile and freezing do. The fixture spawns a block from a JSON template, runs BlockSetup over it
 * and lets frames pass, and the tests read the sprite's name back from the renderer.
 */
#include "model/blocks/BlockAnimator.h"
#include "model/characters/CharacterAnimator.h"
#include "model/factory/BlockSetup.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BlockWorldTest.h"

namespace tarnwick {

class BlockLooksTest : public BlockWorldTest {
protected:
    /// A block that is first shown as an apple.
    void MakeBlock(std::string_view definitionFields)
    {
        // Doubled braces are literal ones to fmt. The single {} takes the caller's text, which
        // lands inside BlockDefinition after MaterialData, so it must be a list of members without
        // braces round it.
        const Ref<GameObject> object = Spawn(fmt::format(R"({{
            "components": {{"BlockDefinition": {{"MaterialData": {{"strength": 100}}, {}}}}},
            "children": {{"View": {{"components": {{"SpriteRenderer": {{"sprite": "blocks/Apple"}}}}}}}}}})",
            definitionFields));
        BlockSetup setup(*object, "Test");
        setup.ApplyLevelEntry({}, {});
        m_block = setup.Block();
        Frames();
    }

    std::string Shown() const { return m_block->GetSpriteRenderer()->GetSprite()->Name(); }

    Ref<BlockObject> m_block;
};

TEST_F(BlockLooksTest, AnAnimationThatDoesNotLoopEndsInTheDefaultSprite)
{
    MakeBlock(
        R"("animations": [{"key": "ripen", "frameTime": 0.2, "sprites": ["blocks/Pebble", "blocks/CakeCream"]}])");
    EXPECT_FALSE(m_block->GetAnimator()->HasAnimation());

    int endings = 0;
    m_block->GetAnimator()->SetAnimation("ripen", [&] { ++endings; });
    EXPECT_EQ(Shown(), "Pebble");
    // At 0.2 seconds a frame, 0.3 seconds falls in the second sprite, and a further second is well
    // past the end at 0.4.
    RunFor(0.3);
    EXPECT_EQ(Shown(), "CakeCream");
    RunFor(1.0);
    EXPECT_EQ(Shown(), "Apple");
    EXPECT_EQ(endings, 1);
}

TEST_F(BlockLooksTest, ASimpleCharacterKeepsItsMoodThroughDamageUnlessItIsFrozen)
{
    MakeBlock(R"("BlockData": {"blockId": "PlainPiglette"}, "DamageSprites": [
        {"min": 51, "max": 100, "sprite": "blocks/Pumpkin_0", "smileSprite": "blocks/Pumpkin_1"},
        {"min": 0, "max": 50, "sprite": "blocks/Pumpkin_2", "smileSprite": "blocks/Pumpkin_3", "frozenSprite": "blocks/Pebble"}])");
    const Ref<CharacterAnimator> character = m_block->GetComponentInChildren<CharacterAnimator>();
    character->SetSmileState(true);
    RunFor(5.0);
    EXPECT_EQ(Shown(), "Pumpkin_1");
    EXPECT_FALSE(character->CanFreeze());

    // 100 - 60 leaves 40, which moves the block from the 51 to 100 entry to the 0 to 50 one.
    m_block->OnHit(60.0f);
    EXPECT_EQ(Shown(), "Pumpkin_3");
    m_block->SetAlteredState(AlteredState::Frozen);
    character->UpdateSprite();
    EXPECT_EQ(Shown(), "Pebble");
}

} // namespace tarnwick
