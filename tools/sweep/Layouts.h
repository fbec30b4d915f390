#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// Two levels whose blocks stand alike.
struct NearCopy {
    std::string first;
    std::string second;
    /// The blocks that stand alike, and how many each level has.
    int alike = 0;
    int firstSize = 0;
    int secondSize = 0;
    bool mirrored = false;
};

/// The pairs of those levels whose layouts are near-copies: the same blocks at nearly the same places, once one level
/// is shifted and perhaps mirrored.
std::vector<NearCopy> FindNearCopies(const std::vector<std::string>& levels);

} // namespace tarnwick
