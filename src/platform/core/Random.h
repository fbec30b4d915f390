#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tarnwick {

/// A small seedable generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0)
        : m_state(seed)
    {
    }

    std::uint64_t Next();
    /// 0..1.
    float Value();
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t m_state;
};

/// The engine's random numbers, on which play may depend: the bosses' choices, spawns, pieces, pushes. What is only
/// seen or heard draws from `Cosmetic` instead, so that an idle hop or a blink never moves a body.
namespace Random {

/// Seeds both sources, and becomes the seed from which each level's own numbers are made.
void InitState(std::uint64_t seed);
/// The seed last given to `InitState`.
std::uint64_t SittingSeed();
/// Starts both sources afresh for one level, from the sitting's seed and the level's own key, so that every start of
/// that level in the sitting meets the same numbers whatever was drawn before it. The cosmetic one too, so that a
/// level's start also looks the same each time.
void StartLevelStream(std::uint64_t levelKey);
RandomSource& Source();
/// For looks and sounds alone: animators' idles, loopers, particles, menu animations.
RandomSource& Cosmetic();
float Value();
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vec2 InsideUnitCircle();

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list)
{
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}

/// The same, from the cosmetic source.
template <class List>
const auto& PickCosmetic(const List& list)
{
    return list[static_cast<std::size_t>(Cosmetic().Range(0, static_cast<int>(std::size(list))))];
}

} // namespace Random

} // namespace tarnwick
