#pragma once

#include "view/input/InputManager.h"

namespace tarnwick {

class CameraManager;
class IBird;

/// Lets the player look around: it tells drags, taps, swipes, pinches, the wheel and the controller's buttons apart,
/// and leaves it to the camera beside it where to go.
class CameraInputManager final : public Component {
public:
    static constexpr int DefaultFingerId = -1;

    void Describe(Fields& fields) override;
    /// While this bird can still use its ability, no touch pans.
    void SetBird(Ref<IBird> bird) { m_focusedBird = bird; }

private:
    void Start() override;

    void HandleInput(const TouchList& touches, bool disabled);
    void HandlePan(const TouchList& touches);
    void BeginPan(const TouchInput& touch);
    void EndPan(const TouchInput& touch, bool isOnlyTouch);
    void HandlePinch(const TouchList& touches);
    void HandleZooming(MouseScrollInput input) { Zoom(input.Delta, m_mouseZoomSpeed); }
    void HandleJoyStickZooming(JoyStickZoomInput input) { Zoom(input.Delta, m_joystickZoomSpeed); }
    void Zoom(float amount, float speed);
    void HandlePanning(bool isCastle);
    void HandlePanEnd() { m_panning = false; }
    void TakeOverCamera();

    /// A drag that ends at this speed, in pixels a frame, is a swipe.
    float m_semiSwipeLimit = 50.0f;
    float m_mouseZoomSpeed = 30.0f;
    float m_joystickZoomSpeed = 5.0f;
    float m_pinchZoomSpeed = 0.05f;

    Ref<CameraManager> m_cameraManager;
    Ref<IBird> m_focusedBird;
    int m_panFingerId = DefaultFingerId;
    Vec2 m_lastPanPosition;
    /// Between the two fingers, while they pinch.
    std::optional<float> m_lastPinchDistance;
    bool m_panning = false;
};

} // namespace tarnwick
