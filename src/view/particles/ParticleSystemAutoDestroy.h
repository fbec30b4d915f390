#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class ParticleSystem;

/// Retires a pooled effect once its particle systems have finished, so that the pool can use it again.
class ParticleSystemAutoDestroy final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<ParticleSystem>>& ParticleSystems();
    /// Seconds between two checks.
    void SetDelay(float seconds) { m_checkDelay = seconds; }
    void QuickDestroy() { OnDelete(); }
    /// Moves the effect out of sight and deactivates it.
    void OnDelete();

private:
    void Update() override;
    bool HasFinished();

    std::vector<Ref<ParticleSystem>> m_particleSystems;
    float m_checkDelay = 1.0f;
    float m_timer = 0.0f;
};

} // namespace tarnwick
