/*
 * Each physics step finds a wheel in one of two states, told apart by m_path. Without a path it
 * counts down m_detachCooldown and then searches RailPath::All() for a rail to snap to. With one,
 * ConstrainToRail advances m_distance along the curve and writes the body's position, velocity
 * and, in most cases, rotation from it. AttachToPath and Detach switch between the states and also
 * start and stop the rolling loop.
 */
#include "world/rails/RailWheel.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "world/rails/RailPath.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(RailWheel);

namespace {

EngineLocal<std::vector<Ref<RailWheel>>> allWheels;

/// Below this the rolling is not heard; above it the volume follows the speed.
constexpr float QuietSpeed = 5.0f;

float Along(Vec2 velocity, Vec2 direction)
{
    return Dot(velocity, direction);
}

} // namespace

// Wheels that are gone are dropped before the list is handed out. The reference is to the live
// list, which changes as wheels are enabled and disabled.
const std::vector<Ref<RailWheel>>& RailWheel::All()
{
    std::erase_if(*allWheels, [](const Ref<RailWheel>& wheel) { return !wheel; });
    return *allWheels;
}

void RailWheel::Describe(Fields& fields)
{
    fields.Add("m_maxSpeed", m_maxSpeed);
    fields.Add("m_boostMaxSpeed", m_boostMaxSpeed);
    fields.Add("m_attachmentPoint", m_attachmentPoint);
    fields.Add("m_wheelType", m_wheelType);
    fields.Add("m_detachAngle", m_detachAngle);
    fields.Add("m_reattachCooldown", m_reattachCooldown);
    fields.Add("m_stopSpeed", m_stopSpeed);
    fields.Add("m_sparkParticles", m_sparkParticles);
    fields.Add("m_sparkEmissionMagnitude", m_sparkEmissionMagnitude);
}

void RailWheel::Start()
{
    GameEvents::GamePlay::GamePauseMenu.Add(this, &RailWheel::PauseWheelSound);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &RailWheel::ResumeWheelSound);
}

void RailWheel::OnEnable()
{
    if (std::ranges::find(*allWheels, Ref<RailWheel>(this)) == allWheels->end()) {
        allWheels->push_back(this);
    }
}

void RailWheel::OnDisable()
{
    // This also starts the cooldown, so a wheel that is enabled again waits before it can catch a
    // rail.
    Detach();
    std::erase(*allWheels, Ref<RailWheel>(this));
}

void RailWheel::Take()
{
    m_body = GetComponent<Rigidbody2D>();
    m_collider = GetComponentInChildren<CircleCollider2D>();
    m_block = GetComponent<BlockObject>();
}

void RailWheel::OnLevelReady(GameModelTarnwick&)
{
    Take();
}

void RailWheel::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    // The lookup is repeated for as long as no body has been found, since everything below depends
    // on one.
    if (!m_body) {
        Take();
    }
    if (!m_body || (m_block && !m_block->IsAlive())) {
        return;
    }
    if (m_path) {
        ConstrainToRail(dt);
        return;
    }
    m_detachCooldown -= dt;
    if (m_detachCooldown <= 0.0f) {
        TryAttachToRails();
    }
}

// Gives the world point that is held on the rail. The collider's offset is local, so it has to go
// through the collider's transform.
Vec2 RailWheel::AttachmentPosition() const
{
    if (m_attachmentPoint) {
        return m_attachmentPoint->Position2D();
    }
    if (m_collider) {
        return Vec2(m_collider->GetTransform()->TransformPoint(Vec3(m_collider->Offset(), 0.0f)));
    }
    return m_body ? m_body->Position() : GetTransform()->Position2D();
}

// Picks the normal of the rail that points against gravity, whichever way the rail was laid. With
// gravity (0, -10), direction (1, 0) gives 10 > 0 and so (0, 1); direction (-1, 0) gives -10 and
// again (0, 1).
Vec2 RailWheel::UpFromRailDir(Vec2 direction)
{
    const Vec2 g = Physics2D::Gravity();
    return g.x * direction.y - g.y * direction.x > 0.0f ? Vec2(-direction.y, direction.x)
                                                        : Vec2(direction.y, -direction.x);
}

