#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace tarnwick {

enum class JointType { Distance = 1, Weld = 2, Revolute = 3, Prismatic = 4, Destroy = 5, Rope = 7 };

/// A joint between two entries of a level. docs/levels.md says what each value does for each type.
struct LevelDataJoint {
    static constexpr float Unset = std::numeric_limits<float>::lowest();

    bool backAndForth = false;
    bool breakable = false;
    bool limit = false;
    bool oneWayDestroy = false;
    bool destroyChild = false;
    bool collideConnected = false;
    bool motor = false;
    bool maxDistanceOnly = false;
    bool autoConfigAnchor = true;
    bool decorate = true;
    std::string end1;
    std::string end2;
    std::string name;
    float motorSpeed = 0.0f;
    float maxTorque = 0.0f;
    float breakForce = 0.0f;
    float frequency = 0.0f;
    float dampingRatio = 0.0f;
    float annihilationTime = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    float destroyTimer = 0.0f;
    float distanceToDestroyChild = 0.0f;
    float lowerLimit = 0.0f;
    float axisX = 0.0f;
    float axisY = 0.0f;
    float upperLimit = 0.0f;
    float motorSmoothing = 0.0f;
    int z_order = 0;
    float density = 1.0f;
    float width = 0.25f;
    float jointAngle = Unset;
    float distance = Unset;
    /// None of the types until it is set.
    JointType type{};
    int coordinateType = 0;

    /// The anchors in each end's own coordinates, y up.
    Vec2 Anchor1() const { return {x1, -y1}; }
    Vec2 Anchor2() const { return {x2, -y2}; }
    /// Whether destroying one end destroys the other.
    bool SpreadsDestruction() const { return destroyChild || type == JointType::Destroy; }

    LevelDataJoint Copy() const { return *this; }
    /// A copy without the three names.
    LevelDataJoint CopyAsPreset() const;
    bool Equals(const LevelDataJoint& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    /// Equal apart from the three names.
    bool EqualsByConfigFields(const LevelDataJoint& other) const;
    /// Takes everything but the three names.
    void CopyConfigValuesFrom(const LevelDataJoint& other);
    /// The keys that an editor shows for this type.
    std::vector<std::string> GetFieldsToDraw() const;
    bool operator==(const LevelDataJoint&) const = default;
};

} // namespace tarnwick
