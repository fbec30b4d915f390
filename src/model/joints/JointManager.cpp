/*
 * Builds the joints of a level from its records and keeps them consistent while blocks are
 * replaced or swapped. Each record is resolved to two blocks, checked, turned into a physics
 * joint, a rope or a mere destroy link, and then registered on both ends. Each end holds its own
 * copy of the connection, so a change to one end has to be repeated in the copy of the other. The
 * physics component sits on the first block and points to the body of the second, which is why
 * replacing the first end takes more work than replacing the second.
 */
#include "model/joints/JointManager.h"

#include "model/GameOptions.h"
#include "model/joints/JointAnimator.h"
#include "model/joints/RopeBuilder.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

namespace {

using JointConnection = BlockObject::JointConnection;

/// What tears a breakable joint apart by itself. The record's own break force is for collisions.
constexpr float SolverBreakForce = 10000.0f;
// Used when a slider's record leaves its angle unset.
constexpr float DefaultSliderAngle = 90.0f;

template <class T>
Ref<T> AddJoint(Ref<BlockObject> block)
{
    return block->GetGameObject()->AddComponent<T>();
}

// Destroy links and ropes fall through to the empty result, so callers have to test the joint
// before they use it.
Ref<Joint2D> AddJointOfKind(Ref<BlockObject> block, JointType type)
{
    switch (type) {
    case JointType::Distance:
        return AddJoint<DistanceJoint2D>(block);
    case JointType::Weld:
        return AddJoint<FixedJoint2D>(block);
    case JointType::Revolute:
        return AddJoint<HingeJoint2D>(block);
    case JointType::Prismatic:
        return AddJoint<SliderJoint2D>(block);
    default:
        return {};
    }
}

// With coordinate type 0, a given distance is fixed and an unset one is taken from the blocks: a
// span of (3, 4) gives 5. Other coordinate types leave the component's distance settings alone.
void SetUp(DistanceJoint2D& joint, const LevelDataJoint& data, Vec2 span)
{
    joint.SetMaxDistanceOnly(data.maxDistanceOnly);
    if (data.coordinateType == 0) {
        const bool isGiven = data.distance != LevelDataJoint::Unset;
        joint.SetAutoConfigureDistance(!isGiven);
        joint.SetDistance(isGiven ? data.distance : Length(span));
    }
}

void SetUp(FixedJoint2D& joint, const LevelDataJoint& data)
{
    joint.SetAutoConfigureConnectedAnchor(data.autoConfigAnchor);
    joint.SetFrequency(data.frequency);
}

void SetUp(HingeJoint2D& joint, const LevelDataJoint& data)
{
    joint.SetAutoConfigureConnectedAnchor(data.autoConfigAnchor);
    // The record holds radians and the joint takes degrees, so an upper limit of 1.5708 becomes
    // about 90. The limits are stored even when they are not enforced.
    joint.SetLimits({data.lowerLimit * Rad2Deg, data.upperLimit * Rad2Deg});
    joint.SetUseLimits(data.limit);
    // A hinge has its motor switched on by a speed other than zero, whereas a slider follows the
    // record's motor flag.
    if (data.motorSpeed != 0.0f) {
        joint.SetMotor({data.motorSpeed, data.maxTorque});
        joint.SetUseMotor(true);
    }
}

void SetUp(SliderJoint2D& joint, const LevelDataJoint& data)
{
    joint.SetLimits({data.lowerLimit, data.upperLimit});
    joint.SetUseLimits(true);
    joint.SetMotor({data.motorSpeed, data.maxTorque});
    joint.SetUseMotor(data.motor);
    // Automatic configuration is turned off so that the angle set next is the one that counts.
    joint.SetAutoConfigureAngle(false);
    joint.SetAngle(data.jointAngle != LevelDataJoint::Unset ? data.jointAngle : DefaultSliderAngle);
}

/// Blocks that turn on one connector, such as wheels on an axle, overlap there and must not push each other.
void IgnoreEarlierPartners(BlockObject& connector, const BlockObject& connected)
{
    // This runs before the new connection is registered, so the list holds earlier partners only.
    // With three wheels hinged to one axle, the second ignores the first and the third ignores
    // both, which covers every pair.
    for (const JointConnection& connection : connector.JointConnections()) {
        if (connection.Block2 && connection.Block2->BlockCollider() && connected.BlockCollider()) {
            Physics2D::IgnoreCollision(connection.Block2->BlockCollider(), connected.BlockCollider());
        }
    }
}

// The first end always passes its destruction on to the second. Unless the record is one-way, the
// second also passes it back, and the first end gets the timer for that.
void LinkDestruction(const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2)
{
    if (!data.SpreadsDestruction() || !end1 || !end2) {
        return;
    }
    end1->DestroyableChildren().push_back(end2);
    if (!data.oneWayDestroy) {
        end1->SetDestroyJointDestroyTimer(data.destroyTimer);
        end2->DestroyableChildren().push_back(end1);
    }
}

// Mirrors LinkDestruction and needs the ends in the same order, or a one-way link would not be
// found. The timer is left as it is.
void UnlinkDestruction(const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2)
{
    if (!data.SpreadsDestruction() || !end1 || !end2) {
        return;
    }
    std::erase(end1->DestroyableChildren(), end2);
    if (!data.oneWayDestroy) {
        std::erase(end2->DestroyableChildren(), end1);
    }
}

/// Why the record cannot be built; empty when it can.
std::string_view FindFault(const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2)
{
    if (std::ranges::count(EnumValues<JointType>(), data.type) == 0) {
        return "has no type";
    }
    // Tested before the comparison below, because two missing blocks would compare equal and be
    // reported as a block joined to itself.
    if (!end1 || !end2) {
        return "names a block that does not exist";
    }
    return end1 == end2 ? "joins a block to itself" : "";
}

/// Hands the connection to `newBlock`, and corrects the other end's copy of it.
void Reassign(JointConnection connection, Ref<Joint2D> joint, Ref<BlockObject> oldBlock, Ref<BlockObject> newBlock)
{
    const Ref<BlockObject> other = connection.GetOther(oldBlock);
    // The old joint is remembered because the other end's break entries still refer to it.
    const Ref<Joint2D> oldJoint = std::exchange(connection.Joint, joint);
    // Both copies of a connection name their ends in the same order, so one member pointer picks
    // the side to correct in each.
    const auto end = connection.Block1 == oldBlock ? &JointConnection::Block1 : &JointConnection::Block2;
    connection.*end = newBlock;
    newBlock->JointConnections().push_back(connection);
    newBlock->AddJointBreak(*connection.JointDefinition, joint);
    if (!other) {
        return;
    }
    // Name and end must both match, so other connections between these blocks stay untouched. The
    // old block's own list is not changed here.
    for (JointConnection& entry : other->JointConnections()) {
        if (entry.*end == oldBlock && entry.Name == connection.Name) {
            entry.*end = newBlock;
            entry.Joint = joint;
        }
    }
    for (BlockObject::JointBreak& entry : other->JointBreaks()) {
        // Ropes and destroy links have an empty joint. Without the test of oldJoint, their entries
        // would match each other and be overwritten.
        entry.joint = oldJoint && entry.joint == oldJoint ? joint : entry.joint;
    }
}

void TransferRopeJoint(const JointConnection& connection, Ref<BlockObject> oldBlock, Ref<BlockObject> newBlock)
{
    const Ref<RopeController> rope = JointManager::FindRope(oldBlock, connection.Name);
    if (!rope) {
        Log::Warning("TransferJoint: no RopeController found for rope '{}'", connection.Name);
        return;
    }
    // Fetched while the old block is still an end of the rope, since the nodes are counted from
    // it.
    const std::vector<Ref<BlockObject>> nodes = rope->GetNodesFrom(oldBlock);
    if (!rope->ReplaceEnd(oldBlock, newBlock)) {
        return;
    }
    // The old block's destroy link to the first rope node moves to the new block.
    if (!nodes.empty() && nodes.front()) {
        std::erase(oldBlock->DestroyableChildren(), nodes.front());
        newBlock->DestroyableChildren().push_back(nodes.front());
    }
    std::erase(oldBlock->RopeConnections(), rope);
    if (std::ranges::count(newBlock->RopeConnections(), rope) == 0) {
        newBlock->RopeConnections().push_back(rope);
    }
    // The connection keeps the joint it has, so only the block at this end changes.
    Reassign(connection, connection.Joint, oldBlock, newBlock);
}

/// The connections of both blocks that have a physics joint, each once, taken off their ends.
std::vector<JointConnection> TakePhysicsJoints(Ref<BlockObject> a, Ref<BlockObject> b)
{
    std::vector<JointConnection> taken;
    for (const Ref<BlockObject>& block : {a, b}) {
        for (const JointConnection& connection : block->JointConnections()) {
            // Destroy links and ropes have no joint of their own in the connection and are passed
            // over here.
            const bool isWhole = connection.Joint && connection.Block1 && connection.Block2;
            // A joint between the two blocks is in both lists, and taking it twice would build it
            // twice.
            if (isWhole && std::ranges::count(taken, connection.Joint, &JointConnection::Joint) == 0) {
                taken.push_back(connection);
            }
        }
    }
    // A separate pass, because erasing from the lists during the loop above would invalidate its
    // iterators.
    for (const JointConnection& connection : taken) {
        std::erase(connection.Block1->JointConnections(), connection);
        std::erase(connection.Block2->JointConnections(), connection);
        connection.Joint->SetEnabled(false);
        Destroy(connection.Joint);
    }
    return taken;
}

} // namespace