// Compares cosines instead of angles: at the default 30 degrees the dot product of the two up
// vectors must be at least about 0.866.
bool RailWheel::IsAngleValid(Vec2 up) const
{
    const Vec2 bodyUp = Rotated(Vec2(0.0f, 1.0f), m_body ? m_body->Rotation() : 0.0f);
    return Dot(up, bodyUp) >= std::cos(m_detachAngle * Pi / 180.0f);
}

bool RailWheel::TryAttachToRails()
{
    const Vec2 attachment = AttachmentPosition();
    const float radius = m_collider ? m_collider->Radius() : 0.5f;
    // Squared distances are compared, so a radius of 0.5 gives a reach of 0.25. The limit shrinks
    // only when a rail passes every test, so a nearer rail that is refused does not hide a farther
    // one that fits.
    float best = radius * radius;
    Ref<RailPath> candidate;
    for (const Ref<RailPath>& path : RailPath::All()) {
        const float along = path->FindClosestDistance(attachment);
        const Vec2 point = path->GetPositionAtDistance(along);
        const float squared = SqrLength(attachment - point);
        if (!(squared < best)) {
            continue;
        }
        const Vec2 up = UpFromRailDir(path->GetDirectionAtDistance(along));
        if (m_wheelType != WheelType::Sticky && !IsAngleValid(up)) {
            continue;
        }
        // The side is judged by the body's position, not the attachment point, which may lie
        // almost on the rail itself.
        const bool above = Dot(up, m_body->Position() - point) > 0.0f;
        if ((m_wheelType == WheelType::Top && !above) || (m_wheelType == WheelType::Bottom && above)) {
            continue;
        }
        candidate = path;
        best = squared;
    }
    if (candidate) {
        AttachToPath(candidate);
    }
    return static_cast<bool>(candidate);
}

void RailWheel::AttachToPath(Ref<RailPath> path)
{
    m_path = path;
    const Vec2 attachment = AttachmentPosition();
    m_distance = path->FindClosestDistance(attachment);
    const Vec2 direction = path->GetDirectionAtDistance(m_distance);
    const Vec2 point = path->GetPositionAtDistance(m_distance);
    // The body moves by the gap between attachment point and rail, which puts the attachment point
    // on the curve and not the body's centre.
    m_body->SetPosition(m_body->Position() + (point - attachment));
    // Only the part of the velocity along the rail survives: (3, 4) on a rail with direction (1,
    // 0) becomes (3, 0).
    const float speed = std::clamp(Along(m_body->LinearVelocity(), direction), -m_maxSpeed, m_maxSpeed);
    m_body->SetLinearVelocity(direction * speed);
    AudioWrapper::Instance()->PostEvent(std::string(LoopSound), GetGameObject());
}

