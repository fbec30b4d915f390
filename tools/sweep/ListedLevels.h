#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// The levels that the game's lists offer as ordinary play (the episodes, the events' weeks, the bird toss's days, the
/// space hogs' weeks, the random-level pools and the weekly challenges), each list without its first levels, which may
/// teach. A level that several lists name comes once, in the order of its first list.
std::vector<std::string> LevelsPastTheirTeaching();

} // namespace tarnwick
