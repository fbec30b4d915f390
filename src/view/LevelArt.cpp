#include "view/LevelArt.h"

#include "framework/runtime/RoutineRunner.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/SlingshotFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <set>

namespace tarnwick::LevelArt {

namespace {

/// The mipmap level from which a page is put together ahead, as a window of 1280 x 720 first draws it: the birds and
/// their trail at their full size, the slingshot, the aim and the effects at half of it. A page first drawn finer than
/// it was put together is put together then, as it would have been without.
constexpr int BirdsLevel = 0;
constexpr int SlingshotLevel = 1;
constexpr int EffectsLevel = 1;
/// The level's first picture brings in the pages that it shows at once; those put together ahead come after them.
constexpr int FramesBeforePreparing = 2;

/// The pages wanted, each once, in the order that the level first draws them. The last damage stage is asked for
/// only once the driver holds the one before it, when the material has cracked that far: pages put together and never
/// drawn only add to the level's memory, and the first two stages often come within a few frames of each other.
class Wanted {
public:
    void Add(const Asset<Sprite>& sprite, int firstLevel)
    {
        if (sprite && m_pages.insert(&sprite->Page()).second) {
            m_list.push_back({sprite, nullptr, nullptr, firstLevel});
        }
    }

    /// A damage stage is drawn at the size of the block's undamaged picture, whose page the driver holds by then.
    void AddStage(const Asset<Sprite>& sprite, const Asset<Sprite>& undamaged, const Asset<Sprite>& after)
    {
        if (sprite && m_pages.insert(&sprite->Page()).second) {
            m_list.push_back({sprite, undamaged, after, EffectsLevel});
        }
    }

    void AddArtOf(const GameObject& root, int firstLevel)
    {
        for (const Asset<Sprite>& sprite : Graphics::SpritesOf(root)) {
            Add(sprite, firstLevel);
        }
        for (const Ref<BlockDefinition>& definition :
            root.GetComponentsInChildren<BlockDefinition>(Inactive::Include)) {
            for (const AdditionalSprite& pose : definition->AdditionalSprites()) {
                Add(pose.sprite, firstLevel);
            }
            for (const SpriteAnimation& animation : definition->Animations()) {
                for (const Asset<Sprite>& sprite : animation.sprites) {
                    Add(sprite, firstLevel);
                }
            }
        }
    }

    void AddEffectsOf(const BlockDefinition& definition)
    {
        for (const Ref<GameObject>& effect : definition.Particles()) {
            if (effect) {
                AddArtOf(*effect, EffectsLevel);
            }
        }
        if (const Ref<GameObject> shatter = definition.ShatterEffect()) {
            AddArtOf(*shatter, EffectsLevel);
        }
    }

    void Prepare(Owner level) const
    {
        for (const Page& page : m_list) {
            if (!page.after) {
                page.Prepare(level);
            } else {
                RoutineRunner::DoWhenConditionApplies(
                    level, [after = page.after] { return Graphics::FirstLevelHeld(*after).has_value(); },
                    [page, level] { page.Prepare(level); });
            }
        }
    }

private:
    struct Page {
        Asset<Sprite> sprite;
        Asset<Sprite> pairedWith;
        /// Asked for once the driver holds its page.
        Asset<Sprite> after;
        int firstLevel;

        void Prepare(Owner level) const
        {
            const std::optional<int> paired = pairedWith ? Graphics::FirstLevelHeld(*pairedWith) : std::nullopt;
            const int from = paired.value_or(firstLevel);
            if (Graphics::PrepareAhead(*sprite, from) && pairedWith) {
                FollowPaired(level, from);
            }
        }

        /// Until it is drawn or let go, a damage stage follows the block's undamaged page to a coarser level, as when
        /// the camera was close to the blocks at the level's start and has pulled back since: held from the finer
        /// level, a stage that the play cracks late or never would cost four times what its first draw wants.
        void FollowPaired(Owner level, int from) const
        {
            const auto coarser = [page = *this, from] {
                const std::optional<int> paired = Graphics::FirstLevelHeld(*page.pairedWith);
                return paired && *paired > from ? paired : std::nullopt;
            };
            RoutineRunner::DoWhenConditionApplies(
                level, [page = *this, coarser] { return !Graphics::IsPreparedAhead(*page.sprite) || coarser(); },
                [page = *this, coarser, level] {
                    if (const std::optional<int> paired = coarser();
                        paired && Graphics::IsPreparedAhead(*page.sprite)) {
                        Graphics::PrepareCoarser(*page.sprite, *paired);
                        page.FollowPaired(level, *paired);
                    }
                });
        }
    };

    std::set<const Texture*> m_pages;
    std::vector<Page> m_list;
};

std::vector<Ref<BlockDefinition>> BlockDefinitions(const GameModelTarnwick& model)
{
    std::vector<Ref<BlockDefinition>> definitions;
    for (const Ref<Transform>& child : model.LevelManager().GetBlockContainer()->Children()) {
        const Ref<BlockObject> block = child ? child->GetComponent<BlockObject>() : nullptr;
        if (const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr) {
            definitions.push_back(definition);
        }
    }
    return definitions;
}

} // namespace

void PrepareFirstShots(const GameModelTarnwick& model)
{
    if (!model.GetLevelManager()) {
        return;
    }
    const auto wanted = std::make_shared<Wanted>();
    if (const Ref<SlingshotBase> slingshot = model.Slingshot()) {
        wanted->AddArtOf(*slingshot->GetGameObject(), SlingshotLevel);
    }
    if (const Ref<SlingshotFactory> factory = SlingshotFactory::Find()) {
        wanted->AddArtOf(*factory->GetGameObject(), SlingshotLevel);
    }
    for (const Ref<Bird>& bird : model.Vudid()) {
        if (bird) {
            wanted->AddArtOf(*bird->GetGameObject(), BirdsLevel);
        }
    }
    if (const Ref<BirdFactory> factory = BirdFactory::Find()) {
        if (const Ref<Transform> trail = factory->GetTransform()->Find("BirdParticleTrail")) {
            wanted->AddArtOf(*trail->GetGameObject(), BirdsLevel);
        }
    }
    const std::vector<Ref<BlockDefinition>> blocks = BlockDefinitions(model);
    constexpr std::size_t LastStage = 3;
    constexpr std::size_t FirstStageAskedForLater = 3;
    for (std::size_t stage = 1; stage <= LastStage; ++stage) {
        for (const Ref<BlockDefinition>& block : blocks) {
            const std::vector<DamageSprite>& stages = block->DamageSprites();
            if (stage < stages.size()) {
                wanted->AddStage(stages[stage].sprite, stages.front().sprite,
                    stage >= FirstStageAskedForLater ? stages[stage - 1].sprite : nullptr);
            }
        }
        if (stage == 1) {
            for (const Ref<BlockDefinition>& block : blocks) {
                wanted->AddEffectsOf(*block);
            }
        }
    }
    const Ref<GameObject> level = model.LevelManager().GetBlockContainer()->GetGameObject();
    RoutineRunner::DoAfterFrames(
        level, [wanted, level] { wanted->Prepare(level); }, FramesBeforePreparing);
}

} // namespace tarnwick::LevelArt
