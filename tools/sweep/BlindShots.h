#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// A shot aimed without looking at the level.
struct BlindAim {
    float degrees = 0.0f;
    float power = 1.0f;
};

/// A fixed, wide set of aims: flat to steep, full pull to a soft one.
std::vector<BlindAim> BlindAims();

/// An aim that wins a level when every bird is fired with it from a fresh start, without taps.
struct BlindWin {
    BlindAim aim;
    int stars = 0;
    /// Fired before the level was won.
    int birds = 0;
};

/// The blind aims that win each of those levels, `jobs` levels played at a time.
std::vector<std::vector<BlindWin>> FindBlindWins(const std::vector<std::string>& levels, int jobs);

} // namespace tarnwick
