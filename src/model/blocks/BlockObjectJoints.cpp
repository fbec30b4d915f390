/*
 * Keeps the links between jointed blocks and passes destruction along them. A connection can be
 * listed at both its ends, so removal clears it from both before the joint itself is destroyed.
 * Destruction travels by a separate list of destroyable children, which are hit for their whole
 * remaining strength, at once or after a timer.
 */
#include "model/blocks/BlockObject.h"
#include "model/level/LevelDataJoint.h"
#include "platform/Engine.h"
#include "platform/physics/Joint2D.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

Ref<BlockObject> BlockObject::JointConnection::GetOther(Ref<BlockObject> block) const
{
    if (block == Block1) {
        return Block2;
    }
    return block == Block2 ? Block1 : nullptr;
}

void BlockObject::AddJointBreak(const LevelDataJoint& data, Ref<Joint2D> joint)
{
    if (data.breakable && !data.SpreadsDestruction()) {
        m_jointBreaks.push_back({joint, data.breakForce});
    }
}

void BlockObject::RemoveJoints()
{
    RemoveJointsIf([](const JointConnection&) { return true; });
}

void BlockObject::RemoveBreakableJoints()
{
    RemoveJointsIf([](const JointConnection& connection) {
        const Ref<Joint2D> joint = connection.Joint;
        // One infinite limit is enough to keep a joint: break force 50 with infinite torque stays.
        // Connections whose joint is already gone are cleared too.
        return !joint || (joint->BreakForce() != Infinity && joint->BreakTorque() != Infinity);
    });
}

void BlockObject::RemoveJointIfFound(Ref<BlockObject> other)
{
    RemoveJointsIf(
        [&](const JointConnection& connection) { return connection.Block1 == other || connection.Block2 == other; });
}

void BlockObject::RemoveJointsIf(const std::function<bool(const JointConnection&)>& matches)
{
    // Walks a copy, because the erasing below also shrinks this block's own list.
    for (const JointConnection& connection : std::vector(m_jointConnections)) {
        if (!matches(connection)) {
            continue;
        }
        for (const Ref<BlockObject>& end : {connection.Block1, connection.Block2}) {
            if (end) {
                std::erase(end->m_jointConnections, connection);
            }
        }
        Destroy(connection.Joint);
    }
}

void BlockObject::DestroyAttachedRopes()
{
    for (const Ref<RopeController>& rope : std::vector(m_ropeConnections)) {
        if (!rope) {
            continue;
        }
        const auto nodes = rope->GetNodesFrom(this);
        if (!nodes.empty() && nodes.front() && nodes.front()->IsAlive()) {
            nodes.front()->OnHit(nodes.front()->MaxStrength());
        }
    }
}

void BlockObject::DestroyJoints()
{
    for (const Ref<BlockObject>& child : std::vector(m_destroyableChildren)) {
        // A gravity field outlives its planet, to collapse in its own time.
        if (child && !Strings::Contains(child->BlockId(), "BLOCK_SENSOR_GRAVITATION")) {
            child->DestroyFromJointConnection();
        }
    }
}

void BlockObject::DestroyFromJointConnection()
{
    if ((m_toBeRemovedFromDestroyJoint && m_strength <= 0.0f) || !IsAlive()) {
        return;
    }
    // For a block with a destroy timer this flag makes StepTimers count down and deal the hit
    // later; without one the hit lands right here.
    m_toBeRemovedFromDestroyJoint = true;
    Stir();
    if (!HasDestroyTimer()) {
        OnHit(m_strength);
    }
}

} // namespace tarnwick
