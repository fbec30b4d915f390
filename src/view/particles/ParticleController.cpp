/*
 * Splits an amount of particles among the particle systems below this object and makes each emit
 * its share, at once or after a delay. The public calls end in one loop that fixes place, share
 * and delay for each system and hands them to `EmitAfter`. The list of systems is looked up once
 * and then kept.
 */
#include "view/particles/ParticleController.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"

namespace tarnwick {

namespace {

/// Seconds.
constexpr float SuspiciousThreshold = 30.0f;

float Sample(const ParticleValue& value)
{
    if (value.mode == ParticleValue::Mode::Constant) {
        return value.Constant();
    }
    const float random = Random::Cosmetic().Value();
    // One random number serves both as the place on the curve and as the blend between its bounds.
    return value.Evaluate(random, random);
}

void EmitAfter(float delay, Ref<ParticleSystem> system, int count, const EmitParams& parameters)
{
    if (delay <= 0.0f) {
        system->Emit(count, parameters);
        return;
    }
    if (delay > SuspiciousThreshold) {
        Log::Warning("Particle effect start is delayed by {} seconds, is this intended?", delay);
    }
    Tweens::DelayedCall(system, delay, [system, count, parameters] { system->Emit(count, parameters); });
}

} // namespace

REGISTER_COMPONENT(ParticleController);

const std::vector<Ref<ParticleSystem>>& ParticleController::ParticleSystems()
{
    // An empty result is looked up again on the next call; once systems are found, children added
    // later are not noticed.
    if (m_particleSystems.empty()) {
        m_particleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }
    return m_particleSystems;
}

void ParticleController::SpawnParticles(Vec2 amounts, Vec2 position, bool useDelay, bool setPosition)
{
    // The upper bound of the range is excluded, hence the 1: amounts of (1, 3) give 1, 2 or 3.
    const int amount = Random::Cosmetic().Range(static_cast<int>(amounts.x), static_cast<int>(amounts.y) + 1);
    SpawnParticles(amount, position, useDelay, setPosition);
}

void ParticleController::SpawnParticles(int amount, Vec2 position, bool useDelay, bool setPosition)
{
    EmitParams parameters;
    if (setPosition) {
        parameters.position = position;
        parameters.applyShapeToPosition = true;
    }
    // This call also fills the list that the loop below walks. Without systems the loop does not
    // run, so nothing is divided by zero.
    const int systemCount = static_cast<int>(ParticleSystems().size());
    int index = 0;
    float rateDriven = 0.0f;
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        if (setPosition) {
            system->main.simulationSpace = ParticleSpace::World;
        }
        // The first systems take the remainder: 11 particles over 3 systems become 4, 4 and 3.
        const int count = amount / systemCount + (index++ < amount % systemCount ? 1 : 0);
        // Each system that emits at a rate starts one of its periods later than the one before.
        float delay = Sample(system->main.startDelay);
        // Three systems at a rate of 2 are put back by 0, 0.5 and 1 second. A rate of zero is left
        // out of the count and never divides.
        if (const float rate = Sample(system->emission.rateOverTime); rate != 0.0f) {
            delay += rateDriven++ / rate;
        }
        EmitAfter(useDelay ? delay : 0.0f, system, count, parameters);
    }
}

void ParticleController::SetEmission(bool enabled)
{
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        if (system) {
            system->emission.enabled = enabled;
        }
    }
}

} // namespace tarnwick