JointManager::JointManager(
    GameModelTarnwick& model, const std::vector<LevelDataJoint>& joints, LevelManager& levelManager)
    : m_model(model)
    , m_levelManager(levelManager)
    , m_unbreakableJoints(levelManager.GetOptions().UnbreakableJoints())
{
    for (const LevelDataJoint& data : joints) {
        // The first joint built under a name wins. A record that was left out does not reserve its
        // name, so a later one with the same name can still be built.
        if (m_joints.contains(data.name)) {
            continue;
        }
        const auto [end1, end2] = levelManager.FindBlocksToConnect(data.end1, data.end2);
        // A joint to a golden egg that was found before goes with the egg.
        if ((!end1 && levelManager.IsLeftOut(data.end1)) || (!end2 && levelManager.IsLeftOut(data.end2))) {
            continue;
        }
        if (const std::string_view fault = FindFault(data, end1, end2); !fault.empty()) {
            Log::Error("Level {}: the joint \"{}\" from \"{}\" to \"{}\" {}", levelManager.GetOptions().LevelName,
                data.name, data.end1, data.end2, fault);
            continue;
        }
        AddJointConnectionToBlocks(model, levelManager, data, end1, end2);
        m_joints[data.name] = data;
    }
}

// The joint comes first, because the animators read the limits and motor speed set on it. An empty
// joint is registered too, so that ropes and destroy links can be found and moved later. The
// record is not added to the level's joints by name; the constructor does that.
JointConnection JointManager::AddJointConnectionToBlocks(GameModelTarnwick& model, LevelManager& levelManager,
    const LevelDataJoint& levelJoint, Ref<BlockObject> end1, Ref<BlockObject> end2) const
{
    const Ref<Joint2D> joint = CreateJoint(levelManager, levelJoint, end1, end2, m_unbreakableJoints);
    AddAnimators(model, levelJoint, joint, end1);
    LinkDestruction(levelJoint, end1, end2);
    return Connect(end1, end2, joint, levelJoint);
}

