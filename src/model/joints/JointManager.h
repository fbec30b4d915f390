#pragma once

#include "model/blocks/BlockObject.h"
#include "model/level/LevelDataJoint.h"

namespace tarnwick {

class GameModelTarnwick;
class HingeJoint2D;
class LevelManager;

/// Turns a level's joint records into physics joints, destroy links and ropes, registers each on both its blocks, and
/// moves them when blocks are replaced or change places.
class JointManager {
public:
    using JointConnection = BlockObject::JointConnection;

    /// The break force and torque of a joint that must hold.
    static constexpr float Unbreakable = Infinity;

    /// Builds the joints in order. One that cannot be built is logged and left out.
    JointManager(GameModelTarnwick& model, const std::vector<LevelDataJoint>& joints, LevelManager& levelManager);

    bool UnbreakableJoints() const { return m_unbreakableJoints; }
    /// The level's own joints by name.
    const OrderedMap<std::string, LevelDataJoint>& Joints() const { return m_joints; }

    /// The joint, its animators and destroy links, and its registration on both ends.
    JointConnection AddJointConnectionToBlocks(GameModelTarnwick& model, LevelManager& levelManager,
        const LevelDataJoint& levelJoint, Ref<BlockObject> end1, Ref<BlockObject> end2) const;
    /// Empty for a destroy link and for a rope, which are no single physics joint.
    static Ref<Joint2D> CreateJoint(LevelManager& levelManager, const LevelDataJoint& jointData,
        Ref<BlockObject> connector, Ref<BlockObject> connected, bool unbreakable);
    static void AddAnimators(
        GameModelTarnwick& model, const LevelDataJoint& jointData, Ref<Joint2D> joint, Ref<BlockObject> parent);
    static JointConnection Connect(
        Ref<BlockObject> end1, Ref<BlockObject> end2, Ref<Joint2D> joint, const LevelDataJoint& data);
    /// Registers one hinge of a rope.
    static void ConnectRope(
        RopeController& rope, Ref<BlockObject> end1, Ref<BlockObject> end2, Ref<HingeJoint2D> joint);

    void RemoveJoints(Ref<BlockObject> block);
    void RemoveJoints(const std::vector<Ref<BlockObject>>& blocks);
    /// Moves one end of a connection to a replacement block. The old joint stays on the old block, for the caller to
    /// retire.
    static void TransferJoint(
        GameModelTarnwick& model, JointConnection connection, Ref<BlockObject> oldBlock, Ref<BlockObject> newBlock);
    /// Exchanges the physics joints of two blocks that have changed places. Ropes and destroy links stay.
    void SwapJoints(Ref<BlockObject> a, Ref<BlockObject> b);

    static Ref<RopeController> FindRope(Ref<BlockObject> block, std::string_view jointName);
    /// The anchor on `to` that is as far from its centre as `anchor` is on `from`.
    static Vec2 ScaleAnchor(Vec2 anchor, Ref<BlockObject> from, Ref<BlockObject> to);
    /// Nothing to release: the joints go with their blocks.
    void Clear() {}

private:
    GameModelTarnwick& m_model;
    LevelManager& m_levelManager;
    bool m_unbreakableJoints;
    OrderedMap<std::string, LevelDataJoint> m_joints;
};

} // namespace tarnwick
