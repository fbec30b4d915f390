/*
 * Spins its object and, while pulsing, makes it swell and shrink. Initialize must run first,
 * because the other methods work from the speed and scale it records; without m_wormhole nothing
 * moves.
 */
#include "bosses/classic/BossPortalClamityPhaseFinalWormhole.h"

#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityPhaseFinalWormhole);

void BossPortalClamityPhaseFinalWormhole::Describe(Fields& fields)
{
    fields.Add("m_wormhole", m_wormhole);
    fields.Add("PulseSpeed", PulseSpeed);
    fields.Add("PulseAmount", PulseAmount);
    fields.Add("PulseSharpness", PulseSharpness);
}

void BossPortalClamityPhaseFinalWormhole::Initialize()
{
    if (!m_wormhole) {
        return;
    }
    m_wormhole->SetActive(true);
    // The sign is the direction of spin, and later speeds are multiples of this one, so they keep
    // it.
    m_originalSpeed = Random::Range(0, 2) == 1 ? -SpinningSpeed : SpinningSpeed;
    m_currentSpinSpeed = m_originalSpeed;
    m_baseScale = GetTransform()->LocalScale();
    m_isPulsing = false;
}

// With a SpeedMultiplier of 3, a value of 0.5 doubles the speed. Above 1 the speed stays at its
// maximum but the pulse stops.
void BossPortalClamityPhaseFinalWormhole::LerpWormHoleSpeed(float value)
{
    if (!m_wormhole) {
        return;
    }
    m_currentSpinSpeed
        = m_originalSpeed + std::clamp(value, 0.0f, 1.0f) * (SpeedMultiplier * m_originalSpeed - m_originalSpeed);
    m_isPulsing = value > 0.0f && value <= 1.0f;
}

void BossPortalClamityPhaseFinalWormhole::SetOriginalSpeed()
{
    if (!m_wormhole) {
        return;
    }
    m_isPulsing = false;
    m_currentSpinSpeed = m_originalSpeed;
    m_pulseTimer = 0.0f;
    // Update writes the scale only while pulsing, so it is restored here.
    GetTransform()->SetLocalScale(m_baseScale);
}

void BossPortalClamityPhaseFinalWormhole::Update()
{
    if (!m_wormhole) {
        return;
    }
    const float dt = Time::DeltaTime();
    GetTransform()->Rotate(m_currentSpinSpeed * dt);
    if (m_isPulsing) {
        m_pulseTimer += dt;
        const float k = std::pow(std::abs(std::sin(m_pulseTimer * PulseSpeed)), PulseSharpness);
        // Computed from the base scale, so the swelling never accumulates.
        GetTransform()->SetLocalScale(m_baseScale * (1.0f + PulseAmount * k));
    }
}

} // namespace tarnwick
