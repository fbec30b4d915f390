/*
 * Turns hits on the flower into a spray of pollen grains. An ordinary collision is measured by the
 * momenta of the two bodies and a dash by its speed. Either becomes a strength for Burst, which
 * chooses how many grains fly and how fast, and EmitPollen then spawns them one by one.
 */
#include "view/scenery/GoldenFlower.h"

#include "abilities/dash/PinkFlash.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/scenery/GoldenFlowerPollen.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

namespace {

/// Before this step's collisions.
float MomentumOf(const Rigidbody2D& body)
{
    // A body that is neither a bird nor a block counts as zero, so the hit is then measured by the
    // other body alone.
    if (const Ref<Bird> bird = body.GetComponent<Bird>()) {
        return body.Mass() * Length(bird->CachedPrevStepVelocity());
    }
    const Ref<BlockObject> block = body.GetComponent<BlockObject>();
    return block ? body.Mass() * Length(block->CachedPrevStepVelocity()) : 0.0f;
}

} // namespace

REGISTER_COMPONENT(GoldenFlower);

void GoldenFlower::Describe(Fields& fields)
{
    fields.Add("m_minForce", m_minForce);
    fields.Add("m_maxForce", m_maxForce);
    fields.Add("m_minParticles", m_minParticles);
    fields.Add("m_maxParticles", m_maxParticles);
    fields.Add("m_minParticleSpeed", m_minParticleSpeed);
    fields.Add("m_maxParticleSpeed", m_maxParticleSpeed);
    fields.Add("m_particleSpeedVariance", m_particleSpeedVariance);
    fields.Add("m_minPollenGravityScale", m_minPollenGravityScale);
    fields.Add("m_maxPollenGravityScale", m_maxPollenGravityScale);
    fields.Add("m_pollenTemplate", m_pollenTemplate);
}

void GoldenFlower::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!collision.ownRigidbody || !collision.rigidbody) {
        return;
    }
    // A dashing bird calls OnHitByPinkFlash itself.
    const Ref<PinkFlash> dash = collision.gameObject ? collision.gameObject->GetComponent<PinkFlash>() : nullptr;
    if (dash && dash->IsActive()) {
        return;
    }
    // Magnitudes are compared, not vectors. With the default fields, a mass of 10 at speed 30
    // against a resting flower gives 300, a strength of 280 / 980 or about 0.29, and so 15 grains
    // at a base speed of about 19.3.
    const float force = std::abs(MomentumOf(*collision.ownRigidbody) - MomentumOf(*collision.rigidbody));
    if (force >= m_minForce) {
        Burst(InverseLerp(m_minForce, m_maxForce, force));
    }
}

void GoldenFlower::OnHitByPinkFlash(float dashSpeed)
{
    // Burst maps the strength back onto the same speed range, so a dash of 24 gives 0.6 and grains
    // with a base speed of 24.
    Burst(InverseLerp(m_minParticleSpeed, m_maxParticleSpeed, dashSpeed));
}

void GoldenFlower::Burst(float strength) const
{
    const float count = Lerp(static_cast<float>(m_minParticles), static_cast<float>(m_maxParticles), strength);
    EmitPollen(RoundToInt(count), GetTransform()->Position2D(), Lerp(m_minParticleSpeed, m_maxParticleSpeed, strength));
}

void GoldenFlower::EmitPollen(int count, Vec2 origin, float baseSpeed) const
{
    // Without a template the loop ends before its first grain.
    for (int grain = 0; m_pollenTemplate && grain < count; ++grain) {
        // The variance is the full width of the spread: a base of 15 with a variance of 10 gives
        // speeds from 10 to 20.
        const float speed = baseSpeed + Random::Range(-0.5f, 0.5f) * m_particleSpeedVariance;
        const float heading = Random::Range(0.0f, 360.0f);
        const Ref<Rigidbody2D> body = Instantiate(m_pollenTemplate, Pose(origin))->GetComponent<Rigidbody2D>();
        body->SetGravityScale(Random::Range(m_minPollenGravityScale, m_maxPollenGravityScale));
        body->SetLinearVelocity(Direction(heading) * speed);
    }
}

} // namespace tarnwick
