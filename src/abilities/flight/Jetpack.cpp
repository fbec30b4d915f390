/*
 * Flies the bird by timed kicks, each turning its course by the next angle in a list. Activate
 * lights the flame and starts the flight; each physics step then looks for a crash before it flies
 * on. The flight clock serves as the fuel gauge: Fly advances it, and Crash fills it up to end the
 * flight.
 */
#include "abilities/flight/Jetpack.h"

#include "abilities/explosives/Dorrow.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Jetpack);

void Jetpack::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_totalFlightDuration", m_totalFlightDuration);
    fields.Add("m_speedAdjust", m_speedAdjust);
    fields.Add("m_thrustInterval", m_thrustInterval);
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_thrustingAngles", m_thrustingAngles);
    fields.Add("m_jetpackEffect", m_jetpackEffect);
    fields.Add("m_explosionEffect", m_explosionEffect);
}

void Jetpack::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    DefaultActivation(BirdAnimator::State::FlightSpecial);
    ShowFlame(true);
    m_triggerActivated = true;
}

void Jetpack::ShowFlame(bool shown) const
{
    if (m_jetpackEffect) {
        m_jetpackEffect->SetActive(shown);
    }
}

void Jetpack::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    Bird& bird = *GetComponent<Bird>();
    // Once the bomb has gone off, Crash is not entered again.
    if (!m_bombActivated && bird.BirdState() == IBird::State::DCollided) {
        Crash(model);
    }
    if (IsBoostActive()) {
        Fly(step, bird);
    }
}

void Jetpack::Crash(GameModelTarnwick& model)
{
    // A bird that hits something before the tap explodes too. Only one that was tapped and has
    // used up its flight time does not.
    if (!m_triggerActivated || m_currentFlightDuration < m_totalFlightDuration) {
        ApplyExplosion(model);
    }
    if (m_triggerActivated) {
        // Counts the fuel as spent, so the Fly call later in this same step sets m_jetpackUsed and
        // gives no further kick.
        m_currentFlightDuration = m_totalFlightDuration;
        ShowFlame(false);
    }
}

void Jetpack::Fly(float step, Bird& bird)
{
    // Tested before the clock advances. With the defaults and steps of 0.02 s, kicks come at 0.26,
    // 0.52 and 0.78 s; the one due at 1.04 s is refused, so the fourth angle goes unused.
    m_jetpackUsed = m_currentFlightDuration >= m_totalFlightDuration;
    m_currentFlightDuration += step;
    m_currentThrustTimerDuration += step;
    if (!m_jetpackUsed && m_currentThrustTimerDuration >= m_thrustInterval) {
        Kick(bird);
    }
    bird.SetBirdRotation(MoveTowardsAngle(bird.GetRotation(), m_targetRotation, m_rotationSpeed * step));
}

void Jetpack::Kick(Bird& bird)
{
    const Vec2 velocity = bird.GetVelocity();
    // The sign mirrors the angle for leftward flight, so a positive one bends the course upward
    // either way: 30 degrees turns a course of 0 into 30, and one of 180 into 150.
    const Vec2 direction = Rotated(Normalized(velocity), GetThrustingAngle(m_thrustCount++) * Sign(velocity.x));
    AbilityTools::Relaunch(*bird.GetRigidbody2D(), direction, m_speedAdjust * m_speedBoostMultiplier);
    // Half a turn is added for leftward courses, so that 150 degrees gives 330, a slight tilt,
    // instead of a bird nearly upside down.
    m_targetRotation = AngleOf(direction) + (direction.x < 0.0f ? 180.0f : 0.0f);
    m_currentThrustTimerDuration = 0.0f;
}

float Jetpack::GetThrustingAngle(std::size_t index) const
{
    return index < m_thrustingAngles.size() ? m_thrustingAngles[index] : 0.0f;
}

void Jetpack::ApplyExplosion(GameModelTarnwick& model)
{
    // The flag is set before the blast, so a call that comes back here during it does nothing.
    if (std::exchange(m_bombActivated, true)) {
        return;
    }
    GetComponent<Dorrow>()->CreateExplosion(model, true, true);
    EffectFactory::Instance()->GenerateParticleEffectSingleInstance(m_explosionEffect, GetTransform()->Position2D(),
        {.particleAmounts = GetComponent<BlockDefinition>()->ParticleAmounts()});
}

} // namespace tarnwick
