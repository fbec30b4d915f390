#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

/// Leaves an anti-gravity burst where its block is destroyed.
class AntiGravityBurstSpawner final : public BlockBehaviour {
public:
    static constexpr std::string_view VortexBlockName = "BLOCK_ANTIGRAVITY_BURST";

    static void SpawnBurst(Vec2 position, GameModelTarnwick& model);
    void OnDelete(GameModelTarnwick& model) override;
};

/// Leaves a vortex where its block is destroyed.
class GravityVortexSpawner final : public BlockBehaviour {
public:
    static constexpr std::string_view VortexBlockName = "BLOCK_GRAVITY_VORTEX";

    static void SpawnVortex(Vec2 position, GameModelTarnwick& model);
    void OnDelete(GameModelTarnwick& model) override;
};

} // namespace tarnwick
