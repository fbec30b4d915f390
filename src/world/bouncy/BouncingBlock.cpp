/*
 * Handles impacts on springy blocks in four independent components. BouncingBlock changes the
 * motion of the body that hit, using a cooldown and a bounce count kept per body. The cloth and
 * drum components only start animations, the cloth with a sound. BounceScaleEffect turns an impact
 * into an amplitude, which its Update fades out frame by frame while it scales the sprite's
 * parent.
 */
#include "world/bouncy/BouncingBlock.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BouncingBlock);
REGISTER_COMPONENT(BouncyClothBlock);
REGISTER_COMPONENT(DrumskinBlock);
REGISTER_COMPONENT(BounceScaleEffect);

namespace {

// Linear search. The pointer leads into the vector, so it is valid only until an entry is added or
// erased.
template <class T>
T* Entry(std::vector<std::pair<Ref<Rigidbody2D>, T>>& entries, const Ref<Rigidbody2D>& body)
{
    for (auto& [key, value] : entries) {
        if (key == body) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

// The first match wins, in the order bird, block, plain body. An object with none of them gives
// zero.
Vec2 BouncingBlock::GetCachedVelocity(const GameObject& object)
{
    if (const Ref<Bird> bird = object.GetComponent<Bird>()) {
        return bird->CachedPrevStepVelocity();
    }
    if (const Ref<BlockObject> block = object.GetComponent<BlockObject>()) {
        return block->CachedPrevStepVelocity();
    }
    if (const Ref<Rigidbody2D> body = object.GetComponent<Rigidbody2D>()) {
        return body->LinearVelocity();
    }
    return {};
}

// With a multiplier of 1.25 the first bounce gives 1.25, the second about 1.14 and the third about
// 0.93, so from the third on the body loses speed. The cap of 1 holds the first bounce down, where
// the root alone would give 1.29.
float BouncingBlock::BounceFactor(int count) const
{
    return m_bounceMultiplier * std::min(1.0f, 1.0f / std::sqrt(static_cast<float>(count) * BounceChanceFactor));
}

void BouncingBlock::Describe(Fields& fields)
{
    fields.Add("m_bounceMultiplier", m_bounceMultiplier);
    fields.Add("m_normalAngleOffset", m_normalAngleOffset);
}

void BouncingBlock::OnCollisionEnter2D(const Collision2D& collision)
{
    const Ref<Rigidbody2D> body = collision.rigidbody;
    if (!body || body->BodyType() != RigidbodyType2D::Dynamic || collision.contacts.empty()) {
        return;
    }
    const float now = Time::Now();
    if (float* last = Entry(m_lastBounceTime, body)) {
        // A rejected contact does not renew the time. With hits at 0, 0.06 and 0.12 seconds, the
        // first and the third bounce.
        if (now - *last < BounceCooldown) {
            return;
        }
        *last = now;
    } else {
        m_lastBounceTime.emplace_back(body, now);
    }

    const Vec2 velocity = GetCachedVelocity(*body->GetGameObject());
    Vec2 normal = collision.contacts.front().normal;
    if (std::abs(m_normalAngleOffset) > 0.01f) {
        normal = Rotated(normal, m_normalAngleOffset);
    }
    int* counter = Entry(m_drumBounceCounters, body);
    if (counter == nullptr) {
        counter = &m_drumBounceCounters.emplace_back(body, 0).second;
    }
    *counter += 1;
    // A velocity of (3, -4) on a normal of (0, 1) mirrors to (3, 4), and a first bounce at 1.25
    // makes it (3.75, 5). The normal enters twice, so its sign does not matter.
    body->SetLinearVelocity((velocity - 2.0f * Dot(velocity, normal) * normal) * BounceFactor(*counter));
}

void BouncingBlock::LateUpdate()
{
    // Drops the entries of bodies that are gone. The count of a living body is never reset.
    std::erase_if(m_drumBounceCounters, [](const auto& entry) { return !entry.first; });
    std::erase_if(m_lastBounceTime, [](const auto& entry) { return !entry.first; });
}

void BouncyClothBlock::Start()
{
    _animator = GetComponent<Animator>();
}

void BouncyClothBlock::OnCollisionEnter2D(const Collision2D&)
{
    if (_animator) {
        _animator->SetTrigger(Bounce);
        AudioWrapper::Instance()->PostEvent(BounceScaleEffect::BumperSound);
    }
}

void DrumskinBlock::Start()
{
    m_animator = GetComponent<Animator>();
}

void DrumskinBlock::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!collision.rigidbody || collision.rigidbody->BodyType() != RigidbodyType2D::Dynamic || !m_animator) {
        return;
    }
    // A hit while the skin still quivers does not restart the animation.
    if (m_animator->CurrentState() != DrumskinState) {
        m_animator->Play(DrumskinState, 0.0f);
    }
}

void BounceScaleEffect::Describe(Fields& fields)
{
    fields.Add("BounceLimit", BounceLimit);
    fields.Add("BounceThreshold", BounceThreshold);
    fields.Add("m_disableSound", m_disableSound);
    fields.Add("m_manualCollision", m_manualCollision);
}

void BounceScaleEffect::Start()
{
    // Without a material both multipliers stay 0, so the amplitude is 0 and no wobble shows.
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>(); definition && definition->Material()) {
        m_BounceAmplitudeMultiplier = definition->Material()->bounceAmplitudeMultiplier;
        m_BounceFrequencyMultiplier = definition->Material()->bounceFrequencyMultiplier;
    }
    const Ref<SpriteRenderer> renderer = GetComponentInChildren<SpriteRenderer>();
    // The scale goes on the renderer's parent. Without one m_scaleTransform stays null and Update
    // does nothing, though the sound still plays.
    if (!renderer || !renderer->GetTransform()->Parent()) {
        Log::Warning(
            "Unable to find renderer for " + GetGameObject()->ObjectName() + ", bounce effect will be disabled");
        return;
    }
    m_scaleTransform = renderer->GetTransform()->Parent();
    m_baseScale = m_scaleTransform->LocalScale();
}

