#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class BlockDefinition;
class BlockObject;
class Rigidbody2D;
struct BlockData;
struct BlockOverrides;
struct BlockSettings;
struct WorldBlock;

/// Makes a fresh instance of a template into a block, from its definition and, if it has one, its level entry.
class BlockSetup {
public:
    /// Adds the `BlockObject`. The object must carry a `BlockDefinition`.
    BlockSetup(GameObject& object, std::string_view definitionId);

    Ref<BlockObject> Block() const { return &m_block; }
    void ApplyLevelEntry(const WorldBlock& entry, const BlockSettings& settings);
    /// For an object that appears during play.
    void ApplyDynamic(bool useLinearDrag);

private:
    void ApplyMaterial();
    void ShapeCollider(const WorldBlock& entry);
    void PlaceBody(const WorldBlock& entry);
    void ConfigureBody(bool useLinearDrag);
    void ApplySprites();
    void AssignPolyMesh();
    void ApplySorting(int order, const std::string& layer);
    void ApplyKind();
    void ApplySurface();
    void ApplyOverrides(const BlockOverrides& overrides);
    /// The entry's force, in the sense of a level file; a zero component takes the material's.
    void ApplyConstantForce(Vec2 entryForce);
    void AttachLoopingParticles();
    void ApplyCollisionLayer();

    GameObject& m_object;
    BlockDefinition& m_definition;
    const BlockData& m_data;
    BlockObject& m_block;
    Ref<Rigidbody2D> m_body;
    Ref<Collider2D> m_collider;
};

} // namespace tarnwick
