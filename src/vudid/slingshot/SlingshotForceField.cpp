/*
 * Pushes dynamic bodies back out of an area as they enter it, with a ripple and a flash of the
 * glow. `FixedUpdate` compares the colliders inside with those of the step before, so a collider
 * counts on entry and not again until it has left. `LateUpdate` plays the flash that `Repel`
 * starts.
 */
#include "vudid/slingshot/SlingshotForceField.h"

#include "abilities/tractor/TractorBeam.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

namespace {

/// The impulse for a body that is nearly still.
constexpr float PushForce = 5.0f;
/// A moving body leaves this much faster than it came.
constexpr float BounceGain = 1.1f;
// It is compared with squared lengths, so a speed of up to 0.01 counts as still.
constexpr float NearlyZeroSquared = 1e-4f;
constexpr float FlashAlpha = 0.5f;
constexpr float FlashDuration = 0.35f;

} // namespace

void SlingshotForceField::Initialize(Ref<Transform> area, Ref<Transform> waves, Ref<Transform> glow)
{
    m_area = area->GetComponent<Collider2D>();
    m_waveParticles = waves->GetComponent<ParticleSystem>();
    m_forceFieldSprite = glow->GetComponent<SpriteRenderer>();
    glow->GetGameObject()->SetActive(true);
    TractorBeam::TractorBeamActivatedCallback().Add(this, &SlingshotForceField::TractorBeamActivated);
}

void SlingshotForceField::TractorBeamActivated(const std::vector<Ref<BlockObject>>& blocks)
{
    for (const Ref<BlockObject>& block : blocks) {
        m_ignoreIds.push_back(block->BlockId());
    }
}

void SlingshotForceField::FixedUpdate()
{
    std::vector<Ref<Collider2D>> inside = m_area->Overlap(LayerMask::Of({"Default", "Blocks"}));
    for (const Ref<Collider2D>& collider : inside) {
        const bool hasEntered = std::ranges::count(m_inside, collider) == 0;
        if (hasEntered && !Ignores(*collider)) {
            Repel(*collider->AttachedRigidbody());
        }
    }
    m_inside = std::move(inside);
}

bool SlingshotForceField::Ignores(const Collider2D& collider) const
{
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    // `Repel` relies on this test, as it needs a body to push.
    if (!body || !body->IsDynamic()) {
        return true;
    }
    const Ref<BlockObject> block = body->GetComponent<BlockObject>();
    return block && std::ranges::count(m_ignoreIds, block->BlockId()) > 0;
}

void SlingshotForceField::Repel(Rigidbody2D& body)
{
    Vec2 outwards = Normalized(body.WorldCenterOfMass() - m_area->Bounds().Center());
    if (SqrLength(outwards) < NearlyZeroSquared) {
        outwards = Direction(Random::Range(0.0f, 360.0f));
    }
    const Vec2 velocity = body.LinearVelocity();
    if (SqrLength(velocity) <= NearlyZeroSquared) {
        body.AddForce(outwards * PushForce, ForceMode2D::Impulse);
    } else if (Dot(velocity, outwards) < 0.0f) {
        // The impulse is mass times the change in velocity. A body of mass 2 that comes in at (-3,
        // 0), with outwards at (1, 0), gets 2 * (3.3 + 3) = 12.6 and leaves at (3.3, 0).
        body.AddForce(body.Mass() * (Reflect(velocity, outwards) * BounceGain - velocity), ForceMode2D::Impulse);
    } else {
        // A body that is already on its way out gets no push, and so no ripple or flash either.
        return;
    }
    EmitParams wave;
    wave.position = m_area->ClosestPoint(body.WorldCenterOfMass());
    m_waveParticles->Emit(1, wave);
    TriggerFlash();
}

void SlingshotForceField::LateUpdate()
{
    if (!m_flashTimer) {
        return;
    }
    *m_flashTimer += Time::DeltaTime();
    const float progress = *m_flashTimer / FlashDuration;
    // The clamped term climbs from 0 to 1 at half time, 0.175 seconds, and falls back to 0. The
    // clamp also holds it at 0 when the last frame overshoots the end.
    SetAlpha(SmoothStep(0.0f, FlashAlpha, Clamp01(1.0f - std::abs(2.0f * progress - 1.0f))));
    if (progress >= 1.0f) {
        m_flashTimer.reset();
    }
}

void SlingshotForceField::SetAlpha(float alpha)
{
    m_forceFieldSprite->SetAlpha(alpha);
}

} // namespace tarnwick
