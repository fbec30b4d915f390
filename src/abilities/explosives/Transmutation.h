#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;
class Rigidbody2D;

/// How ice, fire and ghost explosions replace blocks by their variants.
namespace Transmutation {

/// Hides the block and puts one of another kind in its place, with its motion and its joints.
/// When there is no such kind the block stays, and the result is empty.
Ref<BlockObject> TransmuteBlock(BlockObject& oldBlock, std::string_view newDefinition);
/// Gives a new block the place, size and motion of a body.
void CopyPose(const Rigidbody2D& from, BlockObject& to);

/// From a point to the nearest point of the box round a block's collider; at least 0.1.
float ResolveDistance(Vec2 from, const BlockObject& to);

/// Loads now the variants that the level's explosive blocks may turn its blocks into, so that the step in which one
/// goes off only places them.
void LoadVariants(const std::vector<Ref<BlockObject>>& blocks);

/// Visits the blocks that an explosion can affect. `mayChange` is false for those that the pass itself made.
void ForEachTarget(GameModelTarnwick& model, const std::function<void(BlockObject& block, bool mayChange)>& visit);

} // namespace Transmutation

} // namespace tarnwick
