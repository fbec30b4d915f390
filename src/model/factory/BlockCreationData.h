#pragma once

#include "model/level/WorldBlock.h"

namespace tarnwick {

/// A block as code asks for one. The members mean what those of a level file's entry do, so y points down.
struct BlockCreationData {
    std::string Definition = {};
    std::string BlockName = {};
    int ZOrder = 0;
    std::string ZLayer = {};
    float X = 0.0f;
    float Y = 0.0f;
    float Angle = 0.0f;
    float ForceX = 0.0f;
    float ForceY = 0.0f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float Mass = 0.0f;
    float Radius = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    std::vector<Vec2> Points = {};
    float GravityScale = 1.0f;
    float GravityMinForce = 0.0f;
    float GravityMaxForce = 0.0f;
    float WaterDensityZeroLevel = 0.0f;
    std::optional<BlockColor> Tint = {};
    std::optional<BlockOverrides> Overrides = {};
    std::optional<PulleyDefinition> Pulley = {};

    WorldBlock ToWorldBlock() const;
};

} // namespace tarnwick
