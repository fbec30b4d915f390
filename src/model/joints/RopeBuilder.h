#pragma once

#include "platform/core/Ref.h"

namespace tarnwick {

class BlockObject;
class LevelManager;
struct LevelDataJoint;

/// Hangs a rope between two blocks: a holder with a `RopeController`, and a chain of hinged link blocks.
void BuildRope(LevelManager& levelManager, const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2);

} // namespace tarnwick
