#include "abilities/aiming/DragAim.h"

#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::DragAim {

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
