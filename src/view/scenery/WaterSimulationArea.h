#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class LevelWater;

/// The level's water as the bodies of the trajectory preview feel it.
class WaterSimulationArea final : public Component {
public:
    void Initialize(Vec2 position, Vec2 scale);
    void Initialize(float levelMiddleX, float waterLevelY);
    void Initialize(const LevelWater& water);

    void OnTriggerStay2D(Ref<Collider2D> other) override;
};

} // namespace tarnwick
