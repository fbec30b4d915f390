/*
 * Checks how costume sprites reach birds, runts and projectiles, and how the display loops step
 * through a bird's poses and a pig's faces. A costume is a list of keyed sprites; SkinUtil looks
 * up a key and puts its sprite on a renderer or block, and SkinsController applies a costume to a
 * runt's pose list. The loops are components that gather their sprites once frames run and then
 * change the picture at a fixed interval, so their tests let time pass before they look. Log
 * captures tell the silent outcomes from those that must warn or report an error.
 */
#include "abilities/AbilityTest.h"
#include "abilities/puff/Puffer.h"
#include "features/carnival/BirdSkinSpriteLoop.h"
#include "features/carnival/PigSkinSpriteLoop.h"
#include "features/carnival/SkinUIDataSO.h"
#include "features/carnival/SkinUtil.h"
#include "features/carnival/SkinsController.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BlockWorldTest.h"
#include "support/EngineTest.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {
namespace {

// Builds a costume that holds just the given entries; its ID, Test, turns up in the error text
// that the runt test expects.
Asset<SkinUIData> CostumeWith(std::vector<AdditionalSprite> sprites)
{
    SkinUIData costume;
    costume.skinID = "Test";
    costume.skinSprites.sprites = std::move(sprites);
    return std::make_shared<const SkinUIData>(std::move(costume));
}

class CostumeSpritesTest : public EngineTest {
protected:
    /// A projectile whose kind lists `kindStages` damage sprites and which holds `ownStages` of its own.
    Ref<BlockObject> Projectile(int kindStages, int ownStages)
    {
        // The damage sprites of the kind sit on BlockDefinition and the block's own on
        // BlockObject. Setting the two counts apart lets a test tell which list decides about the
        // costume.
        const Ref<GameObject> block = Spawn(R"({"components": {"BlockDefinition": {}},
            "children": {"View": {"components": {"SpriteRenderer": {"sprite": "birds/wren_idle"}}}}})");
        for (int stage = 0; stage < kindStages; ++stage) {
            block->GetComponent<BlockDefinition>()->AddDamageSprite({.sprite = m_own});
        }
        const Ref<BlockObject> object = block->AddComponent<BlockObject>();
        object->SetDamageSprites(std::vector<DamageSprite>(static_cast<std::size_t>(ownStages), {.sprite = m_own}));
        return object;
    }

    Asset<Sprite> m_own = LoadAsset<Sprite>("birds/wren_idle");
    Asset<Sprite> m_dressed = LoadAsset<Sprite>("birds/costume_wren_idle");
    // Members are initialised in the order of their declaration, so this must stay below
    // m_dressed; above it, the costume would be built from a sprite that is not yet loaded.
    Asset<SkinUIData> m_costume = CostumeWith({{"spriteProjectile", m_dressed}});
};

// In each case the renderer takes the costume's sprite; the counts decide about the damage stages.
// With one stage of the kind and one of its own, that stage is dressed too, so a later change of
// stage does not bring the plain sprite back. With three, the stages keep their own sprites and a
// warning says so.
TEST_F(CostumeSpritesTest, AProjectileKeepsItsCostumeThroughDamageWhenItsKindHasOneDamageSprite)
{
    struct Case {
        int kindStages;
        int ownStages;
        bool firstStageDressed;
        bool warned;
    };
    for (const Case& test : {Case{1, 1, true, false}, Case{1, 0, false, false}, Case{3, 3, false, true}}) {
        SCOPED_TRACE(fmt::format("{} of the kind, {} of its own", test.kindStages, test.ownStages));
        const Ref<BlockObject> block = Projectile(test.kindStages, test.ownStages);
        const Log::Capture log;
        SkinUtil::MaybeOverrideSprite(m_costume, *block, "spriteProjectile");
        EXPECT_EQ(block->GetSpriteRenderer()->GetSprite(), m_dressed);
        // The case without stages of its own has an empty list, on which front() would be
        // undefined behaviour.
        if (test.ownStages > 0) {
            EXPECT_EQ(block->DamageSprites().front().sprite == m_dressed, test.firstStageDressed);
        }
        EXPECT_EQ(log.Contains(Log::Level::Warning, "has multiple damage sprites"), test.warned);
    }
    // Without an entry of the key nothing changes.
    const Ref<BlockObject> plain = Projectile(1, 1);
    SkinUtil::MaybeOverrideSprite(m_costume, *plain, "spriteSnot1");
    EXPECT_EQ(plain->GetSpriteRenderer()->GetSprite(), m_own);

    // A block without a definition of its kind takes the costume's sprite without a word.
    const Ref<BlockObject> bare
        = Spawn(R"({"children": {"View": {"components": {"SpriteRenderer": {"sprite": "birds/wren_idle"}}}}})")
              ->AddComponent<BlockObject>();
    // The capture starts after the block is built, so only messages of the override itself count.
    const Log::Capture log;
    SkinUtil::MaybeOverrideSprite(m_costume, *bare, "spriteProjectile");
    EXPECT_EQ(bare->GetSpriteRenderer()->GetSprite(), m_dressed);
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty());
}

