/*
 * Moves a floating hand by smooth damping towards a target and, on arrival, waits a random pause
 * before drawing the next target around the hand's waypoint.
 */
#include "bosses/hitpoints/BossGolemParts.h"

#include "platform/animation/Tween.h"
#include "platform/core/Random.h"

namespace tarnwick {

REGISTER_COMPONENT(BossGolemWaypoint);
REGISTER_COMPONENT(BossGolemHand);
REGISTER_COMPONENT(BossGolemLevelLogic);

void BossGolemWaypoint::Describe(Fields& fields)
{
    fields.Add("m_Type", m_Type);
}

void BossGolemHand::Describe(Fields& fields)
{
    fields.Add("m_HoverDistance", m_HoverDistance);
    fields.Add("m_InitialSpeed", m_InitialSpeed);
    fields.Add("m_HoverSpeed", m_HoverSpeed);
    fields.Add("m_HoldDuration", m_HoldDuration);
    fields.Add("m_MinTravelTime", m_MinTravelTime);
    fields.Add("m_TargetThreshold", m_TargetThreshold);
}

void BossGolemHand::SetWaypoint(Vec2 point)
{
    m_Waypoint = point;
    m_Target = point;
    m_MaxSpeed = m_InitialSpeed;
}

void BossGolemHand::PickNewTarget()
{
    const float angle = Random::Range(0.0f, 2.0f * Pi);
    // The square root spreads the spots evenly over the disc, where a plain random radius would
    // crowd them at the centre: a draw of 0.25 gives half of m_HoverDistance.
    const float radius = std::sqrt(Random::Range(0.0f, 1.0f));
    m_Target = m_Waypoint + Vec2(std::cos(angle), std::sin(angle)) * radius * m_HoverDistance;
    m_MaxSpeed = m_HoverSpeed;
    m_Delay = {};
}

void BossGolemHand::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    const Ref<Transform> transform = GetTransform();
    const Vec2 position = SmoothDamp(transform->Position2D(), m_Target, m_Velocity, m_MinTravelTime, m_MaxSpeed, dt);
    transform->SetPosition(Vec3(position, 0.0f));
    // The hand stays within the threshold for many steps, so the running check keeps each of them
    // from starting a further pause.
    if (Length(m_Target - position) <= m_TargetThreshold && !m_Delay.IsRunning()) {
        m_Delay = Invoke(Random::Range(m_HoldDuration.x, m_HoldDuration.y), [this] { PickNewTarget(); });
    }
}

void BossGolemHand::OnDisable()
{
    m_Delay.Stop();
}

} // namespace tarnwick
