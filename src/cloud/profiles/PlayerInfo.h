#pragma once

#include "platform/time/DateTime.h"

#include <string>

namespace tarnwick {

/// What the profile screens show of a profile.
struct PlayerInfo {
    std::string OriginalName;
    std::string Name;
    std::string Avatar;
    DateTime LastTimePlayed;
    int TotalGameStars = 0;
};

} // namespace tarnwick
