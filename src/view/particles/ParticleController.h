#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class ParticleSystem;

/// Shares a number of particles out among the particle systems of one effect.
class ParticleController final : public Component {
public:
    const std::vector<Ref<ParticleSystem>>& ParticleSystems();

    /// A random whole amount from `amounts.x` to `amounts.y`, both included.
    void SpawnParticles(Vec2 amounts, Vec2 position, bool useDelay, bool setPosition);
    /// With `useDelay` each system waits for its start delay; with `setPosition` it emits at that world position.
    void SpawnParticles(int amount, Vec2 position, bool useDelay, bool setPosition);
    void SetEmission(bool enabled);

private:
    std::vector<Ref<ParticleSystem>> m_particleSystems;
};

} // namespace tarnwick
