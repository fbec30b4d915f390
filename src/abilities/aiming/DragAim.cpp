#include "abilities/aiming/DragAim.h"

#include "abilities/aiming/AimHighlights.h"
#include "model/events/InputEvents.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::DragAim {

Press OnPress(bool aiming, bool idle, const InputActivateBirdPower* event, bool& controllerAiming, Vec2& touchPosition)
{
    if (aiming) {
        return controllerAiming ? Press::Fire : Press::Nothing;
    }
    if (!idle) {
        return Press::Nothing;
    }
    controllerAiming = !(event && event->Target);
    if (!controllerAiming) {
        touchPosition = AimSupport::ScreenPointOf(*event->Target);
    }
    return Press::Aim;
}

void Begin(Bird& bird, bool controllerAiming)
{
    if (controllerAiming) {
        bird.SetReticleAiming(true);
    }
    bird.SetSpecialtyInAction(true);
    bird.SetAutoOrient(false);
}

bool Released(const std::shared_ptr<TouchInput>& touch, bool disabled, bool aiming, Vec2& position)
{
    if (disabled || !aiming) {
        return false;
    }
    position = touch->Position();
    return touch->Phase() == TouchPhase::Ended;
}

} // namespace tarnwick::DragAim
