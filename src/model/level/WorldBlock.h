#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// A tint; only the low eight bits of each channel count.
struct BlockColor {
    int A = 0;
    int R = 0;
    int G = 0;
    int B = 0;

    Color ToColor() const;
    bool operator==(const BlockColor&) const = default;
};

/// Values that replace the template's. Zero, an empty text and no list replace nothing.
struct BlockOverrides {
    int destroyedScoreInc = 0;
    int z_order = 0;
    float strength = 0.0f;
    float armor = 0.0f;
    float defence = 0.0f;
    float density = 0.0f;
    float densityInWater = 0.0f;
    float floatability = 0.0f;
    float distance = 0.0f;
    std::string soundId;
    std::optional<std::vector<std::string>> spawnedObjects;

    bool operator==(const BlockOverrides&) const = default;
};

struct PulleyDefinition {
    /// Rope paid out for each radian that the wheel turns.
    float motorSpeed = 0.0f;
    float minLength = 0.0f;
    float maxLength = 0.0f;

    bool operator==(const PulleyDefinition&) const = default;
};

/// A point of an outline in the object's own coordinates, y up.
using PolygonPoint = Vec2;

/// One placed object of a level file. As in the file, y points down and the angle is in radians, clockwise.
struct WorldBlock {
    /// The template's id.
    std::string definition;
    std::string name;
    /// The place in the bird queue, lowest first.
    int startNumber = 0;
    int z_order = 0;
    std::string z_layer;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    float forceX = 0.0f;
    float forceY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float mass = 0.0f;
    float radius = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float gravityScale = 1.0f;
    float gravitationMinForce = 0.0f;
    float gravitationMaxForce = 0.0f;
    float waterDensityZeroLevel = 0.0f;
    /// Empty keeps the template's outline.
    std::vector<PolygonPoint> points;
    std::optional<BlockColor> color;
    std::optional<BlockOverrides> overrides;
    std::optional<PulleyDefinition> pulley;

    Vec2 WorldPosition() const { return {x, -y}; }
    /// Degrees, anticlockwise.
    float WorldAngle() const { return -angle * Rad2Deg; }
    bool operator==(const WorldBlock&) const = default;
};

/// A place that is filled by a weighted choice when the level starts.
struct SpawnSlot {
    /// The id of the spawn configuration.
    std::string definition;
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int z_order = 0;
    std::string z_layer;

    /// The seed text of the slot's random choice.
    std::string Prefix(std::string_view identifier) const;
    /// The entry that places that template in this slot.
    WorldBlock ToWorldBlock(std::string_view templateId) const;
    bool operator==(const SpawnSlot&) const = default;
};

} // namespace tarnwick
