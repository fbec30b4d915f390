#pragma once

#include <string>

namespace tarnwick {

/// Whether the level file has star limits of its own, or gets them when it is generated.
bool HasStarLimits(const std::string& level);

/// Sets the limits in the level's file from the best score found, so that the best play earns three stars with a
/// little to spare, and a space-hog level's hog score from what its stored play scores. The rest of the file stays as
/// it is written. Generated levels are left alone.
void WriteStarLimits(const std::string& level, int bestScore, int goals, int scoreWithoutBonus, int playScore);

} // namespace tarnwick
