/*
 * Checks at intervals whether an effect has finished and, if so, parks it far away and deactivates
 * it. The object is not destroyed, so whoever uses it next must place and activate it again.
 * `QuickDestroy` takes the same way out without waiting for a check.
 */
#include "view/particles/ParticleSystemAutoDestroy.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "view/particles/ParticleController.h"

namespace tarnwick {

namespace {

const Vec3 OutOfSight(-1000.0f, -1000.0f, 0.0f);

} // namespace

REGISTER_COMPONENT(ParticleSystemAutoDestroy);

void ParticleSystemAutoDestroy::Describe(Fields& fields)
{
    fields.Add("m_checkDelay", m_checkDelay);
}

const std::vector<Ref<ParticleSystem>>& ParticleSystemAutoDestroy::ParticleSystems()
{
    if (m_particleSystems.empty()) {
        m_particleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }
    return m_particleSystems;
}

void ParticleSystemAutoDestroy::Update()
{
    m_timer += Time::DeltaTime();
    // With a delay of 1 and frames of 0.4 seconds, the check comes on the third frame, at 1.2, and
    // the timer starts again from 0.
    if (m_timer <= m_checkDelay || ParticleSystems().empty()) {
        return;
    }
    m_timer = 0.0f;
    if (HasFinished()) {
        OnDelete();
    }
}

bool ParticleSystemAutoDestroy::HasFinished()
{
    for (const Ref<ParticleSystem>& system : ParticleSystems()) {
        // An emitter driven by distance may emit again whenever it moves, so having no live
        // particles does not make it finished.
        if (system->emission.rateOverDistance.Constant() != 0.0f) {
            return false;
        }
        if (!system->emission.rateOverTime.IsZero()) {
            return !system->emission.enabled;
        }
        if (system->IsAlive()) {
            return false;
        }
    }
    return true;
}

void ParticleSystemAutoDestroy::OnDelete()
{
    GetTransform()->SetPosition(OutOfSight);
    GetGameObject()->SetActive(false);
    // Undoes an earlier `SetEmission(false)`, so that the effect can emit when it is used again.
    if (const auto controller = GetComponent<ParticleController>()) {
        controller->SetEmission(true);
    }
}

} // namespace tarnwick
