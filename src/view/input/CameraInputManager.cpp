/*
 * Sorts touches, the wheel and the controller into pans, taps, swipes and zooms, and calls the
 * camera manager for each. One finger at a time owns the pan: m_panFingerId names it from BeginPan
 * to EndPan and is DefaultFingerId otherwise. A pinch is followed separately, by the last distance
 * between two fingers. Whatever the input, the camera goes to its Idle state before the player
 * starts to move it.
 */
#include "view/input/CameraInputManager.h"

#include "platform/Engine.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/IBird.h"
#include "vudid/slingshot/ISlingshot.h"

namespace tarnwick {
namespace {

constexpr float SmallestZoom = 0.001f;

} // namespace

REGISTER_COMPONENT(CameraInputManager);

void CameraInputManager::Describe(Fields& fields)
{
    fields.Add("m_semiSwipeLimit", m_semiSwipeLimit);
    fields.Add("m_mouseZoomSpeed", m_mouseZoomSpeed);
    fields.Add("m_joystickZoomSpeed", m_joystickZoomSpeed);
    fields.Add("m_pinchZoomSpeed", m_pinchZoomSpeed);
}

void CameraInputManager::Start()
{
    m_cameraManager = GetComponent<CameraManager>();
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterInputHandler(this, &CameraInputManager::HandleInput, InputManager::HandlerType::Camera);
    input->RegisterScrollWheelHandler(this, &CameraInputManager::HandleZooming);
    input->RegisterJoyStickPanningEventHandler(this, &CameraInputManager::HandlePanning);
    input->RegisterJoyStickPanEndEventHandler(this, &CameraInputManager::HandlePanEnd);
    input->RegisterJoyStickZoomEventHandler(this, &CameraInputManager::HandleJoyStickZooming);
}

void CameraInputManager::HandleInput(const TouchList& touches, bool disabled)
{
    if (disabled || !m_cameraManager->Initialized()) {
        return;
    }
    HandlePan(touches);
    if (touches.size() == 2) {
        HandlePinch(touches);
    } else {
        // Any other number of fingers ends the pinch, so the next one measures from a fresh
        // distance and the zoom does not jump.
        m_lastPinchDistance.reset();
    }
}

void CameraInputManager::HandlePan(const TouchList& touches)
{
    // A pause or a change of maps forgets touches without ending them. The mouse then comes back under the same id.
    const auto isStillPanning = [this](const TouchRef& touch) {
        // A touch that begins under the old id is a new press. Leaving it out here frees the id,
        // so that the same press can begin a pan below.
        return touch->FingerId() == m_panFingerId && touch->Phase() != TouchPhase::Began;
    };
    if (std::ranges::none_of(touches, isStillPanning)) {
        m_panFingerId = DefaultFingerId;
    }

    for (const TouchRef& touch : touches) {
        // A touch that is ending passes even over the UI, or its pan would keep the finger.
        if (!touch->IsOver() && touch->IsOverUI()) {
            return;
        }
        if (touch->Phase() == TouchPhase::Began && m_panFingerId == DefaultFingerId) {
            if (touch->CancelOtherInput || (m_focusedBird && m_focusedBird->HasSpecialtyUsable())) {
                return;
            }
            BeginPan(*touch);
        } else if (touch->FingerId() == m_panFingerId && touch->Phase() == TouchPhase::Moved) {
            m_lastPanPosition = m_cameraManager->PanCamera(touch->Position(), m_lastPanPosition);
        } else if (touch->FingerId() == m_panFingerId && touch->IsOver()) {
            // The list still holds the touch that ends, so a size of 1 means that no other finger
            // is down.
            EndPan(*touch, touches.size() == 1);
        }
    }
}

void CameraInputManager::BeginPan(const TouchInput& touch)
{
    const Ref<ISlingshot> sling = SlingshotInputManager::SlingshotAt(touch.Position());
    // A press on a loaded sling is meant for the bird. It halts the camera but takes no finger, so
    // no pan comes of it.
    if (sling && sling->IsActiveBirdLoaded()) {
        m_cameraManager->StopMovingAndZooming();
        m_cameraManager->SwitchState(CameraAnimator::State::Idle);
        return;
    }
    m_lastPanPosition = touch.Position();
    m_panFingerId = touch.FingerId();
    TakeOverCamera();
}

void CameraInputManager::EndPan(const TouchInput& touch, bool isOnlyTouch)
{
    // Freed before the phase is looked at, so that a cancelled touch also gives up the pan, though
    // it moves nothing.
    m_panFingerId = DefaultFingerId;
    if (touch.Phase() == TouchPhase::Canceled) {
        return;
    }
    // A tap comes before the speed test. A slow end counts only for a lone finger, so lifting one
    // finger of a pinch does not send the camera off.
    if (touch.IsTap()) {
        m_cameraManager->HandleTap();
    } else if (Length(touch.GetVelocity()) >= m_semiSwipeLimit) {
        m_cameraManager->HandleSwipe(touch);
    } else if (isOnlyTouch) {
        m_cameraManager->CameraAnimator()->UseSwipeSmoothingSpeed();
        m_cameraManager->HandleSemiSwipe(touch);
    }
}

void CameraInputManager::HandlePinch(const TouchList& touches)
{
    if (touches[0]->IsOverUI() && touches[1]->IsOverUI()) {
        return;
    }
    const float distance = Distance(touches[0]->Position(), touches[1]->Position());
    // The first frame of a pinch only notes the distance, and later ones zoom by the change: 200
    // and then 230 pass on 30.
    if (m_lastPinchDistance) {
        m_cameraManager->Zoom(distance - *m_lastPinchDistance, m_pinchZoomSpeed, true);
    } else {
        m_cameraManager->SwitchState(CameraAnimator::State::Idle);
    }
    m_lastPinchDistance = distance;
}

void CameraInputManager::Zoom(float amount, float speed)
{
    // Amounts under SmallestZoom are dropped before the switch to Idle, so that they do not break
    // off what the camera is doing.
    if (m_cameraManager->Initialized() && std::abs(amount) >= SmallestZoom) {
        m_cameraManager->SwitchState(CameraAnimator::State::Idle);
        m_cameraManager->Zoom(amount, speed, true);
    }
}

void CameraInputManager::HandlePanning(bool isCastle)
{
    if (!m_cameraManager->Initialized()) {
        return;
    }
    // InputManager raises this every frame while the button is held. The exchange returns the old
    // flag, so the camera is taken over only on the first of those frames, until HandlePanEnd
    // clears it.
    if (!std::exchange(m_panning, true)) {
        TakeOverCamera();
    }
    m_cameraManager->PanCameraJoystick(isCastle ? 1.0f : -1.0f);
}

void CameraInputManager::TakeOverCamera()
{
    m_cameraManager->SwitchState(CameraAnimator::State::Idle);
    m_cameraManager->CameraAnimator()->UseInputSmoothingSpeed();
}

} // namespace tarnwick
