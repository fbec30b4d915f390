/*
 * Replaces blocks by their variants during an explosion and finds the blocks it can affect.
 * LoadVariants goes first, fetching the templates, so that a later swap need not load them.
 * ForEachTarget walks the model's live block list, and TransmuteBlock marks a replaced block as
 * not alive, which makes that walk pass over it from then on. There is no state here beyond the
 * model and the bundles.
 */
#include "abilities/explosives/Transmutation.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "abilities/explosives/FireBomb.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/explosives/GhostBomb.h"
#include "abilities/explosives/Radiation.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/bundles/BundleManager.h"
#include "model/joints/JointManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick::Transmutation {

Ref<BlockObject> TransmuteBlock(BlockObject& oldBlock, std::string_view newDefinition)
{
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    // Without a model there is nowhere to spawn, and that case ends in the same early return as an
    // unknown kind, before the old block has been touched.
    const Ref<BlockObject> block
        = model ? AbilityTools::SpawnBlock(*model, newDefinition, oldBlock.Position()) : nullptr;
    if (!block) {
        return {};
    }
    // The new block takes over the old one's definition, although it was spawned from another.
    // CopyPose then needs the old block to have a body, since it is dereferenced unchecked.
    block->SetDefinition(oldBlock.Definition());
    CopyPose(*oldBlock.Body(), *block);
    oldBlock.SetIsAlive(false);

    // A copy of the list, so the loop does not depend on the old block's own list while joints are
    // being moved off it.
    const auto connections = oldBlock.JointConnections();
    for (const BlockObject::JointConnection& connection : connections) {
        JointManager::TransferJoint(*model, connection, &oldBlock, block);
    }
    return block;
}

void CopyPose(const Rigidbody2D& from, BlockObject& to)
{
    const Ref<Transform> source = from.GetTransform();
    to.GetTransform()->SetPositionAndAngle(source->Position2D(), source->Angle());
    to.GetTransform()->SetLocalScale(source->LocalScale());
    to.Body()->SetLinearVelocity(from.LinearVelocity());
    to.Body()->SetAngularVelocity(from.AngularVelocity());
}

void LoadVariants(const std::vector<Ref<BlockObject>>& blocks)
{
    bool frozen = false;
    bool fire = false;
    bool radiation = false;
    bool ghost = false;
    for (const Ref<BlockObject>& block : blocks) {
        if (const Ref<ISpecialty> specialty = block ? block->GetSpecialty() : nullptr) {
            frozen |= static_cast<bool>(specialty.As<FreezeBomb>());
            fire |= static_cast<bool>(specialty.As<FireBomb>());
            radiation |= static_cast<bool>(specialty.As<RadiationBomb>());
            ghost |= static_cast<bool>(specialty.As<GhostBomb>());
        }
    }
    const Ref<BundleManager> bundles = BundleManager::Instance();
    if (!bundles || (!frozen && !fire && !radiation && !ghost)) {
        return;
    }
    // Only kinds that some bomb in the level can produce are fetched. With a single FreezeBomb
    // present, each block's definitionFrozen is loaded and its other three variants are not.
    for (const Ref<BlockObject>& block : blocks) {
        const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
        if (!definition) {
            continue;
        }
        const BlockData& data = definition->Data();
        for (const auto& [wanted, variant] :
            {std::pair(frozen, &data.definitionFrozen), std::pair(fire, &data.definitionFire),
                std::pair(radiation, &data.definitionRadiation), std::pair(ghost, &data.definitionGhost)}) {
            if (wanted && !variant->empty()) {
                // The template stays loaded for the sitting.
                bundles->GetAssetFromBundleWithCurrentBrandPriority(*variant, false);
            }
        }
    }
}

float ResolveDistance(Vec2 from, const BlockObject& to)
{
    const Rect bounds = to.BlockCollider()->Bounds();
    // Clamping gives the nearest point of the box: from (0, 1) to a box spanning (2, 0) to (4, 2)
    // that is (2, 1), a distance of 2. A point inside the box clamps to itself, and the 0 is
    // raised to the minimum.
    return std::max(Distance(from, glm::clamp(from, bounds.Min(), bounds.Max())), Blast::MinimumDistance);
}

void ForEachTarget(GameModelTarnwick& model, const std::function<void(BlockObject&, bool)>& visit)
{
    // Visiting may add blocks, so the loop goes by index and reads the size afresh each time. With
    // 10 blocks at the start, index 10 and above are reported as new. This relies on a visit not
    // removing entries, which would shift the indices.
    const std::size_t countAtStart = model.Blocks().size();
    for (std::size_t index = 0; index < model.Blocks().size(); ++index) {
        const Ref<BlockObject> block = model.Blocks()[index];
        if (block && block->IsAlive() && !block->IgnoreExplosion() && block->Body() && block->BlockCollider()
            && block->JsonDef()) {
            visit(*block, index < countAtStart);
        }
    }
}

} // namespace tarnwick::Transmutation
