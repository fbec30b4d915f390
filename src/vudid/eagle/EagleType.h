#pragma once

namespace tarnwick {

/// The eagle power that a level offers.
enum class EagleType { None, Zephrok, Space, Buzzard, Skarra };

} // namespace tarnwick
