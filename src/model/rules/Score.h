#pragma once

/// What things are worth.
namespace tarnwick::Score {

inline constexpr int BirdSpare = 10000;
inline constexpr int PigSquashed = 5000;
inline constexpr int BlockDestroyed = 500;
inline constexpr int EggSaved = 10000;
/// Seconds between the items of the bonus count at the end of a level.
inline constexpr float TimePerFinalScore = 1.0f;
inline constexpr float GoldenBlockScoreMultiplier = 1.5f;

/// The points of one hit: the share of `damageScore` that it takes off the block's strength. It is measured on the
/// floored running total, so all the hits on a block add up to its damage score and no more.
float CalculateScore(float strength, float maxStrength, float damage, float damageScore);

} // namespace tarnwick::Score
