/*
 * Turns the rotation of a wheel into changes of rope length. When the level is ready, Convert
 * replaces the hinges of each rope that starts here with distance joints and adds one main cord
 * from the wheel to the far end. Each physics step then drops broken ropes, works out one change
 * from the wheel's spin, and walks it through the connected ropes with ApplyRecurse and PassOn.
 * The list of touched ropes is shared by the whole walk, across pulleys, so loops come to an end.
 */
#include "world/ropes/Pulley.h"

#include "audio/AudioWrapper.h"
#include "model/joints/JointManager.h"
#include "model/level/WorldBlock.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

REGISTER_COMPONENT(Pulley);

namespace {

/// The node joints start a little short, so that the rope looks taut.
constexpr float NodeTension = 0.075f;
/// A hinge whose link sits on its anchor, but for rounding.
constexpr float ZeroSpan = 0.001f;

// Limits only the greatest distance, so the joint behaves like a cord: its ends may come closer
// but not move farther apart than the length.
Ref<DistanceJoint2D> AddCord(Ref<GameObject> object, Ref<Rigidbody2D> connected, Vec2 connectedAnchor, float length)
{
    const Ref<DistanceJoint2D> cord = object->AddComponent<DistanceJoint2D>();
    cord->SetConnectedBody(connected);
    cord->SetConnectedAnchor(connectedAnchor);
    cord->SetAutoConfigureDistance(false);
    cord->SetMaxDistanceOnly(true);
    cord->SetDistance(length);
    return cord;
}

// Swaps a hinge for a cord and redirects the connection entries of both bodies to it. Both bodies
// must carry a BlockObject.
Ref<DistanceJoint2D> ReplaceByCord(Ref<HingeJoint2D> hinge, float length)
{
    hinge->SetEnabled(false);
    const auto cord = AddCord(hinge->GetGameObject(), hinge->ConnectedBody(), hinge->ConnectedAnchor(), length);
    std::shared_ptr<LevelDataJoint> record;
    for (const Ref<Rigidbody2D>& body : {hinge->AttachedRigidbody(), hinge->ConnectedBody()}) {
        for (BlockObject::JointConnection& connection : body->GetComponent<BlockObject>()->JointConnections()) {
            if (connection.Joint == hinge) {
                // The definition is copied at the first match and the copy is shared by both
                // sides, so the joint data the hinge came with keeps its type.
                record = record ? record : std::make_shared<LevelDataJoint>(*connection.JointDefinition);
                record->type = JointType::Distance;
                connection.Joint = cord;
                connection.JointDefinition = record;
            }
        }
    }
    return cord;
}

void ReportLength(const RopeController& rope, float length)
{
    if (length > rope.MaxLength()) {
        Log::Warning("Rope {} length is more than the configured maximum length for pulley", rope.ObjectName());
    } else if (length < rope.MinLength()) {
        Log::Warning("Rope {} length is less than the configured minimum length for pulley", rope.ObjectName());
    }
    Log::Info("Pulley-rope {} total length is {} (limits set to {}..{})", rope.ObjectName(), length, rope.MinLength(),
        rope.MaxLength());
}

bool IsBroken(Ref<RopeController> rope)
{
    return !rope || rope->HasBrokenNodes();
}

/// True when the rope is whole and the motion had not reached it yet.
bool Touch(Ref<RopeController> rope, std::vector<Ref<RopeController>>& touched)
{
    if (IsBroken(rope) || std::ranges::count(touched, rope) > 0) {
        return false;
    }
    touched.push_back(rope);
    return true;
}

Ref<Pulley> PulleyOn(Ref<BlockObject> block)
{
    return block ? block->GetComponent<Pulley>() : nullptr;
}

} // namespace

void Pulley::Describe(Fields& fields)
{
    fields.Add("soundThreshold", soundThreshold);
}

void Pulley::OnSetup(const WorldBlock& data)
{
    if (data.pulley) {
        m_MotorSpeed = data.pulley->motorSpeed;
    } else {
        Log::Warning("Pulley {} missing behaviour definitions!", ObjectName());
    }
}

// The ropes must already be registered with the block, which RopeController::Finish does. Ropes
// that only end here are not driven by this pulley.
void Pulley::OnLevelReady(GameModelTarnwick&)
{
    m_Pulley = GetComponent<BlockObject>();
    m_Joints.clear();
    for (const Ref<RopeController>& rope : m_Pulley->RopeConnections()) {
        if (rope->End1() == m_Pulley) {
            m_Joints.push_back(Convert(rope));
        }
    }
}

void Pulley::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!m_Pulley) {
        return;
    }
    RemoveBrokenRopes();
    // The angular velocity is in degrees per second. With a motor speed of 0.5, 180 degrees per
    // second and a step of 0.02, about 0.031 of rope is paid out.
    const float change = m_MotorSpeed * m_Pulley->Body()->AngularVelocity() * Deg2Rad * dt;
    m_Touched.clear();
    ApplyRecurse(change, m_Touched);
    SetSounding(std::abs(change) > soundThreshold);
}

void Pulley::OnDisable()
{
    SetSounding(false);
}