void RailWheel::ConstrainToRail(float dt)
{
    const RailPath& path = *m_path;
    Vec2 direction = path.GetDirectionAtDistance(m_distance);
    if (m_wheelType != WheelType::Sticky && !IsAngleValid(UpFromRailDir(direction))) {
        Detach();
        return;
    }
    float v = Along(m_body->LinearVelocity(), direction);
    m_distance += v * dt;
    const float length = path.TotalLength();
    if (path.IsCircular()) {
        if (length > 0.0f) {
            // Wraps in both directions: on a ring of length 10, 12 becomes 2 and -1 becomes 9.
            m_distance -= length * std::floor(m_distance / length);
        }
    } else {
        m_distance = std::clamp(m_distance, 0.0f, length);
        // An end counts only while the wheel moves outwards, so one that rests there or rolls back
        // inwards stays attached.
        const bool atStart = v < 0.0f && m_distance <= 0.0f;
        const bool atEnd = v > 0.0f && m_distance >= length;
        if (atStart || atEnd) {
            const Ref<RailNode> end = path.GetNearestNode(atStart ? 0.0f : length);
            if (!end || !end->HasBlocker()) {
                Detach();
                return;
            }
            v = 0.0f;
        }
    }
    direction = path.GetDirectionAtDistance(m_distance);
    const Vec2 point = path.GetPositionAtDistance(m_distance);
    Ref<RailNode> node = path.GetCurrentNode(m_distance);
    // A boost node at an end of the line takes precedence over the current node when it is the
    // nearest one.
    if (const Ref<RailNode> nearest = path.GetNearestNode(m_distance);
        nearest && nearest->IsBoost() && (nearest->IsStartPoint || nearest->IsEndPoint)) {
        node = nearest;
    }
    if (node) {
        CheckBoost(direction, *node, v);
    }
    m_body->SetPosition(m_body->Position() + (point - AttachmentPosition()));
    const bool boosting = node && node->IsBoost();
    // The higher limit holds only while the node is a boost. With the defaults, a wheel that
    // leaves a boost at 35 is cut to 20 in the next step.
    const float top = boosting ? m_boostMaxSpeed : m_maxSpeed;
    float speed = std::clamp(Along(m_body->LinearVelocity(), direction), -top, top);
    // Slow rolling is brought to rest, except on a boost, where the wheel must be able to gather
    // speed from zero.
    if (!boosting && std::abs(speed) < m_stopSpeed) {
        speed = 0.0f;
    }
    m_body->SetLinearVelocity(direction * speed);
    UpdateWheelSound(speed);

    const Vec2 g = Physics2D::Gravity();
    const Vec2 body = m_body->Position();
    if (m_wheelType == WheelType::Sticky) {
        if (!path.IsCircular()) {
            // The cross product tells on which side of the rail the body lies, and the rotation
            // turns the body's up away from the rail on that side. On a ring the rotation of a
            // sticky wheel is left alone.
            const bool onLeft = direction.x * (body.y - point.y) - direction.y * (body.x - point.x) >= 0.0f;
            m_body->SetRotation(AngleOf(onLeft ? direction : -direction));
            m_body->SetAngularVelocity(0.0f);
        }
    } else {
        // This must choose the same side as UpFromRailDir. Otherwise the body would be turned
        // upside down and fail IsAngleValid in the next step.
        m_body->SetRotation(AngleOf(g.x * direction.y - g.y * direction.x > 0.0f ? direction : -direction));
        m_body->SetAngularVelocity(0.0f);
    }
    SetParticleEmissionEnabled(Length(m_body->LinearVelocity()) > m_sparkEmissionMagnitude);
}

// Pushes the wheel the way it already rolls; a speed of zero counts as forward. The force scales
// with the mass, so heavy and light blocks accelerate alike: a multiplier of 2 under gravity 10
// gives 20.
void RailWheel::CheckBoost(Vec2 direction, const RailNode& node, float speed)
{
    if (!node.IsBoost()) {
        return;
    }
    const float sign = speed >= 0.0f ? 1.0f : -1.0f;
    const float weight = std::abs(Physics2D::Gravity().y) * m_body->Mass();
    m_body->AddForce(direction * sign * node.BoostMultiplier() * weight);
}

void RailWheel::Detach()
{
    m_path = {};
    // The wheel is usually still within reach of the rail it has just left, and without this wait
    // it would snap back in the next step.
    m_detachCooldown = m_reattachCooldown;
    SetParticleEmissionEnabled(false);
    AudioWrapper::Instance()->StopEvent(std::string(LoopSound), GetGameObject());
}

void RailWheel::UpdateWheelSound(float speed)
{
    // The volume is set to zero once, when the speed drops below the limit; m_makingSound keeps
    // later slow steps from sending it again. The loop itself keeps running until Detach.
    if (std::abs(speed) < QuietSpeed) {
        if (m_makingSound) {
            AudioWrapper::Instance()->SetParameter(std::string(LoopSound), "Volume", 0.0f, GetGameObject());
            m_makingSound = false;
        }
        return;
    }
    // A speed of 20 gives a volume of 0.2, and 40 gives 0.4.
    AudioWrapper::Instance()->SetParameter(std::string(LoopSound), "Volume", std::abs(speed) / 100.0f, GetGameObject());
    m_makingSound = true;
}

void RailWheel::SetParticleEmissionEnabled(bool enabled)
{
    if (m_sparkParticles) {
        m_sparkParticles->emission.enabled = enabled;
    }
}

void RailWheel::PauseWheelSound()
{
    if (GetGameObject()->ActiveSelf()) {
        AudioWrapper::Instance()->PauseEvent(std::string(LoopSound), 0.0f);
    }
}

void RailWheel::ResumeWheelSound()
{
    if (GetGameObject()->ActiveSelf()) {
        AudioWrapper::Instance()->ResumeEvent(std::string(LoopSound), 0.0f);
    }
}

} // namespace tarnwick
