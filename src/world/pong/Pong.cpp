/*
 * Plays bat-and-ball levels: a paddle steps up and down after a tagged ball pig and redirects what
 * strikes it, while bricks throw birds back at a set speed. Paddle movement runs in physics steps
 * and the pig's wobble once a frame. The collision callbacks feed both games by changing
 * velocities, setting the wobble's size or dropping a block's strength to zero.
 */
#include "world/pong/Pong.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float ZeroLength = 0.00001f;
/// Sin 45 degrees: a rebound flatter than this is steepened.
constexpr float SteepEnough = 0.70710677f;
constexpr float Steepening = 0.125f;
constexpr float StepsPerSecondFactor = 240.0f;

// A length too near zero gives the zero vector instead of a division by it, so Rebound and Bounce
// return zero for a body at rest.
Vec2 SafeNormalized(Vec2 value)
{
    return Length(value) <= ZeroLength ? Vec2() : value / Length(value);
}

} // namespace

REGISTER_COMPONENT(PongPaddle);
REGISTER_COMPONENT(PongPig);
REGISTER_COMPONENT(BreakoutBlock);

void PongPaddle::Describe(Fields& fields)
{
    fields.Add("MultiplierX", MultiplierX);
    fields.Add("MultiplierY", MultiplierY);
    fields.Add("m_TargetTag", m_TargetTag);
}

void PongPaddle::Start()
{
    m_Body = GetComponent<Rigidbody2D>();
    if (m_Body) {
        m_Body->SetBodyType(RigidbodyType2D::Kinematic);
    }
}

float PongPaddle::StepLength(float gap, float dt)
{
    // A gap of 4 gives 0.2, which at a dt of 1/60 is a step of 0.8; gaps from 10 up share the top
    // speed of 120 units a second.
    return Clamp(gap / 20.0f, 0.075f, 0.5f) * dt * StepsPerSecondFactor;
}

void PongPaddle::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (std::exchange(m_TriggerFind, false)) {
        if (const Ref<GameObject> target = GameObject::FindWithTag(m_TargetTag)) {
            m_PongPig = target->GetComponent<BlockObject>();
        }
    }
    if (!m_PongPig || !m_PongPig->IsAlive() || !m_Body) {
        return;
    }
    const Vec2 paddle = m_Body->Position();
    const Vec2 target = m_PongPig->Position();
    const float gap = std::abs(paddle.y - target.y);
    if (std::abs(paddle.x - target.x) >= FollowRange || gap <= DeadZone) {
        return;
    }
    const float step = StepLength(gap, dt);
    m_Body->MovePosition(paddle + Vec2(0.0f, paddle.y > target.y ? -step : step));
}

Vec2 PongPaddle::Rebound(Vec2 velocity) const
{
    const Vec2 direction = SafeNormalized(velocity);
    float y = direction.y;
    if (std::abs(y) < SteepEnough) {
        const float sign = y < 0.0f ? -1.0f : 1.0f;
        // The push is strongest for a flat hit and fades to nothing at 45 degrees: direction (1,
        // 0) gets y = 0.125 and, with the default multipliers, leaves at (70, 7.5). A y of exactly
        // 0 counts as upward.
        y += sign * std::abs(direction.x) * (1.0f - std::abs(y) / SteepEnough) * Steepening;
    }
    return {direction.x * MultiplierX, y * MultiplierY};
}

void PongPaddle::OnCollisionEnter2D(const Collision2D& collision)
{
    if (collision.rigidbody) {
        collision.rigidbody->SetLinearVelocity(Rebound(collision.rigidbody->LinearVelocity()));
    }
}

void PongPig::Describe(Fields& fields)
{
    fields.Add("Velocity", Velocity);
    fields.Add("BounceLimit", BounceLimit);
    fields.Add("BounceThreshold", BounceThreshold);
}

void PongPig::Start()
{
    m_Block = GetComponent<BlockObject>();
    m_BounceAmplitudeMultiplier = 1.0f;
    m_BounceFrequencyMultiplier = 4.0f;
    if (m_Block && m_Block->Body()) {
        m_Block->Body()->SetLinearVelocity({Velocity, (Random::Value() - 0.5f) * Velocity});
    }
}

void PongPig::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!m_Block) {
        return;
    }
    if (collision.gameObject && collision.gameObject->GetComponent<Bird>()) {
        m_Block->SetStrength(0.0f);
        return;
    }
    const float mass = collision.rigidbody ? collision.rigidbody->Mass() : 0.0f;
    // Speed 40 and mass 1 give 0.08; from a product of 50 on, the cap of 0.1 holds. Without a
    // rigidbody the result is 0.
    m_MaxBounceAmplitude = std::min(Length(collision.relativeVelocity) * mass / 10.0f * 0.02f, 0.1f);
}

void PongPig::Update()
{
    const float t = m_BounceTimer + Time::DeltaTime();
    m_BounceTimer = t;
    // The wobble fades linearly: from 0.1 it reaches the default threshold of 0.01 after 0.9
    // seconds, and the timer then returns to 0 for the next hit.
    const float a = std::min(m_MaxBounceAmplitude * (1.0f - t) * m_BounceAmplitudeMultiplier, BounceLimit);
    m_BounceAmplitude = a;
    if (a > BounceThreshold) {
        const float theta = t * (a * 100.0f + m_BounceFrequencyMultiplier * 5.0f);
        GetTransform()->SetLocalScale(Vec3(a * std::sin(theta) + 1.0f, a * std::cos(theta) + 1.0f, 1.0f));
    } else {
        m_BounceTimer = 0.0f;
        m_BounceAmplitude = 0.0f;
        m_MaxBounceAmplitude = 0.0f;
    }
}

void BreakoutBlock::Describe(Fields& fields)
{
    fields.Add("FixedVelocity", FixedVelocity);
}

Vec2 BreakoutBlock::Bounce(Vec2 velocity, Vec2 normal) const
{
    // Mirrors the velocity in the surface, which needs a unit normal: (3, -4) on normal (0, 1)
    // becomes (3, 4), then (24, 32) at the default speed of 40.
    return SafeNormalized(velocity - 2.0f * Dot(velocity, normal) * normal) * FixedVelocity;
}

void BreakoutBlock::OnCollisionEnter2D(const Collision2D& collision)
{
    const Ref<Bird> bird = collision.gameObject ? collision.gameObject->GetComponent<Bird>() : nullptr;
    if (!bird || !collision.rigidbody) {
        return;
    }
    collision.rigidbody->SetLinearVelocity(Bounce(collision.relativeVelocity, collision.normal));
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->SetStrength(0.0f);
    }
}

} // namespace tarnwick