// Expects a rope with at least one hinge, whose first hinge connects to this pulley and whose last
// connects to the far end.
Pulley::DrivenRope Pulley::Convert(Ref<RopeController> rope) const
{
    DrivenRope driven{rope};
    const std::vector<Ref<HingeJoint2D>> hinges = rope->GetJointsFrom(m_Pulley);
    float length = 0.0f;
    for (const Ref<HingeJoint2D>& hinge : hinges) {
        // Three spans of 0.5 give cords of 0.425 each but a total length of 1.5: the tension
        // shortens the node joints, not the main cord. A link that sits on its anchor keeps its
        // hinge.
        const float span = Distance(hinge->AttachedRigidbody()->Position(), hinge->WorldConnectedAnchor());
        if (span > ZeroSpan) {
            driven.nodeJoints.push_back(ReplaceByCord(hinge, span - NodeTension));
            length += span;
        }
    }

    const Ref<BlockObject> farEnd = rope->GetOtherEnd(m_Pulley);
    driven.pulleyJoint = AddCord(GetGameObject(), farEnd->Body(), hinges.back()->ConnectedAnchor(), length);
    driven.pulleyJoint->SetAnchor(hinges.front()->ConnectedAnchor());
    const LevelDataJoint record{.end1 = ObjectName(),
        .end2 = farEnd->ObjectName(),
        .name = ObjectName() + farEnd->ObjectName(),
        .type = JointType::Distance};
    JointManager::Connect(m_Pulley, farEnd, driven.pulleyJoint, record);
    ReportLength(*rope, length);
    return driven;
}

// The main cord runs straight from wheel to load, so it would go on holding the load after the
// rope between them had broken. The entries in both blocks' connection lists go first, while the
// joint still exists to be compared with.
void Pulley::RemoveBrokenRopes()
{
    for (const DrivenRope& driven : m_Joints) {
        if (!IsBroken(driven.rope) || !driven.pulleyJoint) {
            continue;
        }
        const Ref<Rigidbody2D> farBody = driven.pulleyJoint->ConnectedBody();
        for (const Ref<BlockObject>& end : {m_Pulley, farBody ? farBody->GetComponent<BlockObject>() : nullptr}) {
            if (end) {
                std::erase_if(end->JointConnections(), [&](const auto& c) { return c.Joint == driven.pulleyJoint; });
            }
        }
        DestroyImmediate(driven.pulleyJoint);
    }
    std::erase_if(m_Joints, [](const DrivenRope& driven) { return IsBroken(driven.rope); });
}

// Works only on ropes that start at this pulley; one that merely ends here is logged and left as
// it is.
void Pulley::Apply(Ref<RopeController> rope, float change)
{
    const auto driven = std::ranges::find(m_Joints, rope, &DrivenRope::rope);
    if (driven == m_Joints.end()) {
        Log::Warning("Attempting to modify rope {} not registered to pulley {}", rope->ObjectName(), ObjectName());
        return;
    }
    if (!driven->pulleyJoint) {
        return;
    }
    // A rope that starts beyond a limit is never pushed further past it.
    const float length = driven->pulleyJoint->Distance();
    // With limits 2 to 5 and a length of 6, a change of 0.1 leaves 6, while -0.1 gives 5.9, which
    // is then the new upper bound until the rope is back within its limits.
    const float changed
        = Clamp(length + change, std::min(length, rope->MinLength()), std::max(length, rope->MaxLength()));
    driven->pulleyJoint->SetDistance(changed);
    for (const Ref<DistanceJoint2D>& joint : driven->nodeJoints) {
        if (joint) {
            // The length is shared out evenly, whatever the spans were at first: 3 over six cords
            // is 0.5 each.
            joint->SetDistance(changed / static_cast<float>(driven->nodeJoints.size()));
        }
    }
}

// Changes the ropes that start here, then carries the motion on from each far end. The walk can
// return to this pulley while this loop is still running, so nothing in it may add to or remove
// from m_Joints.
void Pulley::ApplyRecurse(float change, Touched& touched)
{
    if (change == 0.0f) {
        return;
    }
    for (const DrivenRope& driven : m_Joints) {
        if (!Touch(driven.rope, touched)) {
            continue;
        }
        Apply(driven.rope, change);
        const Ref<BlockObject> farEnd = driven.rope->GetOtherEnd(m_Pulley);
        if (const Ref<Pulley> next = PulleyOn(farEnd)) {
            next->ApplyRecurse(change, touched);
        } else {
            PassOn(farEnd, change, touched);
        }
    }
}

// Carries the motion on from a block that is not a pulley. The rope it arrived by is already
// touched and is skipped.
void Pulley::PassOn(Ref<BlockObject> link, float change, Touched& touched)
{
    if (!link) {
        return;
    }
    for (const Ref<RopeController>& rope : link->RopeConnections()) {
        if (!Touch(rope, touched)) {
            continue;
        }
        const Ref<BlockObject> farEnd = rope->GetOtherEnd(link);
        if (const Ref<Pulley> next = PulleyOn(farEnd)) {
            // The sign turns round here: when one pulley pays out 0.1, the pulley on the other
            // side of the link winds in 0.1. Ropes between plain blocks keep their length and only
            // pass the change on.
            next->Apply(rope, -change);
            next->ApplyRecurse(-change, touched);
        } else {
            PassOn(farEnd, change, touched);
        }
    }
}

void Pulley::SetSounding(bool sounding)
{
    // An event is posted only when the state changes, so the loop is not started afresh in every
    // step.
    if (std::exchange(m_MakingSound, sounding) != sounding) {
        AudioWrapper::Instance()->PostEvent(
            sounding ? "SFX/Gameplay/Pulley/LoopStart" : "SFX/Gameplay/Pulley/LoopStop", GetGameObject());
    }
}

} // namespace tarnwick
