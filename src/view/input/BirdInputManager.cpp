/*
 * Sends the model an ability event for a new touch or a fire press, provided that a listed bird
 * still has an ability to use. A touch carries the world point beneath it, while a fire press
 * carries no target. Both ways heed the same block flag.
 */
#include "view/input/BirdInputManager.h"

#include "model/GameController.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/IBird.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdInputManager);

void BirdInputManager::Awake()
{
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterInputHandler(this, &BirdInputManager::HandleInput, InputManager::HandlerType::Bird);
    input->RegisterJoyStickFireEventHandler(this, &BirdInputManager::ActivatePowerUp);
}

bool BirdInputManager::HasActivatableVudid() const
{
    return std::ranges::any_of(m_vudid, [](const Ref<IBird>& bird) { return bird && bird->HasSpecialtyUsable(); });
}

void BirdInputManager::HandleInput(const TouchRef& touch, bool disabled)
{
    if (disabled || m_abilityInputBlocked || touch->Phase() != TouchPhase::Began || !HasActivatableVudid()
        || touch->IsOverUI()) {
        return;
    }
    // Claims the touch, so that CameraInputManager begins no pan with it. That works because
    // InputManager calls the single-touch handlers before those that take the whole list.
    touch->CancelOtherInput = true;
    const Vec2 target = CameraUtil::GetWorldPos2D(*CameraManager::Instance()->Camera(), touch->Position());
    GameController::Instance()->DispatchEvent(InputActivateBirdPower(target));
}

void BirdInputManager::ActivatePowerUp()
{
    if (!m_abilityInputBlocked && HasActivatableVudid() && !SlingshotInputManager::Instance()->SlingIsAiming()) {
        GameController::Instance()->DispatchEvent(InputActivateBirdPower());
    }
}

} // namespace tarnwick
