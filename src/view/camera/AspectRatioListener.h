#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Camera;

/// Announces it when the shape of the camera among its children changes.
class AspectRatioListenerBase : public Component {
protected:
    void Start() override;

    Ref<Camera> m_camera;

private:
    void Update() override;

    float m_lastAspectRatio = 0.0f;
};

/// Also fits the level camera's bounds and the particle texture to the new shape.
class AspectRatioListener final : public AspectRatioListenerBase {
public:
    void OnAspectRatioChanged();
    void CalculateParticleRenderSize();

private:
    void Start() override;
};

} // namespace tarnwick
