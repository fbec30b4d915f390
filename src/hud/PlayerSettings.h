#pragma once

#include <string>

namespace tarnwick {

/// Ends the key of a setting that is stored for each player: the selected profile's name, or "editor" without one.
std::string PlayerSuffix();

/// Whether levels offer the power-up panel.
bool PowerUpsMenuEnabled();
void SetPowerUpsMenuEnabled(bool enabled);

} // namespace tarnwick
