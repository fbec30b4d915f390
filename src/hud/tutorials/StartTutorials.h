#pragma once

#include <vector>

namespace tarnwick {

enum class BirdType;

/// What the running level teaches before its first shot: at most one how-to panel, then the card about the controls,
/// then the cards that the player has not seen.
void ShowLevelStartTutorials(const std::vector<BirdType>& levelBirdTypes);

} // namespace tarnwick