void BounceScaleEffect::OnCollisionEnter2D(const Collision2D& collision)
{
    if (m_manualCollision) {
        return;
    }
    SetAmplitudeOnCollision(collision);
    if (!m_disableSound) {
        AudioWrapper::Instance()->PostEvent(BumperSound, GetGameObject());
    }
}

void BounceScaleEffect::SetAmplitudeOnCollision(const Collision2D& collision)
{
    if (!collision.rigidbody) {
        return;
    }
    // Speed 10 and mass 2 give 0.04; the cap of 0.1 is reached when speed times mass is 50. The
    // timer is left alone, so a hit during a wobble changes its strength but not its place in
    // time.
    m_MaxBounceAmplitude
        = std::min(Length(collision.relativeVelocity) * collision.rigidbody->Mass() / 10.0f * 0.02f, 0.1f);
}

void BounceScaleEffect::Update()
{
    if (!m_scaleTransform) {
        return;
    }
    const float t = m_BounceTimer + Time::DeltaTime();
    m_BounceTimer = t;
    // The fade is steep at first: half the amplitude is gone after 0.0625 seconds and all of it
    // after 1. A start of 0.04 with multiplier 1 falls to the default threshold after about 0.32
    // seconds.
    const float a = std::min(
        (m_MaxBounceAmplitude - m_MaxBounceAmplitude * std::pow(t, 0.25f)) * m_BounceAmplitudeMultiplier, BounceLimit);
    m_BounceAmplitude = a;
    if (a > BounceThreshold) {
        const float w = a * 100.0f + m_BounceFrequencyMultiplier * 5.0f;
        m_scaleTransform->SetLocalScale(Vec3(
            (a * std::sin(t * w) + 1.0f) * m_baseScale.x, (a * std::cos(t * w) + 1.0f) * m_baseScale.y, m_baseScale.z));
    } else {
        // Idle frames come here too and hold the timer at zero, so the next impact starts a full
        // wobble.
        m_BounceAmplitude = 0.0f;
        m_MaxBounceAmplitude = 0.0f;
        m_BounceTimer = 0.0f;
    }
}

} // namespace tarnwick
