#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

class BlockObject;
class Rigidbody2D;

/// What a contact does. The velocities are those from before the physics step.
namespace Damage {

struct Hit {
    /// The impact force times the damage multiplier.
    float force = 0.0f;
    /// What is left of the force after the defence; never negative.
    float damage = 0.0f;
};

float CalculateForce(const Rigidbody2D& own, const Rigidbody2D& other, Vec2 ownVelocity, Vec2 otherVelocity);

/// Also breaks the other block's joints, with the force before the multiplier.
Hit CalculateDamage(const Rigidbody2D& own, const Rigidbody2D& other, Vec2 ownVelocity, Vec2 otherVelocity,
    float otherDefence, float ownDamageMultiplier, BlockObject& otherBlock, bool settling, bool log = false);

/// Destroys the joints that `force` exceeds. While the level settles they grow strong enough to hold instead.
void BreakJoints(BlockObject& block, float force, bool settling);

} // namespace Damage

} // namespace tarnwick
