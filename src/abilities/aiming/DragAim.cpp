/*
 * Decides what a press or a lifted touch means for an aim, while the state itself stays with the
 * calling ability, which passes it in by reference.
 */
#include "abilities/aiming/DragAim.h"

#include "abilities/aiming/AimHighlights.h"
#include "model/events/InputEvents.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::DragAim {

void OnPress(bool aiming, bool idle, const InputActivateBirdPower* event, bool& controllerAiming, Vec2& touchPosition,
    const std::function<void()>& fire, const std::function<void()>& aim)
{
    if (aiming) {
        // A touch's aim ignores further presses, since its release fires it.
        if (controllerAiming) {
            fire();
        }
        return;
    }
    if (!idle) {
        return;
    }
    controllerAiming = !(event && event->Target);
    if (!controllerAiming) {
        // Written before `aim` runs, so that the callback can already read it.
        touchPosition = AimSupport::ScreenPointOf(*event->Target);
    }
    aim();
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
    // Noted before the phase is checked, so the caller also gets the place of the release.
    position = touch->Position();
    return touch->Phase() == TouchPhase::Ended;
}

} // namespace tarnwick::DragAim