// GetSprite is for entries that must exist and throws both for an absent key and for a null
// costume. MaybeOverride is for optional ones: it returns whether it replaced the sprite, and a
// null costume gives false.
TEST_F(CostumeSpritesTest, AnEntryThatMustBeThereAndIsNotIsAnError)
{
    EXPECT_EQ(SkinUtil::GetSprite(m_costume, "spriteProjectile"), m_dressed);
    EXPECT_THROW(SkinUtil::GetSprite(m_costume, "spriteSnot1"), std::out_of_range);
    EXPECT_THROW(SkinUtil::GetSprite(Asset<SkinUIData>(), "spriteProjectile"), std::out_of_range);
    const Ref<SpriteRenderer> renderer = Make<SpriteRenderer>();
    EXPECT_TRUE(SkinUtil::MaybeOverride(m_costume->skinSprites.sprites, *renderer, "spriteProjectile"));
    EXPECT_EQ(renderer->GetSprite(), m_dressed);
    EXPECT_FALSE(SkinUtil::MaybeOverride(Asset<SkinUIData>(), *renderer, "spriteProjectile"));
}

using CostumePosesTest = AbilityTest;

// The owl's swollen pose is drawn at the owl's own size, its others at their own; each shows for a second and a half.
TEST_F(CostumePosesTest, ABirdShowsEachOfItsPosesInTurnAndItsSwollenOneAtItsOwnSize)
{
    Start("GlobeBird");
    const Ref<BirdSkinSpriteLoop> loop = m_bird->GetGameObject()->AddComponent<BirdSkinSpriteLoop>();
    Play("wait 0.05");
    const std::vector<BirdSprites>& poses = loop->Poses();
    const auto special = std::ranges::find(poses, BirdSprites::SpriteSpecial);
    // The position found here sets the waiting time below, so the test stops if the bird has no
    // such pose.
    ASSERT_NE(special, poses.end());
    EXPECT_EQ(poses.front(), BirdSprites::Sprite);
    const Ref<SpriteRenderer> renderer = m_bird->GetBirdAnimator()->GetSpriteRenderer();
    EXPECT_EQ(renderer->GetTransform()->LocalScale().x, 1.0f);

    // The wait ends 0.1 seconds after the swollen pose is due, well inside its turn. At position
    // 2, for example, it lasts 2 * 1.5 + 0.1 = 3.1 seconds.
    const auto index = special - poses.begin();
    Play(fmt::format("wait {}", BirdSkinSpriteLoop::SecondsPerPose * static_cast<float>(index) + 0.1f));
    const float puffed = m_bird->GetComponent<PufferBase>()->PuffedRadius();
    // The swollen sprite is shrunk by the ratio of the collider's radius to the puffed radius:
    // radii of 0.5 and 1.0 would give a scale of 0.5.
    EXPECT_NEAR(
        renderer->GetTransform()->LocalScale().x, m_bird->GetComponent<CircleCollider2D>()->Radius() / puffed, 1e-4f);
    // One more turn moves on to the next pose, where the scale must be back at 1 and not carry
    // over from the swollen one.
    Play(fmt::format("wait {}", BirdSkinSpriteLoop::SecondsPerPose));
    EXPECT_EQ(renderer->GetTransform()->LocalScale().x, 1.0f);
}

