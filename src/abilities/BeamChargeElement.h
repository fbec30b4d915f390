#pragma once

namespace tarnwick {

/// What a light beam charges an aimed ability with.
enum class BeamChargeElement { None, Ice, Fire, Gravity };

} // namespace tarnwick
