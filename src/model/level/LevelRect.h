#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

struct GameOptions;

/// The rectangles of a level, in world units.
struct LevelRect {
    static constexpr float MaxBirdAltitude = 105.0f;

    LevelRect() = default;
    /// With the camera's largest bounds for the level, at the main camera's aspect.
    explicit LevelRect(const GameOptions& options);
    LevelRect(const GameOptions& options, float aspect);
    LevelRect(const GameOptions& options, const Rect& cameraBounds, std::optional<float> aspect = {});

    /// The largest area that the camera may show.
    Rect Camera;
    /// The playing area.
    Rect Border;
    /// Half the height of the largest view.
    float MaxOrthographicSize = 0.0f;
};

} // namespace tarnwick