// A costumed Bristo's runts wear the costume's six poses of theirs; a runt with another pose leaves the costume off and
// says so as an error.
TEST_F(CostumePosesTest, ARuntWearsItsSixPosesOfTheCostumeAndLeavesItOffOverAnUnknownPose)
{
    Start("LyveshThePig");
    const Ref<BirdAnimator> animator = m_bird->GetBirdAnimator();
    const Asset<Sprite> dressed = LoadAsset<Sprite>("birds/costume_wren_idle");
    const Asset<Sprite> own = animator->GetSprite(BirdSprites::Sprite);
    const Asset<Sprite> flying = animator->GetSprite(BirdSprites::SpriteFlying);
    // The runt's Sprite pose is dressed from the key bristoSprite, not from sprite. The
    // spriteBlink entry does not matter to the first call, which logs no error; it shows later
    // that an entry in the costume does not make a pose acceptable on a runt.
    const Asset<SkinUIData> costume = CostumeWith({{"bristoSprite", dressed}, {"spriteBlink", dressed}});
    {
        const Log::Capture log;
        SkinsController::ApplyLyveshSkin(*m_bird, costume);
        EXPECT_EQ(animator->GetSprite(BirdSprites::Sprite), dressed);
        // A pose that the costume does not dress keeps the runt's own.
        EXPECT_EQ(animator->GetSprite(BirdSprites::SpriteFlying), flying);
        EXPECT_TRUE(log.Messages(Log::Level::Error).empty());
        EXPECT_TRUE(log.Messages(Log::Level::Warning).empty());
    }

    // The first call left the costume's sprite here, so it is put back; otherwise the check below
    // could not tell whether the second call had dressed the pose.
    animator->Sprites().front().value = own;
    animator->Sprites().push_back({BirdSprites::SpriteBlink, own});
    const Log::Capture log;
    SkinsController::ApplyLyveshSkin(*m_bird, costume);
    // The Sprite pose stands before the unknown one in the list and yet stays undressed, so a
    // costume is applied as a whole or not at all.
    EXPECT_EQ(animator->GetSprite(BirdSprites::Sprite), own);
    EXPECT_EQ(log.Messages(Log::Level::Error),
        std::vector<std::string>{"Unexpected Lyvesh sprite key spriteBlink (the runt leaves off the costume Test)"});
}

// A pose key that names no pose is left out of the loop, which goes on with the others.
TEST_F(CostumeSpritesTest, ABirdLoopLeavesOutAKeyThatNamesNoPose)
{
    const Ref<GameObject> bird = Spawn(R"({"components": {"BlockDefinition": {"AdditionalSprites": [
        {"key": "sprite", "sprite": "birds/wren_idle"}, {"key": "spriteNoSuchPose", "sprite": "birds/wren_idle"},
        {"key": "spriteFlying", "sprite": "birds/wren_fly"}]}}})");
    const Ref<BirdSkinSpriteLoop> loop = bird->AddComponent<BirdSkinSpriteLoop>();
    // The loop reads its keys during the frames that follow, not when the component is added, so a
    // capture made here still receives the warning.
    const Log::Capture log;
    Frames(2);
    EXPECT_EQ(loop->Poses(), (std::vector<BirdSprites>{BirdSprites::Sprite, BirdSprites::SpriteFlying}));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "spriteNoSuchPose"));
}

class PigFacesTest : public BlockWorldTest {};

// Faces lie in one flat list, three for each damage stage in the order plain, blink, smile: stage
// s starts at 3 * s, so stage 1 would hold positions 3 to 5. One interval after the start, the pig
// moves from position 0 to position 1.
TEST_F(PigFacesTest, APigShowsEachStagesFacesInTurn)
{
    Place("pig", "MediumPiglette", {0.0f, 1.0f});
    ASSERT_TRUE(Build());
    const Ref<BlockObject> pig = Block("pig");
    const Ref<PigSkinSpriteLoop> loop = pig->GetGameObject()->AddComponent<PigSkinSpriteLoop>();
    Frames(2);
    const std::vector<DamageSprite>& stages = pig->GetComponent<BlockDefinition>()->DamageSprites();
    ASSERT_FALSE(stages.empty());
    ASSERT_EQ(loop->Faces().size(), 3 * stages.size());
    EXPECT_EQ(loop->Faces()[0], stages[0].sprite);
    EXPECT_EQ(loop->Faces()[1], stages[0].blinkSprite);
    EXPECT_EQ(loop->Faces()[2], stages[0].smileSprite);
    EXPECT_EQ(pig->GetSpriteRenderer()->GetSprite(), stages[0].sprite);
    RunFor(PigSkinSpriteLoop::SecondsPerFace);
    EXPECT_EQ(pig->GetSpriteRenderer()->GetSprite(), stages[0].blinkSprite);
}

} // namespace
} // namespace tarnwick
