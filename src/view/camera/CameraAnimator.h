#pragma once

#include "framework/helpers/MultipleTweenHandler.h"
#include "platform/animation/AnimationCurve.h"

namespace tarnwick {

class Camera;
class CameraManager;
class ILevelManager;
class ISlingshot;

/// Moves the camera rig to where the camera manager wants it: by tweens, by smoothing, or after a flying bird.
class CameraAnimator final : public MultipleTweenHandler {
public:
    enum class State {
        Undefined,
        Idle,
        ShowCastle,
        ShowSlingshot,
        FollowBird,
        StartPosition,
        ZoomAllOut,
        ZoomInCastle,
        ZoomInSlingshot,
        WaitForBlocksToBeAsleep,
    };

    void Describe(Fields& fields) override;

    void Initialize(Ref<ILevelManager> levelManager) { m_levelManager = levelManager; }
    void SetSlingshot(Ref<ISlingshot> slingshot) { m_slingshot = slingshot; }

    State CurrentState() const { return m_currentState; }
    /// Ignored while the player aims.
    void SwitchState(State newState, std::optional<float> transitionTime = {}, bool suppressReset = false);
    /// Stops the tweens and whatever the camera waits for.
    void ResetCamera();
    /// A zoom in has arrived.
    bool TargetReached() const { return m_targetReached; }
    void CameraInTarget() { m_targetReached = true; }

    /// Shows the castle, then the slingshot, then everything.
    void BeginCameraStartAnimation();
    void UseInputSmoothingSpeed() { m_currentSmoothingSpeed = m_inputSmoothingSpeed; }
    void UseSwipeSmoothingSpeed() { m_currentSmoothingSpeed = m_swipeSmoothingSpeed; }
    float CalculateTimeByTargetPosition() const;

    void UpdateCameraPosition(Vec2 position);
    /// The position also becomes the target.
    void UpdateCameraPositionAnimation(Vec2 position);
    void UpdateOrthographicSize(float size);

private:
    void Awake() override;
    void Update() override;

    Vec2 Position() const;
    void ShowView(const Rect& bounds, std::optional<float> transitionTime);
    void ZoomTo(Vec2 position, float size, bool isZoomIn);
    void FollowBird();
    void SmoothSize(float speed);
    void SmoothPosition(float speed);
    Routine StartAnimation();
    Routine WaitForBlocksToBeAsleep();

    float m_initialAnimationDelay = 2.0f;
    float m_initialZoomOutDelay = 0.5f;
    AnimationCurve m_zoomCurveMovement;
    AnimationCurve m_zoomCurveScale;
    AnimationCurve m_movementEase;
    float m_zoomInMovementTime = 1.0f;
    float m_zoomInScaleTime = 1.0f;
    float m_zoomOutMovementTime = 1.0f;
    float m_zoomOutScaleTime = 1.0f;
    /// In world units a second.
    float m_defaultTransitionSpeed = 30.0f;
    // Smoothing times, in sixtieths of a second.
    float m_inputSmoothingSpeed = 10.0f;
    float m_swipeSmoothingSpeed = 10.0f;
    float m_targetFollowSmoothingSpeed = 10.0f;

    State m_currentState = State::Undefined;
    Ref<CameraManager> m_cameraManager;
    Ref<Camera> m_camera;
    Ref<ISlingshot> m_slingshot;
    Ref<ILevelManager> m_levelManager;
    RoutineHandle m_routine;
    float m_orthographicSizeVelocity = 0.0f;
    Vec2 m_followVelocity;
    Vec2 m_birdOffset;
    float m_currentSmoothingSpeed = 0.0f;
    bool m_targetReached = false;
};

} // namespace tarnwick
