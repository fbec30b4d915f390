/*
 * Compares the child camera's aspect ratio with the last one on each update and raises a shared
 * event when they differ. AspectRatioListener subscribes to that same event, so its answer arrives
 * through it: the camera manager lays the level out anew, then the particle texture takes the
 * camera's pixel size.
 */
#include "view/camera/AspectRatioListener.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "view/camera/CameraManager.h"
#include "view/camera/ParticleCamera.h"

namespace tarnwick {

REGISTER_COMPONENT(AspectRatioListenerBase);
REGISTER_COMPONENT(AspectRatioListener);

void AspectRatioListenerBase::Start()
{
    m_camera = GetComponentInChildren<Camera>();
    m_lastAspectRatio = m_camera->Aspect();
}

void AspectRatioListenerBase::Update()
{
    if (std::exchange(m_lastAspectRatio, m_camera->Aspect()) != m_camera->Aspect()) {
        GameEvents::CameraEvents::AspectRatioChanged.Raise();
    }
}

void AspectRatioListener::Start()
{
    // Finds m_camera, which the particle size below reads, so it comes first.
    AspectRatioListenerBase::Start();
    GameEvents::CameraEvents::AspectRatioChanged.Add(this, &AspectRatioListener::OnAspectRatioChanged);
    CalculateParticleRenderSize();
}

void AspectRatioListener::OnAspectRatioChanged()
{
    CameraManager::Instance()->Recalculate();
    CalculateParticleRenderSize();
}

void AspectRatioListener::CalculateParticleRenderSize()
{
    const Ref<ParticleCamera> particles = ParticleCamera::Instance();
    particles->ParticleRenderTexture()->SetSize(m_camera->PixelWidth(), m_camera->PixelHeight());
    particles->UpdateSize();
}

} // namespace tarnwick
