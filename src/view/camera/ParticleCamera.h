#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

class Camera;
class RenderTexture;

/// Draws particles into a texture that the HUD shows while a power-up's intro plays.
class ParticleCamera final : public Singleton<ParticleCamera> {
public:
    Ref<tarnwick::Camera> Camera() const;
    const std::shared_ptr<RenderTexture>& ParticleRenderTexture();
    /// Gives the camera the shape of its texture again.
    void UpdateSize();

private:
    void Awake() override;
    void Start() override;

    std::shared_ptr<RenderTexture> m_particleRenderTexture;
};

} // namespace tarnwick
