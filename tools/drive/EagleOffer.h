#pragma once

namespace tarnwick {

struct GameOptions;

/// Puts the eagle that `offer` named before any level ran on the level that `level` starts next, from its first frame.
void ApplyPendingEagleOffer(GameOptions& options);

} // namespace tarnwick
