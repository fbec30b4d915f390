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

/// The engine's random numbers, on which play may depend. What is only drawn or heard keeps a source of its own.
namespace Random {

void InitState(std::uint64_t seed);
RandomSource& Source();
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

} // namespace Random

} // namespace tarnwick
