#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class Fields;
class Transform;

/// A limb of a slingshot that bends towards the pull.
class BoneLimit {
public:
    Ref<Transform> bone;
    /// Degrees either way.
    float maxAngle = 0.0f;

    /// Logs an error for the first entry without a transform.
    static bool AreAllAssigned(const std::vector<BoneLimit>& bones);
    /// How much of its bend a bone takes at that pull: none up to `start`, all from `full` on.
    static float BendShare(float pull, float start, float full);

    void Describe(Fields& fields);
    /// Takes the present pose as the one for a pouch that rests at that world point.
    void RecordRest(Vec2 restPoint);
    /// Turns by `share` of the angle between the rest point and `aim`, plus `extraDegrees`, within the limit.
    void BendTowards(Vec2 aim, float share, float extraDegrees = 0.0f) const;

private:
    /// From the bone to the world point, in the space of the bone's parent.
    Vec2 DirectionTo(Vec2 point) const;

    float m_restAngle = 0.0f;
    Vec2 m_restDirection{1.0f, 0.0f};
};

} // namespace tarnwick