Ref<Joint2D> JointManager::CreateJoint(LevelManager& levelManager, const LevelDataJoint& jointData,
    Ref<BlockObject> connector, Ref<BlockObject> connected, bool unbreakable)
{
    const Ref<Joint2D> joint = AddJointOfKind(connector, jointData.type);
    switch (jointData.type) {
    case JointType::Distance:
        // The span is measured now, so both blocks must already be in place.
        SetUp(*joint.As<DistanceJoint2D>(), jointData, connected->Position() - connector->Position());
        break;
    case JointType::Weld:
        SetUp(*joint.As<FixedJoint2D>(), jointData);
        break;
    case JointType::Revolute:
        SetUp(*joint.As<HingeJoint2D>(), jointData);
        IgnoreEarlierPartners(*connector, *connected);
        break;
    case JointType::Prismatic:
        SetUp(*joint.As<SliderJoint2D>(), jointData);
        break;
    case JointType::Destroy:
        connected->SetDestroyJointDestroyTimer(jointData.destroyTimer);
        break;
    case JointType::Rope:
        BuildRope(levelManager, jointData, connector, connected);
        break;
    }
    if (joint) {
        // The level's option overrides the record: a joint can break only if the record allows it
        // and the option is off. One value serves as both force and torque.
        const float breakForce = unbreakable || !jointData.breakable ? Unbreakable : SolverBreakForce;
        joint->SetAnchor(jointData.Anchor1());
        joint->SetConnectedAnchor(jointData.Anchor2());
        joint->SetBreakForce(breakForce);
        joint->SetBreakTorque(breakForce);
        joint->SetEnableCollision(jointData.collideConnected);
        joint->SetConnectedBody(connected->Body());
    }
    return joint;
}

