#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class GameModelTarnwick;
struct WorldBlock;

/// A mechanic that runs in step with the level model. It sits on the scene object of the block or bird that drives it.
/// A block calls the first two hooks in component order and the last two in reverse.
class BlockBehaviour : public Component {
public:
    /// The block was built from this entry of a level file. A block that is spawned during play has none.
    virtual void OnSetup(const WorldBlock& /*data*/) {}
    /// All the level's blocks, birds and joints exist, and no step has run.
    virtual void OnLevelReady(GameModelTarnwick& /*model*/) {}
    /// Every fixed step, the settling ones included.
    virtual void OnPhysicsStep(float /*dt*/, GameModelTarnwick& /*model*/) {}
    /// Whether its step would change nothing while its block lies at rest, so that the block may be left alone.
    virtual bool RestsWithBlock() const { return false; }
    virtual void OnDelete(GameModelTarnwick& /*model*/) {}
};

} // namespace tarnwick
