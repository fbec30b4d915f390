#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Camera;
class SpriteRenderer;

enum class CarnivalTransitionView { None = -1, BirdToss = 0, Shop = 2, Wheel, VudiriRidoz, SpaceHog };

/// Glides the carnival's camera to the corner of the background that an attraction stands in.
class CarnivalBackgroundTransition final : public Component {
public:
    static constexpr float ViewPixelWidth = 2048.0f;
    static constexpr float ViewPixelHeight = 1280.0f;

    bool InTransition = false;

    Ref<Camera> ViewCamera() const { return m_camera; }

    void Describe(Fields& fields) override;
    /// Call it once, as the scene starts: it fits the view's width to the screen, and again whenever the screen's shape
    /// changes.
    void CalculateValues();
    /// Dropped, with its callback, while the camera moves.
    void TransitionTo(CarnivalTransitionView to, Callback<> onTransitionComplete, bool skipMovement);

private:
    /// A window that changes its shape is fitted again, and the camera keeps to its booth's corner.
    void LateUpdate() override;
    float ZoomedSize() const;
    Vec2 TargetOf(CarnivalTransitionView view) const;

    Ref<Camera> m_camera;
    Ref<SpriteRenderer> m_spriteRenderer;
    /// Seconds.
    float m_movementTime = 1.0f;
    float m_defaultTargetOrthographicSize = 20.0f;
    float m_wideTargetOrthographicSize = 20.0f;
    /// Where the camera shows the upper right corner.
    Vec2 m_corner{0.0f};
    bool m_zoomedIn = false;
    /// The camera's size and the screen's shape when the view was last fitted; none before the first fit.
    float m_unzoomedSize = 0.0f;
    float m_fittedAspect = 0.0f;
    CarnivalTransitionView m_view = CarnivalTransitionView::None;
};

} // namespace tarnwick
