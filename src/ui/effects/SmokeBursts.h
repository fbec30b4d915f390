#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class ParticleSystem;

/// The burst of smoke in which something unlocks.
class SmokeBuffParticles final : public Component {
public:
    void Describe(Fields& fields) override;
    /// With `box` the smoke rises from a wide area instead of a point.
    void PlayParticles(bool box, float speed);

private:
    Ref<ParticleSystem> m_burstEffect;
};

/// The same, of images that swell and fade.
class UISmokeBuff final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayParticles(bool box = false);

private:
    std::vector<Ref<Image>> m_particles;
};

} // namespace tarnwick
