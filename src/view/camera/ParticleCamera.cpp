/*
 * Gives its camera a texture to draw into and hands that camera to the power-up display. The
 * texture is made on the first request, so a caller that asks before Awake gets the same one that
 * Awake then sets. Start leaves the camera disabled.
 */
#include "view/camera/ParticleCamera.h"

#include "hud/effects/PowerupEffectDisplayer.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace tarnwick {
namespace {

constexpr int FirstTextureSize = 256;

} // namespace

REGISTER_COMPONENT(ParticleCamera);

Ref<Camera> ParticleCamera::Camera() const
{
    return GetComponent<tarnwick::Camera>();
}

const std::shared_ptr<RenderTexture>& ParticleCamera::ParticleRenderTexture()
{
    if (!m_particleRenderTexture) {
        m_particleRenderTexture = RenderTexture::Create(FirstTextureSize, FirstTextureSize);
    }
    return m_particleRenderTexture;
}

void ParticleCamera::UpdateSize()
{
    Camera()->ResetAspect();
}

void ParticleCamera::Awake()
{
    SetSingletonName();
    Camera()->SetTargetTexture(ParticleRenderTexture());
}

void ParticleCamera::Start()
{
    Camera()->SetEnabled(false);
    PowerupEffectDisplayer::Instance()->SetParticleCamera(Camera());
}

} // namespace tarnwick
