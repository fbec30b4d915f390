/*
 * Holds up a jointed structure by pushing each balloon's body upwards in every physics step.
 * Initialize waits for the end of the frame, then takes the body, notes the start height and walks
 * the joints to sum the mass and count the balloons; until then the step does nothing. Each
 * balloon makes its own count and applies only its share, so the shares add up to the whole lift.
 * Tipping over, or a loss of mass noticed while bobbing, ends the bobbing for good.
 */
#include "world/hazards/HeliumBalloon.h"

#include "model/GameController.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"

namespace tarnwick {

REGISTER_COMPONENT(HeliumBalloon);

void HeliumBalloon::Start()
{
    if (GetComponent<BlockObject>()) {
        StartRoutine(Initialize());
    }
}

Routine HeliumBalloon::Initialize()
{
    m_blockObj = GetComponent<BlockObject>();
    if (!m_blockObj || !GameController::Find() || !GameController::Instance()->GameModel()) {
        co_return;
    }
    m_distance = m_blockObj->Distance();
    // A block distance of zero or less means no bobbing: the balloon just rises.
    m_constrainDistance = m_distance > 0.0f;
    m_moveUpwards = true;
    m_balloonTippedOver = false;
    m_balloonCount = 1;
    co_await EndOfFrame();
    m_rb = m_blockObj->Body();
    if (!m_rb) {
        co_return;
    }
    m_rb->SetGravityScale(BalloonGravityScale);
    m_rb->SetLinearDamping(BalloonLinearDrag);
    m_rb->SetAngularDamping(BalloonAngularDrag);
    m_startY = m_rb->Position().y;
    m_canLift = true;
    ReCalculateTotalMassFromConnections();
}

// Goes depth first through the joints. The visited list holds bodies, so loops of joints end and a
// body shared by several blocks is weighed once. For a balloon of mass 1 jointed to a crate of 4
// and on to another balloon of 1, the total is 6 and the count 2.
void HeliumBalloon::Walk(BlockObject& block, std::vector<Ref<Rigidbody2D>>& visited)
{
    for (const BlockObject::JointConnection& connection : std::vector(block.JointConnections())) {
        if (!connection.Joint || !connection.Block1 || !connection.Block2) {
            continue;
        }
        for (const Ref<BlockObject>& end : {connection.Block1, connection.Block2}) {
            const Ref<Rigidbody2D> body = end->Body();
            if (!body || std::ranges::find(visited, body) != visited.end()) {
                continue;
            }
            visited.push_back(body);
            m_totalMass += body->Mass();
            if (end->GetComponent<HeliumBalloon>()) {
                ++m_balloonCount;
            }
            Walk(*end, visited);
        }
    }
}

// The walk only adds to m_balloonCount, so the count must be set to 1, for this balloon, before
// the call.
void HeliumBalloon::ReCalculateTotalMassFromConnections()
{
    const Ref<Rigidbody2D> own = m_blockObj ? m_blockObj->Body() : nullptr;
    m_totalMass = own ? own->Mass() : 0.0f;
    if (!m_blockObj) {
        return;
    }
    std::vector<Ref<Rigidbody2D>> visited;
    if (own) {
        visited.push_back(own);
    }
    Walk(*m_blockObj, visited);
}

void HeliumBalloon::CompareNewTotalMass()
{
    const float previous = m_totalMass;
    m_balloonCount = 1;
    ReCalculateTotalMassFromConnections();
    // With load lost, the old, greater mass is kept while the count is the new one. If 6 falls to
    // 2, the lift is still worked out for 6 and the balloon pulls away faster.
    if (m_totalMass < previous) {
        m_constrainDistance = false;
        m_totalMass = previous;
    }
}

void HeliumBalloon::ReleaseBalloon()
{
    m_balloonTippedOver = true;
    if (m_blockObj) {
        m_blockObj->RemoveBreakableJoints();
    }
    // From here on the balloon carries only itself.
    m_totalMass = m_rb ? m_rb->Mass() : 0.0f;
    m_balloonCount = 1;
    m_constrainDistance = false;
}

void HeliumBalloon::OnPhysicsStep(float, GameModelTarnwick&)
{
    if (!m_rb || !m_blockObj || m_blockObj->IsDestroyed() || !m_canLift) {
        return;
    }
    const float rotation = m_rb->Rotation();
    if (!m_balloonTippedOver && (rotation > 90.0f || rotation < -90.0f)) {
        ReleaseBalloon();
        return;
    }
    // With gravity at -10, a mass of 6 and two balloons, the weight is 60 and the lift 60 + 160 =
    // 220, or 110 for each balloon. On the way down it is 60 - 160 = -100, or -50 each.
    const float weight = m_totalMass * -Physics2D::Gravity().y;
    float lift = weight + static_cast<float>(m_balloonCount) * LiftForcePerBalloon;
    if (m_constrainDistance) {
        const float height = m_rb->Position().y;
        if (m_moveUpwards) {
            // From a start height of 5 and a distance of 2, the balloon turns above 7 and below 3.
            // The lift for this step is already set, so a turn takes effect in the next one.
            if (height > m_startY + m_distance) {
                m_moveUpwards = false;
            }
        } else {
            lift = weight - static_cast<float>(m_balloonCount) * LiftForcePerBalloon;
            if (height < m_startY - m_distance) {
                m_moveUpwards = true;
            }
        }
        if (std::abs(m_rb->AngularVelocity()) >= BalloonAngularVelocityLimit) {
            CompareNewTotalMass();
        }
    }
    // The count starts at 1 and is only ever raised from there, so the division is never by zero.
    m_rb->AddForce(Vec2(0.0f, lift / static_cast<float>(m_balloonCount)));
    const Vec2 velocity = m_rb->LinearVelocity();
    // The limit holds in every direction: (12, 16) has length 20 and becomes (6, 8).
    if (SqrLength(velocity) > MaxBalloonVelocity * MaxBalloonVelocity) {
        m_rb->SetLinearVelocity(Normalized(velocity) * MaxBalloonVelocity);
    }
}

// Does nothing until Initialize has found the body, nor on a block already destroyed.
void HeliumBalloon::Pop()
{
    if (m_rb && m_blockObj && !m_blockObj->IsDestroyed()) {
        m_blockObj->OnEagleHit(1000.0f);
    }
}

void HeliumBalloon::StopLifting()
{
    // The physics step now returns at once, which leaves the body to its gravity and damping.
    m_canLift = false;
    if (m_blockObj) {
        m_blockObj->RemoveJoints();
    }
}

} // namespace tarnwick
