#pragma once

#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

class BlockObject;
class LevelManager;
struct GameOptions;

/// Picks about half of the level's pigs and has a `PigPuff` blow each up to twice its size.
class PowerupPigPuffer final : public PowerupBase {
public:
    static bool IsEnabledInLevel(const GameOptions& options);
    static bool CanInflate(const BlockObject& pig);
    static bool HasInflatablePigs(const LevelManager& level);

    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    void Disable(GameModelTarnwick&) override {}
    std::int64_t GetDurationMs() const override { return DurationInfinite; }
};

} // namespace tarnwick
