/*
 * Turns the contact of two bodies into a force and a damage, and lets the same impact act on the
 * joints of the block that was hit. CalculateDamage takes the impact from CalculateForce, hands it
 * unscaled to BreakJoints, and only then applies multiplier and defence. The joint list belongs to
 * the block and is changed in place.
 */
#include "model/rules/Damage.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick::Damage {

namespace {

constexpr float ForcePerMomentum = 0.1f;
/// By how much a joint outgrows a force that it meets while the level settles.
constexpr float SettledJointMargin = 0.25f;

} // namespace

// Only speeds count, not directions. Mass 2 at speed 10 against mass 1 at speed 5 gives |20 - 5| *
// 0.1 = 1.5.
float CalculateForce(const Rigidbody2D& own, const Rigidbody2D& other, Vec2 ownVelocity, Vec2 otherVelocity)
{
    const float ownMomentum = Length(ownVelocity) * own.Mass();
    const float otherMomentum = Length(otherVelocity) * other.Mass();
    return std::abs(ownMomentum - otherMomentum) * ForcePerMomentum;
}

Hit CalculateDamage(const Rigidbody2D& own, const Rigidbody2D& other, Vec2 ownVelocity, Vec2 otherVelocity,
    float otherDefence, float ownDamageMultiplier, BlockObject& otherBlock, bool settling, bool log)
{
    const float impact = CalculateForce(own, other, ownVelocity, otherVelocity);
    BreakJoints(otherBlock, impact, settling);

    const float force = impact * ownDamageMultiplier;
    const float damage = force - otherDefence;
    if (log) {
        Log::Info(">>>>> CalculateDamage");
        Log::Info(">>> force : {}", force);
        Log::Info(">>> ownDamageMultiplier : {}", ownDamageMultiplier);
        Log::Info(">>> damage : {}", damage);
        Log::Info(">>> otherDefence : {}", otherDefence);
    }
    return {force, std::max(damage, 0.0f)};
}

void BreakJoints(BlockObject& block, float force, bool settling)
{
    auto& breaks = block.JointBreaks();
    // Goes from back to front, so that an erased entry does not shift those still to be visited.
    for (auto i = std::ssize(breaks) - 1; i >= 0; --i) {
        BlockObject::JointBreak& entry = breaks[i];
        if (force <= entry.breakForce) {
            continue;
        }
        if (settling) {
            // A force of 2 on a limit of 1.5 raises it to 2.25, so the same force holds next time.
            entry.breakForce = force + SettledJointMargin;
        } else {
            Destroy(entry.joint);
            breaks.erase(breaks.begin() + i);
        }
    }
}

} // namespace tarnwick::Damage
