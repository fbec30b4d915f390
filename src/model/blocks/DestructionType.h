#pragma once

namespace tarnwick {

/// The kinds of sound that a block makes.
enum class DestructionType { None, Impact, Damage, Destruction };

} // namespace tarnwick
