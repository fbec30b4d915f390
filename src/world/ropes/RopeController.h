#pragma once

#include "model/level/LevelDataJoint.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

class BlockObject;
class HingeJoint2D;
class LineRenderer;
class Material;

class Sprite;

/// A rope between two blocks: a chain of node blocks and hinges, drawn as a line through the nodes that are alive.
class RopeController final : public Component {
public:
    static constexpr float MinimumDecoDistance = 2.5f;

    void Describe(Fields& fields) override;

    void Initialize(const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2);
    /// Nodes and hinges are added in order from the first end.
    void AddNode(Ref<BlockObject> node) { m_Nodes.push_back(node); }
    void AddJoint(Ref<HingeJoint2D> joint) { m_Joints.push_back(joint); }
    /// Once the chain is complete.
    void Finish();

    Ref<BlockObject> End1() const { return m_End1; }
    Ref<BlockObject> End2() const { return m_End2; }
    float MinLength() const { return m_MinLength; }
    float MaxLength() const { return m_MaxLength; }
    const std::string& JointName() const { return m_Data.name; }

    int CountAliveNodes() const;
    bool IsAlive() const { return CountAliveNodes() > 0; }
    bool HasBrokenNodes() const { return CountAliveNodes() < static_cast<int>(m_Nodes.size()); }
    bool IsAnchor(Ref<BlockObject> block) const;
    bool ContainsNode(Ref<BlockObject> block) const;

    // These warn, and give nothing, for a block that is neither end. A node or hinge that is gone is an empty handle.
    Ref<BlockObject> GetOtherEnd(Ref<BlockObject> end) const;
    std::vector<Ref<BlockObject>> GetNodesFrom(Ref<BlockObject> end) const;
    std::vector<Ref<HingeJoint2D>> GetJointsFrom(Ref<BlockObject> end) const;
    bool ReplaceEnd(Ref<BlockObject> oldEnd, Ref<BlockObject> newEnd);

    // From the current theme.
    static Color GetRopeColor();
    static Ref<GameObject> GetRopeParticles();
    static Asset<Sprite> GetDecoSprite();

private:
    void Awake() override;
    void LateUpdate() override;
    bool CheckEnd(Ref<BlockObject> block) const;
    void Decorate();

    std::shared_ptr<Material> m_Material;
    Ref<BlockObject> m_End1;
    Ref<BlockObject> m_End2;
    std::vector<Ref<BlockObject>> m_Nodes;
    Ref<LineRenderer> m_Line;
    float m_MinLength = 0.0f;
    float m_MaxLength = std::numeric_limits<float>::max();
    LevelDataJoint m_Data;
    std::vector<Ref<HingeJoint2D>> m_Joints;
};

} // namespace tarnwick
