#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

class BlockObject;
class Fields;
class GameModelTarnwick;

/// The rule of every explosion: a push and a damage that both fall off with the distance. It never touches a bird.
struct Blast {
    static constexpr float MinimumDistance = 0.1f;

    /// Blocks nearer than this are pushed.
    float radius = 0.0f;
    float force = 0.0f;
    float damageRadius = 0.0f;
    /// At a distance of 1.
    float damage = 0.0f;
    /// Pushes at the block's position instead of its centre of mass.
    bool spinObjects = false;
    /// Adds to the block's motion instead of replacing it.
    bool preserveVelocity = false;

    /// "m_explosionRadius", "m_explosionForce", "m_explosionDamageRadius" and "m_explosionDamage".
    void Describe(Fields& fields);
    /// "fireExplosionRadius" and the rest: the blast of a light beam's fire charge on the abilities that take one.
    void DescribeAsFireCharge(Fields& fields);
    /// With all four numbers multiplied.
    Blast Scaled(float factor) const;

    void Apply(Vec2 origin, BlockObject& block, float minimumDistance = MinimumDistance) const;
    void ApplyToLevel(GameModelTarnwick& model, Vec2 origin, const BlockObject* spared = nullptr) const;
};

} // namespace tarnwick
