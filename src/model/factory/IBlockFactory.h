#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace tarnwick {

class BlockObject;
class GameObject;
struct BlockCreationData;
struct WorldBlock;

/// Makes the objects of a level from templates. Every result is empty when the template does not exist, and no result
/// is part of the level until it is given to `LevelManager::AddBlock`.
class IBlockFactory {
public:
    virtual ~IBlockFactory() = default;

    virtual Ref<BlockObject> GenerateBlock(const BlockCreationData& creationData) = 0;
    /// Builds an entry of a level file inside the level's block container.
    virtual Ref<BlockObject> GenerateBlock(const WorldBlock& worldBlock) = 0;
    /// Makes the given object the level's ground.
    virtual bool CreateStaticGround(Ref<GameObject> baseObj) = 0;
    /// A block that appears during play.
    virtual Ref<GameObject> CreateDynamicObject(std::string_view objName) = 0;
    /// A dynamic object at the container's position and rotation.
    virtual Ref<GameObject> CreateContentBlock(Ref<GameObject> container, std::string_view blockName) = 0;
    /// A dynamic object to take the place of `block`, which is left as it is.
    virtual Ref<BlockObject> CreateTransformationBlock(Ref<BlockObject> block, std::string_view blockName) = 0;
    /// The TNT power-up, made into a bird.
    virtual Ref<GameObject> CreateTntPowerUp() = 0;
};

} // namespace tarnwick