// A hinge is animated only when its record asks for back and forth, but every slider gets an
// animator, which does nothing while the motor is off.
void JointManager::AddAnimators(
    GameModelTarnwick& model, const LevelDataJoint& jointData, Ref<Joint2D> joint, Ref<BlockObject> parent)
{
    if (const auto hinge = joint.As<HingeJoint2D>(); hinge && jointData.backAndForth) {
        parent->AddBehaviour<HingeJointAnimator>(model)->Add(jointData, hinge);
    } else if (const auto slider = joint.As<SliderJoint2D>()) {
        parent->AddBehaviour<SliderJointAnimator>(model)->Add(jointData, slider);
    }
}

JointConnection JointManager::Connect(
    Ref<BlockObject> end1, Ref<BlockObject> end2, Ref<Joint2D> joint, const LevelDataJoint& data)
{
    // The definition is copied once and shared by both ends, so the caller's record may be a
    // temporary, as it is in ConnectRope.
    const JointConnection connection{joint, end1, end2, data.name, std::make_shared<const LevelDataJoint>(data)};
    for (const Ref<BlockObject>& end : {end1, end2}) {
        end->JointConnections().push_back(connection);
        end->AddJointBreak(data, joint);
    }
    return connection;
}

void JointManager::ConnectRope(
    RopeController& rope, Ref<BlockObject> end1, Ref<BlockObject> end2, Ref<HingeJoint2D> joint)
{
    // Blocks named Hook and Node give the name Hook_Node_ropelink. The made-up record lets the
    // link be treated as an ordinary hinge, though it is not listed among the level's joints.
    const LevelDataJoint data{.autoConfigAnchor = false,
        .end1 = end1->ObjectName(),
        .end2 = end2->ObjectName(),
        .name = fmt::format("{}_{}_ropelink", end1->ObjectName(), end2->ObjectName()),
        .type = JointType::Revolute};
    Connect(end1, end2, joint, data);
    rope.AddJoint(joint);
}

void JointManager::RemoveJoints(Ref<BlockObject> block)
{
    // The names are read before the block removes its joints. Names that the level does not list,
    // such as those of rope links, erase nothing.
    for (const JointConnection& connection : block->JointConnections()) {
        m_joints.erase(connection.Name);
    }
    block->RemoveJoints();
}

void JointManager::RemoveJoints(const std::vector<Ref<BlockObject>>& blocks)
{
    for (const Ref<BlockObject>& block : blocks) {
        RemoveJoints(block);
    }
}

