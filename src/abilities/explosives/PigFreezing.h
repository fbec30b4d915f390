#pragma once

namespace tarnwick {
class BlockObject;
}

/// Puts a pig into its ice and takes it out again, whether a bomb or the vacuum froze it.
namespace tarnwick::PigFreezing {

/// False for a pig that cannot freeze: a mutated one, one without frozen looks, and an inflated one, which bursts.
bool Freeze(BlockObject& pig);
void Thaw(BlockObject& pig);

} // namespace tarnwick::PigFreezing
