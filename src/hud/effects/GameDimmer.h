#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

/// Darkens the level while a power-up's effect lasts.
class GameDimmer final : public Singleton<GameDimmer> {
public:
    /// Fades in for a quarter of `length` seconds, holds for half, and fades out.
    void ActivateEffect(float length);
};

} // namespace tarnwick
