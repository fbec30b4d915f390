#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class RectTransform;

/// Jolts a panel that a reward has hit, and lets it spring back.
class PopupImpactAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Remembers the present pose as the one to return to.
    void CaptureRestState();
    void Play();

private:
    void Awake() override;

    /// This object when none is set.
    Ref<GameObject> m_panel;
    float m_offsetX = 4.0f;
    float m_offsetY = -1.5f;
    float m_rotationZ = 2.5f;
    float m_squishX = 0.94f;
    float m_squishY = 1.05f;
    float m_recoverDuration = 0.4f;

    Ref<RectTransform> m_rectTransform;
    /// Anchored, so that it holds when the window changes its shape.
    Vec2 m_restPos;
    float m_restRotZ = 0.0f;
    Vec3 m_restScale{1.0f};
};

} // namespace tarnwick
