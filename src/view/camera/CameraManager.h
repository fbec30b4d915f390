#pragma once

#include "framework/runtime/Singleton.h"
#include "model/level/CameraData.h"
#include "view/camera/CameraAnimator.h"

namespace tarnwick {

class IBird;
class TouchInput;
struct GameOptions;

/// Decides where the level camera looks and how much it shows. The camera stays on the line between the slingshot's
/// view and the castle's, at a size between the least for its position (zoom 0 %) and the one that shows all (100 %).
/// Sizes are half the shown height, in world units.
class CameraManager final : public Singleton<CameraManager> {
public:
    enum class CameraView { Sling, Castle };

    static constexpr float CameraZPosition = -10.0f;
    /// World units for a drag across the whole screen.
    static constexpr float CameraPanningSpeed = 75.0f;
    /// World units a frame.
    static constexpr float JoyStickCameraPanningSpeed = 1.1f;
    static constexpr float ExtraBottomSpaceInZoomedOut = 10.0f;

    // The level's layout
    void Init(const GameOptions& options);
    bool Initialized() const { return m_initialized; }
    /// After a change of the screen's shape.
    void Recalculate();
    /// The most that the camera shows of a level on a screen of that shape.
    static Rect CalculateMaxBounds(const GameOptions& options, float aspect);
    static Rect CalculateMaxBounds(
        const GameOptions& options, const CameraData& birdCamera, const CameraData& castleCamera, float aspect);
    /// True once for each profile and level in a run of the game, unless the level has a score.
    static bool IsFirstTimeInLevel(const GameOptions& options);

    Ref<tarnwick::Camera> Camera() const;
    Ref<tarnwick::CameraAnimator> CameraAnimator() const { return GetComponent<tarnwick::CameraAnimator>(); }
    const CameraData& BirdCameraData() const { return m_birdCameraData; }
    const CameraData& CastleCameraData() const { return m_castleCameraData; }
    const Rect& SlingshotBounds() const { return m_slingshotBounds; }
    const Rect& CastleBounds() const { return m_castleBounds; }
    const Rect& MaxZoomBounds() const { return m_maxZoomBounds; }
    const Rect& GetBoundsByCameraViewType(CameraView view) const;
    /// What the camera shows now, leaving its shake aside.
    Rect CameraBounds() const;
    float MinSizeSlingshot() const { return m_minSizeSlingshot; }
    float MinSizeCastle() const { return m_minSizeCastle; }
    float MaxOrthographicSize() const { return m_maxOrthographicSize; }
    Vec2 CurrentSlingCenter() const { return ViewCenter(CameraView::Sling); }
    Vec2 CurrentCastleCenter() const { return ViewCenter(CameraView::Castle); }
    Vec2 RawCameraSeparation() const { return m_castleBounds.Center() - m_slingshotBounds.Center(); }
    Vec2 CurrentCameraSeparation() const { return CurrentCastleCenter() - CurrentSlingCenter(); }

    // Where the camera should be
    Ref<IBird> Target() const { return m_target; }
    void SetTarget(Ref<IBird> bird) { m_target = bird; }
    Vec2 TargetPosition() const { return m_targetPosition; }
    void SetTargetPosition(Vec2 position) { m_targetPosition = position; }
    float TargetOrthographicSize() const { return m_targetOrthographicSize; }
    void SetTargetOrthographicSize(float size) { m_targetOrthographicSize = size; }
    bool LastPointedToSlingshot() const { return m_lastPointedToSlingshot; }
    void SwitchState(tarnwick::CameraAnimator::State state);
    void StopMovingAndZooming();
    /// Stops as `StopMovingAndZooming` does, then eases only as far as it takes to show all of `pullArea`, so that a
    /// pull begun while the camera was on its way keeps the bird and the pouch in sight.
    void HoldForPull(const Rect& pullArea);
    void SetBackgroundColor(Color color);

    // Size and zoom
    float GetMinOrthographicSizeByPosition(Vec2 position) const;
    float GetOrthographicSizeByZoomPercentage(int percentage) const;
    float GetZoomPercentage(Vec2 position, float size) const;
    float GetZoomPercentage() const;
    bool IsCloserToZoomIn() const;
    bool IsMaximumZoom(float size) const;
    /// A positive factor zooms in.
    void Zoom(float zoomFactor, float speedMultiplier, bool clampPosition);
    void ClampOrthoSize(Vec2 position);
    void ZoomAllOut() { SwitchState(tarnwick::CameraAnimator::State::ZoomAllOut); }
    void ZoomButton();

    // Position
    Vec2 ClampCameraPosition(Vec2 position) const;
    void ClampTargetPosition(Vec2 position) { m_targetPosition = ClampCameraPosition(position); }
    /// Makes the present size the target and gives the nearest allowed position.
    Vec2 CalculateCameraTargets(Vec2 position);
    /// Both are screen points; gives `newPanPosition` back, to be kept for the next call.
    Vec2 PanCamera(Vec2 newPanPosition, Vec2 lastPanPosition);
    /// Positive is towards the castle.
    void PanCameraJoystick(float direction);
    bool IsTargetInsideCameraBounds(Vec2 point) const;

    // Gestures
    void HandleTap();
    void HandleSwipe(const TouchInput& touch);
    void HandleSemiSwipe(const TouchInput& touch);
    /// After a resize: the view that is shown or on its way stays shown; a camera that follows a bird goes on.
    void KeepViewAfterResize();
    /// Goes to the view that is further away.
    void HandleSlide();
    void FocusClosestCamera();
    void FocusCameraInDirection(Vec2 direction);
    /// Nothing when the two views coincide.
    std::optional<CameraView> FindClosestCamera() const;

private:
    void CalculateLayout();
    Vec2 Position() const { return GetTransform()->Position2D(); }
    /// The centre of a view at the target size.
    Vec2 ViewCenter(CameraView view) const;
    void Show(CameraView view);

    CameraData m_birdCameraData;
    CameraData m_castleCameraData;
    /// How far the widest view reaches below both framings; nothing in space, where it grows both ways.
    std::optional<float> m_extraBottomSpace;
    Rect m_slingshotBounds;
    Rect m_castleBounds;
    Rect m_maxZoomBounds;
    float m_minSizeSlingshot = 0.0f;
    float m_minSizeCastle = 0.0f;
    float m_maxOrthographicSize = 0.0f;

    Ref<IBird> m_target;
    Vec2 m_targetPosition;
    float m_targetOrthographicSize = 0.0f;
    bool m_lastPointedToSlingshot = false;
    bool m_initialized = false;
};

} // namespace tarnwick
