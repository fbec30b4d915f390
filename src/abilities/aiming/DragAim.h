#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <memory>

namespace tarnwick {

class Bird;
class TouchInput;
struct InputActivateBirdPower;

/// What the abilities share that a held touch aims and its release fires.
namespace DragAim {

/// Answers a press of the ability's button. During an aim it fires a controller's aim. While the ability is idle it
/// begins an aim: by the controller, unless the press has a target, whose screen point becomes the touch's position.
void OnPress(bool aiming, bool idle, const InputActivateBirdPower* event, bool& controllerAiming, Vec2& touchPosition,
    const std::function<void()>& fire, const std::function<void()>& aim);
/// The aim begins: the bird is busy with its ability and stops turning with its flight; a controller's aim shows the
/// reticle.
void Begin(Bird& bird, bool controllerAiming);
/// Follows the touch of a running aim: notes where it is, and is true once it is lifted. A disabled touch, or one
/// while there is no aim, does nothing.
bool Released(const std::shared_ptr<TouchInput>& touch, bool disabled, bool aiming, Vec2& position);

} // namespace DragAim
} // namespace tarnwick
