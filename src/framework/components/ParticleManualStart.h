#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class ParticleSystem;

/// Starts its object's particles once, after a delay.
class ParticleManualStart final : public Component {
public:
    void Setup(float delay);
    /// Keeps them from starting.
    void Stop() { m_paused = true; }

private:
    void Update() override;

    float m_startDelay = 0.0f;
    Ref<ParticleSystem> m_ps;
    bool m_paused = false;
    bool m_started = false;
    float m_time = 0.0f;
};

} // namespace tarnwick
