/*
 * Runs the camera as a state machine: SwitchState starts a tween or a routine for the new state,
 * and Update smooths whatever that state leaves to smoothing. Targets live in the camera manager,
 * which this code both reads and writes; the manager in turn clamps them to the level. Tweened
 * moves write their position back as the target, so smoothing that takes over later has no old
 * target to chase. Nothing is smoothed until the manager is initialized.
 */
#include "view/camera/CameraAnimator.h"

#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "model/level/ILevelManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/IBird.h"
#include "vudid/slingshot/ISlingshot.h"

namespace tarnwick {
namespace {

// Turns the smoothing fields into seconds: a speed of 10 gives 10 / 60, about 0.17 seconds, so a
// larger value makes the camera slower.
constexpr float SmoothingStepsPerSecond = 60.0f;
/// How much the view grows, for each unit of speed, in a frame in which the bird is near its edge.
constexpr float FollowZoomFactor = -0.1f;
// Counts the polls after a fixed first second, so the whole wait lasts about 11 seconds at most.
constexpr int LongestSleepWaitSeconds = 10;

} // namespace

REGISTER_COMPONENT(CameraAnimator);

void CameraAnimator::Describe(Fields& fields)
{
    fields.Add("m_initialAnimationDelay", m_initialAnimationDelay);
    fields.Add("m_initialZoomOutDelay", m_initialZoomOutDelay);
    fields.Add("m_zoomCurveMovement", m_zoomCurveMovement);
    fields.Add("m_zoomCurveScale", m_zoomCurveScale);
    fields.Add("m_movementEase", m_movementEase);
    fields.Add("m_zoomInMovementTime", m_zoomInMovementTime);
    fields.Add("m_zoomInScaleTime", m_zoomInScaleTime);
    fields.Add("m_zoomOutMovementTime", m_zoomOutMovementTime);
    fields.Add("m_zoomOutScaleTime", m_zoomOutScaleTime);
    fields.Add("m_defaultTransitionSpeed", m_defaultTransitionSpeed);
    fields.Add("m_inputSmoothingSpeed", m_inputSmoothingSpeed);
    fields.Add("m_swipeSmoothingSpeed", m_swipeSmoothingSpeed);
    fields.Add("m_targetFollowSmoothingSpeed", m_targetFollowSmoothingSpeed);
}

void CameraAnimator::Awake()
{
    m_cameraManager = GetComponent<CameraManager>();
    m_camera = GetComponentInChildren<Camera>();
    // A provisional size; CameraManager::Init sets the real one.
    m_camera->SetOrthographicSize(1.0f);
}

void CameraAnimator::SwitchState(State newState, std::optional<float> transitionTime, bool suppressReset)
{
    // The request is dropped, not queued: state, tweens and routine all stay as they were.
    if (m_slingshot && m_slingshot->IsAiming()) {
        return;
    }
    m_currentState = newState;
    // The reset has to come before the switch below, or it would stop the tween or routine that
    // the new state starts.
    if (newState != State::StartPosition && !suppressReset) {
        ResetCamera();
    }

    CameraManager& manager = *m_cameraManager;
    switch (newState) {
    case State::Undefined:
    case State::Idle:
        break;
    case State::ShowCastle:
        ShowView(manager.CastleBounds(), transitionTime);
        break;
    case State::ShowSlingshot:
        ShowView(manager.SlingshotBounds(), transitionTime);
        break;
    case State::FollowBird:
        // Needs a target to be set. The offset keeps the camera from jumping to the bird: with the
        // camera at x 12 and the bird at 10 it is 2, so a bird at 15 asks for 17, before clamping.
        m_birdOffset = Position() - manager.Target()->GetPosition();
        break;
    case State::StartPosition:
        // Also copies the camera's present size into the target size, so the size must be set
        // before this state is entered.
        manager.SetTargetPosition(manager.CalculateCameraTargets(manager.CastleBounds().Center()));
        GetTransform()->SetPosition(manager.TargetPosition());
        break;
    case State::ZoomAllOut:
        ZoomTo(manager.MaxZoomBounds().Center(), manager.MaxOrthographicSize(), false);
        break;
    case State::ZoomInCastle:
        ZoomTo(manager.CastleBounds().Center(), manager.MinSizeCastle(), true);
        break;
    case State::ZoomInSlingshot:
        ZoomTo(manager.SlingshotBounds().Center(), manager.MinSizeSlingshot(), true);
        break;
    case State::WaitForBlocksToBeAsleep:
        m_routine = StartRoutine(WaitForBlocksToBeAsleep());
        break;
    }
}

void CameraAnimator::ResetCamera()
{
    StopAllActiveTweens();
    m_targetReached = false;
    m_routine.Stop();
}

void CameraAnimator::ShowView(const Rect& bounds, std::optional<float> transitionTime)
{
    const Vec2 destination = m_cameraManager->CalculateCameraTargets(bounds.Center());
    // Must precede the default duration, which is measured to the target position: 60 units at 30
    // units a second take 2 seconds.
    m_cameraManager->SetTargetPosition(destination);
    const float seconds = transitionTime.value_or(CalculateTimeByTargetPosition());
    const auto move = [this](Vec2 position) { UpdateCameraPositionAnimation(position); };
    AddActiveTween(Tweens::Value(this, Position(), destination, seconds, move).SetEase(m_movementEase));
}

void CameraAnimator::ZoomTo(Vec2 position, float size, bool isZoomIn)
{
    m_cameraManager->SetTargetPosition(position);
    m_cameraManager->SetTargetOrthographicSize(size);

    const Tween move = Tweens::Move(this, position, isZoomIn ? m_zoomInMovementTime : m_zoomOutMovementTime);
    // Arrival is tied to the move and not to the scale tween, which has its own duration and may
    // still be running. A zoom out leaves the flag false.
    AddActiveTween(move.SetEase(m_zoomCurveMovement), [this, isZoomIn] { m_targetReached = isZoomIn; });
    const Tween scale = Tweens::Value(this, m_camera->OrthographicSize(), size,
        isZoomIn ? m_zoomInScaleTime : m_zoomOutScaleTime, [this](float value) { UpdateOrthographicSize(value); });
    AddActiveTween(scale.SetEase(m_zoomCurveScale));
}

Vec2 CameraAnimator::Position() const
{
    return GetTransform()->Position2D();
}

float CameraAnimator::CalculateTimeByTargetPosition() const
{
    return Distance(Position(), m_cameraManager->TargetPosition()) / m_defaultTransitionSpeed;
}

void CameraAnimator::UpdateCameraPosition(Vec2 position)
{
    GetTransform()->SetPosition(position);
    // The least allowed size depends on the place between slingshot and castle, so each move may
    // push the target size up.
    m_cameraManager->ClampOrthoSize(position);
}

void CameraAnimator::UpdateCameraPositionAnimation(Vec2 position)
{
    UpdateCameraPosition(position);
    m_cameraManager->SetTargetPosition(position);
}

void CameraAnimator::UpdateOrthographicSize(float size)
{
    m_camera->SetOrthographicSize(size);
}

void CameraAnimator::Update()
{
    if (!m_cameraManager->Initialized()) {
        return;
    }
    switch (m_currentState) {
    case State::Idle:
        // A running tween owns the position and the size; smoothing at the same time would pull
        // against it.
        if (!HasActiveTweens()) {
            SmoothSize(m_inputSmoothingSpeed);
            SmoothPosition(m_currentSmoothingSpeed);
        }
        break;
    case State::FollowBird:
        FollowBird();
        break;
    // Tweens drive both position and size here, so there is nothing to smooth.
    case State::ZoomAllOut:
    case State::ZoomInCastle:
    case State::ZoomInSlingshot:
        break;
    // Size alone is eased in the remaining states; the position is left to a tween or stays put.
    default:
        SmoothSize(m_inputSmoothingSpeed);
    }
}

void CameraAnimator::FollowBird()
{
    const Ref<IBird> bird = m_cameraManager->Target();
    if (!bird) {
        SmoothSize(m_inputSmoothingSpeed);
        return;
    }
    // Comes before CalculateCameraTargets, which resets the target size to the present one. In the
    // other order the growth asked for by Zoom in the previous frame would be lost before it had
    // any effect.
    SmoothSize(m_targetFollowSmoothingSpeed);
    m_cameraManager->SetTargetPosition(m_cameraManager->CalculateCameraTargets(bird->GetPosition() + m_birdOffset));
    SmoothPosition(m_targetFollowSmoothingSpeed);
    if (!m_cameraManager->IsTargetInsideCameraBounds(bird->GetPosition())) {
        // The negative factor enlarges the view: a speed of 20 adds 2 to the target size, of which
        // the next frame's smoothing takes a part.
        m_cameraManager->Zoom(FollowZoomFactor, Length(bird->GetVelocity()), true);
    }
}

void CameraAnimator::SmoothSize(float speed)
{
    // Size eases on unscaled time, while SmoothPosition uses scaled time. The velocity is a member
    // because the damping carries it from frame to frame.
    UpdateOrthographicSize(SmoothDamp(m_camera->OrthographicSize(), m_cameraManager->TargetOrthographicSize(),
        m_orthographicSizeVelocity, speed / SmoothingStepsPerSecond, Infinity, Time::UnscaledDeltaTime()));
}

void CameraAnimator::SmoothPosition(float speed)
{
    UpdateCameraPosition(SmoothDamp(Position(), m_cameraManager->TargetPosition(), m_followVelocity,
        speed / SmoothingStepsPerSecond, Infinity, Time::DeltaTime()));
}

void CameraAnimator::BeginCameraStartAnimation()
{
    // Keeping the handle lets ResetCamera end the animation as soon as another state is chosen.
    m_routine = StartRoutine(StartAnimation());
}

Routine CameraAnimator::StartAnimation()
{
    co_await Seconds(m_initialAnimationDelay);
    // An open tutorial holds the animation back, and the full delay then starts again once it
    // closes.
    if (TutorialsController::IsAnyTutorialOpen()) {
        co_await While(&TutorialsController::IsAnyTutorialOpen);
        co_await Seconds(m_initialAnimationDelay);
    }
    // Suppresses the reset because that would stop m_routine, which is this very routine, and the
    // zoom out would never follow.
    SwitchState(State::ShowSlingshot, {}, true);
    co_await While([this] { return HasActiveTweens(); });
    co_await Seconds(m_initialZoomOutDelay);
    // This switch does reset, and so stops this routine; it has to stay the last step.
    SwitchState(State::ZoomAllOut);
}

Routine CameraAnimator::WaitForBlocksToBeAsleep()
{
    // Gives the blocks a second before the first check, then polls once a second. Without a level
    // manager the polling ends at once.
    co_await Seconds(1.0);
    for (int waited = 0; m_levelManager && !m_levelManager->AreRigidBodiesAsleep() && waited < LongestSleepWaitSeconds;
         ++waited) {
        co_await Seconds(1.0);
    }
    const Ref<GameController> controller = GameController::Find();
    // A missing controller or game model counts as birds left to fire, so the camera returns to
    // the slingshot.
    const bool allFired = controller && controller->GameModel() && controller->AllVudidFired();
    SwitchState(allFired ? State::ZoomAllOut : State::ShowSlingshot);
}

} // namespace tarnwick
