#pragma once

#include "platform/core/Json.h"
#include "solve/ShotSearch.h"

#include <optional>

namespace tarnwick {

struct Solution {
    Line line;
    /// Of the shots that were tried with the last bird of the line: a measure of how forgiving the level is.
    float winningShare = 0.0f;
};

/// Finds a win with as few birds as it can, but at least `leastBirds`, and among those the best score. It follows the
/// best shot of each bird, and when that does not win, it tries harder and follows several.
std::optional<Solution> SolveLevel(const std::string& level, SearchOptions options, std::size_t leastBirds = 1);

/// Runs a script in a fresh game and gives its report; null when the script fails.
Json Replay(const std::string& script);

} // namespace tarnwick
