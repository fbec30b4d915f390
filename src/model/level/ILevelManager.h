#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class BlockObject;
class Transform;
class GameOptions;
struct LevelData;
struct LevelRect;

/// The running level, as the factories and the world's objects reach it.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    /// As of the last step.
    virtual bool AreRigidBodiesAsleep() const = 0;
    /// Builds the ground and the water and notes where the slingshot stands. False when the ground failed.
    virtual bool InitializeElements() = 0;
    virtual Ref<Transform> GetBlockContainer() const = 0;
    virtual const LevelRect& GetLevelRect() const = 0;
    virtual Rect GetBorderRect() const = 0;
    virtual Rect GetCameraRect() const = 0;
    virtual GameOptions& GetOptions() const = 0;
    virtual LevelData& GetLevelData() const = 0;
    /// The block is stepped from the next pass on. A goal that is added this way does not join the pigs.
    virtual void AddBlock(Ref<BlockObject> block) = 0;
    virtual void RemoveBlock(Ref<BlockObject> block) = 0;
    /// Destroys everything in the block container.
    virtual void Clear() = 0;
    virtual void SetGroundLevel(float groundLevel) = 0;
    /// Makes the water when there is none.
    virtual void SetWaterLevel(float waterLevel) = 0;
    virtual void RemoveWater() = 0;
};

} // namespace tarnwick
