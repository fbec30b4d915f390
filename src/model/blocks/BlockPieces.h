#pragma once

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;

/// Puts the pieces that a destroyed block splits into round it, sends them flying and adds them to the level.
void SpawnBlockPieces(BlockObject& block, GameModelTarnwick& model);

} // namespace tarnwick