void JointManager::TransferJoint(
    GameModelTarnwick& model, JointConnection connection, Ref<BlockObject> oldBlock, Ref<BlockObject> newBlock)
{
    if (connection.Block1 != oldBlock && connection.Block2 != oldBlock) {
        Log::Warning("Could not transfer joint: given block is not the joint's endpoint");
        return;
    }
    if (!connection.JointDefinition) {
        Log::Warning("TransferJoint: Joint definition missing");
        return;
    }
    const LevelDataJoint& data = *connection.JointDefinition;
    if (data.type == JointType::Rope) {
        TransferRopeJoint(connection, oldBlock, newBlock);
        return;
    }
    // The links are taken down while the connection still names the old block, and put back at the
    // end for the new one.
    UnlinkDestruction(data, connection.Block1, connection.Block2);
    // A destroy link has no joint to begin with and goes on. For other types an empty joint means
    // that it is gone, so the new block gets no connection.
    if (data.type != JointType::Destroy && !connection.Joint) {
        return;
    }

    const bool isFirstEnd = connection.Block1 == oldBlock;
    Ref<Joint2D> joint = connection.Joint;
    // The component lives on the first block, so replacing that block needs a new joint with the
    // old one's settings. Replacing the second only redirects the connected body.
    if (joint && isFirstEnd) {
        joint = AddJointOfKind(newBlock, data.type);
        joint->CopyFrom(*connection.Joint);
        // Must follow the copying, because the animator takes its limits and speed from the joint
        // as it is now.
        AddAnimators(model, data, joint, newBlock);
    } else if (joint) {
        joint->SetConnectedBody(newBlock->Body());
    }
    Reassign(connection, joint, oldBlock, newBlock);
    // The ends keep their order, so a one-way link still points the same way: if C replaces A in a
    // link from A to B, it runs from C to B.
    LinkDestruction(data, isFirstEnd ? newBlock : connection.Block1, isFirstEnd ? connection.Block2 : newBlock);
}

void JointManager::SwapJoints(Ref<BlockObject> a, Ref<BlockObject> b)
{
    // A third block maps to itself, so a joint from a to c becomes one from b to c, and a joint
    // from a to b becomes one from b to a.
    const auto swapped = [&](Ref<BlockObject> block) {
        if (block == a) {
            return b;
        }
        return block == b ? a : block;
    };
    for (const JointConnection& old : TakePhysicsJoints(a, b)) {
        const LevelDataJoint& data = *old.JointDefinition;
        const Ref<BlockObject> connector = swapped(old.Block1);
        const Ref<BlockObject> connected = swapped(old.Block2);
        // Built afresh from the record, so the anchors are again those meant for the old blocks
        // and are rescaled below.
        const Ref<Joint2D> joint = CreateJoint(m_levelManager, data, connector, connected, m_unbreakableJoints);
        joint->SetAnchor(ScaleAnchor(joint->Anchor(), old.Block1, connector));
        // An automatically configured anchor is left to the engine.
        if (!joint->AutoConfigureConnectedAnchor()) {
            joint->SetConnectedAnchor(ScaleAnchor(joint->ConnectedAnchor(), old.Block2, connected));
        }
        AddAnimators(m_model, data, joint, connector);
        Connect(connector, connected, joint, data);
    }
}

Ref<RopeController> JointManager::FindRope(Ref<BlockObject> block, std::string_view jointName)
{
    for (const Ref<RopeController>& rope : block->RopeConnections()) {
        if (rope && rope->JointName() == jointName) {
            return rope;
        }
    }
    return {};
}

// Anchors are in a block's local units, so the scale is worked out per axis: an anchor at 1 on a
// block of scale 2 becomes 1 * 2 / 0.5 = 4 on one of scale 0.5. The target's scale must not be
// zero on either axis.
Vec2 JointManager::ScaleAnchor(Vec2 anchor, Ref<BlockObject> from, Ref<BlockObject> to)
{
    return anchor * Vec2(from->GetTransform()->LossyScale()) / Vec2(to->GetTransform()->LossyScale());
}

} // namespace tarnwick
