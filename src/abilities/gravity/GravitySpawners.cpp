/*
 * Puts a named block where another one is deleted, and sorts it by its own definition. Both
 * spawners go through Spawn, from OnDelete or from their static methods, which need no component.
 */
#include "abilities/gravity/GravitySpawners.h"

#include "abilities/AbilityTools.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/SortingGroup.h"

namespace tarnwick {
namespace {

void Spawn(std::string_view id, Vec2 position, GameModelTarnwick& model)
{
    const Ref<BlockObject> block = AbilityTools::SpawnBlock(model, id, position);
    // Stays null when the spawn gave no block, so the test of the group below also guards the uses
    // of the block.
    const Ref<SortingGroup> group = block ? block->GetComponentInChildren<SortingGroup>() : nullptr;
    if (group && block->JsonDef()) {
        group->SetSortingLayerName(block->JsonDef()->DefaultLayer());
        group->SetSortingOrder(block->JsonDef()->Data().spriteData.z_order);
    }
}

} // namespace

REGISTER_COMPONENT(AntiGravityBurstSpawner);
REGISTER_COMPONENT(GravityVortexSpawner);

void AntiGravityBurstSpawner::SpawnBurst(Vec2 position, GameModelTarnwick& model)
{
    Spawn(VortexBlockName, position, model);
}

void AntiGravityBurstSpawner::OnDelete(GameModelTarnwick& model)
{
    // The position is read here, while the transform of the deleted block can still be asked.
    SpawnBurst(GetTransform()->Position2D(), model);
}

void GravityVortexSpawner::SpawnVortex(Vec2 position, GameModelTarnwick& model)
{
    Spawn(VortexBlockName, position, model);
}

void GravityVortexSpawner::OnDelete(GameModelTarnwick& model)
{
    SpawnVortex(GetTransform()->Position2D(), model);
}

} // namespace tarnwick
