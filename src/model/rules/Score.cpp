/*
 * Converts the strength that a hit removes into whole points, as the difference between two
 * running totals.
 */
#include "model/rules/Score.h"

#include "platform/Engine.h"

namespace tarnwick::Score {

float CalculateScore(float strength, float maxStrength, float damage, float damageScore)
{
    constexpr float HighestScore = 1.7014117e38f;

    // A block without strength, as some props are, scores nothing for its damage.
    if (!(maxStrength > 0.0f)) {
        return 0.0f;
    }
    const float remaining = std::max(strength, 0.0f);
    const float before = (maxStrength - remaining) / maxStrength * damageScore;
    const float after = (maxStrength - std::max(remaining - damage, 0.0f)) / maxStrength * damageScore;
    // With strength 3, damage 1 per hit and a damage score of 100, the totals 33, 66 and 100 give
    // 33, 33 and 34 points.
    const float points = std::floor(after) - std::floor(before);
    if (!std::isfinite(points) || points < 0.0f || points > HighestScore) {
        Log::Warning("Invalid collision score [{}]! Str:{}, MaxStr:{}, Dmg: {}, DmgScore: {}", points, remaining,
            maxStrength, damage, damageScore);
        return 0.0f;
    }
    return points;
}

} // namespace tarnwick::Score
