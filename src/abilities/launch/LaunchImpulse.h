#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>

namespace tarnwick {

class Bird;
class BlockObject;
class GameModelTarnwick;
class Rigidbody2D;

/// What the abilities share that kick their carrier up and drop something below it.
namespace LaunchImpulse {

/// Applies the impulse, then sets the speed along the new direction.
void Kick(Rigidbody2D& body, Vec2 impulse, float speedAfter);
/// The same for an impulse per unit of the bird's mass, with a torque impulse on the bird as a disc.
void KickAndSpin(Bird& bird, Vec2 impulsePerMass, float speedAfter, float torque);

/// Drops an explosive block that passes through its bird, and is destroyed with that sound by its first contact with
/// anything but a bird or a portal. Empty when there is no such template.
Ref<BlockObject> DropCharge(
    GameModelTarnwick& model, Bird& bird, std::string_view id, Vec2 position, Vec2 velocity, std::string sound);

} // namespace LaunchImpulse

} // namespace tarnwick
