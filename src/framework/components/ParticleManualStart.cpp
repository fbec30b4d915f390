/*
 * Adds up frame time and plays the particles once the delay has passed. Setup belongs before the
 * first Update, since the one start is used up even without a particle system.
 */
#include "framework/components/ParticleManualStart.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"

namespace tarnwick {

REGISTER_COMPONENT(ParticleManualStart);

void ParticleManualStart::Setup(float delay)
{
    m_startDelay = delay;
    m_ps = GetComponent<ParticleSystem>();
    if (m_ps) {
        m_ps->Stop(ParticleStop::StopEmittingAndClear, WithChildren::No);
    }
    m_paused = false;
}

void ParticleManualStart::Update()
{
    if (m_started || m_paused) {
        return;
    }
    m_time += Time::DeltaTime();
    // Being strict, even a delay of 0 waits until some time has passed.
    m_started = m_time > m_startDelay;
    if (m_started && m_ps) {
        m_ps->Play();
    }
}

} // namespace tarnwick
