#include "view/input/SlingshotInputManager.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// World units for a stick that is pushed all the way.
constexpr float StickReach = 8.0f;
/// The share of the remaining distance that the pouch covers in a second.
constexpr float StickFollowRate = 4.0f;

/// Keys move their stick slowly at first, for fine aim, and faster when held. In stick lengths a second.
constexpr float SlowestKeySpeed = 0.1f;
constexpr float FastestKeySpeed = 0.8f;
constexpr float KeySpeedUpSeconds = 0.4f;
/// A little more than a full pull.
constexpr float LongestKeyStick = 0.66f;

Vec2 WorldPoint(const TouchInput& touch)
{
    return CameraUtil::GetWorldPos2D(*CameraManager::Instance()->Camera(), touch.Position());
}

/// Where the bird may be held, with room for the bird itself.
Rect PullArea(const ISlingshot& sling)
{
    constexpr float BirdRoom = 2.0f;
    const auto* base = dynamic_cast<const SlingshotBase*>(&sling);
    const float reach = (base ? base->MaxMagnitude() : 0.0f) + BirdRoom;
    return Rect::FromCenter(sling.GetPosition(), Vec2(2.0f * reach));
}

} // namespace

REGISTER_COMPONENT(SlingshotInputManager);

void SlingshotInputManager::Init(Ref<ISlingshot> sling)
{
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterInputHandler(this, &SlingshotInputManager::HandleMultiInput, InputManager::HandlerType::Slingshot);
    input->RegisterJoyStickMovementHandler(this, &SlingshotInputManager::SlingShotMovement);
    input->RegisterJoyStickFireEventHandler(this, &SlingshotInputManager::SlingShotFire);
    input->RegisterJoyStickUICancelEventHandler(this, &SlingshotInputManager::CancelKeyAim);
    // The input manager outlives a level that was left in the middle of a change of slingshots.
    input->SetHandlerTypeEnabled(InputManager::HandlerType::Slingshot, true);
    m_sling = sling;
}

void SlingshotInputManager::SetInputEnabled(bool enabled)
{
    m_inputDisabled = !enabled;
    if (m_inputDisabled) {
        ResetSling();
    }
}

void SlingshotInputManager::ResetSling()
{
    if (m_sling) {
        m_sling->ResetSling();
    }
    m_touchAiming = false;
    m_stickAiming = false;
    m_multiTouch = false;
    m_fingerId = DefaultFingerId;
    m_keyStick = {};
    InputManager::Instance()->SetButtonsInteractable(InputManager::ButtonBlockerType::Slingshot, true);
}

Ref<ISlingshot> SlingshotInputManager::SlingshotAt(Vec2 screenPoint)
{
    const Ref<Collider2D> hit
        = CameraUtil::Cast2DRay(*CameraManager::Instance()->Camera(), screenPoint, Layers::NameToLayer(LayerName));
    return hit ? hit->GetComponentInParent<SlingshotBase>() : nullptr;
}

void SlingshotInputManager::Update()
{
    if (m_touchAiming && !InputManager::Instance()->IsTracked(m_fingerId)) {
        // The touch was forgotten, so its release will never come.
        ResetSling();
    }
    if (m_sling && !SlingIsAiming()) {
        m_sling->OnIdle();
    }
}

bool SlingshotInputManager::IsLoaded() const
{
    // Once a won level's end is shown the sling takes no more shots, so a press neither grabs the bird nor moves
    // the camera.
    return m_sling && m_sling->IsActiveBirdLoaded() && !SlingshotBase::IsLevelDecidedAndEnding();
}

void SlingshotInputManager::HandleMultiInput(const TouchList& touches, bool disabled)
{
    if (disabled || m_inputDisabled || !IsLoaded() || touches.empty()) {
        return;
    }
    if (touches.size() == 2) {
        ResetSling();
        m_multiTouch = true;
    } else if (m_multiTouch) {
        m_multiTouch = !touches.front()->IsOver();
    } else {
        for (const TouchRef& touch : touches) {
            HandleTouch(*touch);
        }
    }
}

void SlingshotInputManager::HandleTouch(const TouchInput& touch)
{
    if (touch.CancelOtherInput || (!SlingIsAiming() && touch.IsOverUI())) {
        return;
    }
    if (touch.Phase() == TouchPhase::Began) {
        if (m_fingerId == DefaultFingerId) {
            Grab(touch);
        }
        return;
    }
    if (touch.FingerId() != m_fingerId) {
        return;
    }
    if (touch.Phase() == TouchPhase::Canceled) {
        ResetSling();
    } else if (touch.Phase() == TouchPhase::Ended) {
        m_touchAiming = false;
        m_fingerId = DefaultFingerId;
        m_sling->OnReleased(WorldPoint(touch));
    } else {
        m_sling->OnAiming(WorldPoint(touch));
    }
}

void SlingshotInputManager::Grab(const TouchInput& touch)
{
    const Ref<ISlingshot> touched = SlingshotAt(touch.Position());
    if (!touched) {
        return;
    }
    m_sling = touched;
    if (IsLoaded()) {
        CameraManager::Instance()->HoldForPull(PullArea(*m_sling));
        GameEvents::GamePlay::SlingshotAiming.Raise();
        m_touchAiming = true;
        m_fingerId = touch.FingerId();
        m_sling->OnAiming(WorldPoint(touch));
        m_sling->GetActiveBird()->PlaySelectedSound();
    }
}

void SlingshotInputManager::SlingShotMovement(JoyStickMovementInput input)
{
    if (m_inputDisabled) {
        return;
    }
    Vec2 stick(input.Horizontal, input.Vertical);
    if (stick == Vec2()) {
        m_waitUntilReset = false;
    }
    if (!IsLoaded() || m_waitUntilReset) {
        return;
    }
    if (Input::LastDevice() == DeviceKind::Keyboard) {
        stick = SteerByKeys(stick);
    }
    if (stick == Vec2()) {
        if (m_stickAiming) {
            ResetSling();
        }
        return;
    }

    m_stickAiming = true;
    const Vec2 target = m_sling->GetPosition() + StickReach * stick;
    const float follow = m_sling->LockedAimVector() ? 1.0f : StickFollowRate * Time::DeltaTime();
    m_sling->OnAiming(Lerp(m_sling->OnSlingBirdPosition(), target, follow));
}

Vec2 SlingshotInputManager::SteerByKeys(Vec2 keys)
{
    m_keySeconds = keys == Vec2() ? 0.0f : m_keySeconds + Time::UnscaledDeltaTime();
    const float speed = Lerp(SlowestKeySpeed, FastestKeySpeed, m_keySeconds / KeySpeedUpSeconds);
    m_keyStick = ClampLength(m_keyStick + keys * speed * Time::UnscaledDeltaTime(), LongestKeyStick);
    return m_keyStick;
}

void SlingshotInputManager::SlingShotFire()
{
    if (m_sling && m_sling->IsBirdActive() && m_stickAiming) {
        m_stickAiming = false;
        m_keyStick = {};
        m_sling->OnReleased(m_sling->OnSlingBirdPosition());
        m_waitUntilReset = true;
    }
}

void SlingshotInputManager::CancelKeyAim()
{
    m_keyStick = {};
}

} // namespace tarnwick
