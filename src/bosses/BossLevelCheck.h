#pragma once

#include "bosses/BossLevel.h"
#include "platform/core/OrderedMap.h"

#include <string>
#include <vector>

namespace tarnwick {

struct LevelData;

/// What one boss asks of the levels that place it, read from the template that holds its component.
struct BossNeeds {
    std::string boss;
    /// The template that holds the boss's component.
    std::string templatePath;
    std::vector<std::string> names;
    std::vector<std::string> kinds;
    std::vector<IBossLevel::RequiredChild> children;
    std::vector<IBossLevel::RequiredEffect> effects;
    std::vector<std::string> armoured;
    std::vector<std::string> spawnedKinds;
    std::vector<std::string> clipCalls;
    /// The methods that the clips on the component's object call.
    std::vector<std::string> calledMethods;
};

/// Every boss of the content, and where each template lies.
struct BossCatalog {
    /// By the template's name in lower case, as levels name their kinds.
    OrderedMap<std::string, BossNeeds> bosses;
    OrderedMap<std::string, std::string> templatePaths;

    static BossCatalog Read();
};

/// One line for each thing that the level lacks for the boss.
std::vector<std::string> BossLevelFaults(const LevelData& level, const BossNeeds& boss, const BossCatalog& catalog);

} // namespace tarnwick
