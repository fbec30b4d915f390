/*
 * Turns touches or controller input into events for whatever is being aimed. Begin registers
 * handlers for the device in use and End removes them; in between, a change of device swaps the
 * handlers and raises ModeChanged. Touches arrive as strokes of a single finger, while the stick's
 * tilt is stored and read through StickStep each frame.
 */
#include "vudid/aiming/AimInput.h"

#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"

namespace tarnwick {

REGISTER_COMPONENT(AimInput);

Vec2 AimInput::ViewCenter()
{
    return CameraManager::Instance()->CameraBounds().Center();
}

std::optional<Vec2> AimInput::RandomGoalPosition(const GameModelTarnwick& model)
{
    std::vector<Vec2> goals;
    for (const Ref<BlockObject>& block : model.Blocks()) {
        // References to blocks that are gone test false, and a goal without strength left no
        // longer counts.
        if (block && block->IsLevelGoal() && block->Strength() > 0.0f) {
            goals.push_back(block->Position());
        }
    }
    return goals.empty() ? std::nullopt : std::optional(Random::Pick(goals));
}

Vec2 AimInput::KeepInView(Vec2 point)
{
    const Rect& view = CameraManager::Instance()->MaxZoomBounds();
    return glm::clamp(point, view.Min(), view.Max());
}

void AimInput::Begin()
{
    Register();
    GameEvents::Lobby::InputModeChange.Add(this, &AimInput::OnInputModeChanged);
}

void AimInput::End()
{
    Unregister();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
}

Vec2 AimInput::StickStep() const
{
    // Unscaled time keeps the aim's speed the same when the game is slowed or paused. Half tilt
    // over 0.02 seconds moves it 50 * 0.5 * 0.02 = 0.5 units.
    return m_stick * ControllerMoveSpeed * Time::UnscaledDeltaTime();
}

void AimInput::Register()
{
    const Ref<InputManager> input = InputManager::Instance();
    m_isController = InputManager::IsController();
    if (m_isController) {
        input->SetJoyStickMap(JoyStickMap::Gameplay);
        input->RegisterJoyStickMovementHandler(this, &AimInput::OnJoystickMoved);
        input->RegisterJoyStickFireEventHandler(this, &AimInput::OnControllerFire);
    } else {
        input->RegisterInputHandler(this, &AimInput::HandleTouchInput, InputManager::HandlerType::Bird);
    }
}

void AimInput::Unregister()
{
    // The tilt changes only when an event arrives, so a stale one would keep moving the aim after
    // the handlers are gone.
    m_stick = {};
    m_fingerId.reset();
    if (const Ref<InputManager> input = InputManager::Find()) {
        // Handlers of both devices are removed, whichever was registered, so this does not depend
        // on m_isController.
        input->UnRegisterJoyStickMovementHandler(this, &AimInput::OnJoystickMoved);
        input->UnRegisterJoyStickFireEventHandler(this, &AimInput::OnControllerFire);
        input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
    }
}

void AimInput::OnInputModeChanged()
{
    if (InputManager::IsController() != m_isController) {
        Unregister();
        Register();
        // Raised last, so that listeners already see the new device in IsController.
        ModeChanged.Raise();
    }
}

void AimInput::HandleTouchInput(const TouchRef& touch, bool disabled)
{
    // Even the end of a stroke is dropped here, so m_fingerId can outlive its touch.
    if (disabled) {
        return;
    }
    const bool began = touch->Phase() == TouchPhase::Began;
    // A second finger is ignored only while the first is still tracked; if the first vanished
    // without an end, the new one may take over.
    const bool isBusy
        = m_fingerId && m_fingerId != touch->FingerId() && InputManager::Instance()->IsTracked(*m_fingerId);
    if (began && !isBusy) {
        // A touch that begins on the UI leaves no finger held, so its later moves fail the test
        // below as well.
        m_fingerId = touch->IsOverUI() ? std::nullopt : std::optional(touch->FingerId());
    }
    if (m_fingerId != touch->FingerId()) {
        return;
    }
    touch->CancelOtherInput = true;
    const Vec2 point = CameraUtil::GetWorldPos2D(*CameraManager::Instance()->Camera(), touch->Position());
    if (touch->IsOver()) {
        // The finger is released before the event, so listeners run with the stroke already
        // closed.
        m_fingerId.reset();
        Touched.Raise(Stroke::Ended, point);
    } else {
        Touched.Raise(began ? Stroke::Began : Stroke::Moved, point);
    }
}

void AimInput::OnJoystickMoved(JoyStickMovementInput input)
{
    m_stick = {input.Horizontal, input.Vertical};
}

void AimInput::OnControllerFire()
{
    FirePressed.Raise();
}

} // namespace tarnwick
