/*
 * Computes two-dimensional gradient noise: each corner of the cell round the point gets a hashed
 * slope, and the heights of the four slopes at the point are blended along a smooth curve.
 */
#include "platform/animation/Noise.h"

#include "platform/core/Math.h"

#include <cmath>
#include <cstdint>

namespace tarnwick {

namespace {

constexpr float Diagonal = 0.70710678f;
const Vec2 Slopes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {Diagonal, Diagonal}, {-Diagonal, Diagonal},
    {Diagonal, -Diagonal}, {-Diagonal, -Diagonal}};

Vec2 SlopeAt(std::uint32_t column, std::uint32_t row)
{
    // Unsigned arithmetic wraps, so negative cells hash alike everywhere; the top three bits pick
    // one of the eight slopes.
    std::uint32_t hash = column * 0x9e3779b1u + row * 0x85ebca77u;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    return Slopes[hash >> 29];
}

/// A whole coordinate as `FloorToInt` gives it. Particles ask for noise three times a frame each, so the coordinates
/// that fit an int skip its call.
std::uint32_t CellOf(float whole)
{
    constexpr float FitsAnInt = 2.0e9f;
    return static_cast<std::uint32_t>(std::abs(whole) < FitsAnInt ? static_cast<int>(whole) : FloorToInt(whole));
}

float Fade(float t)
{
    // First and second derivatives are zero at 0 and 1, so neighbouring cells join without a
    // crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float PerlinNoise(float x, float y)
{
    const Vec2 corner(std::floor(x), std::floor(y));
    const std::uint32_t column = CellOf(corner.x);
    const std::uint32_t row = CellOf(corner.y);
    const Vec2 inCell = Vec2(x, y) - corner;
    const auto slopeTowards = [&](std::uint32_t right, std::uint32_t up) {
        return Dot(SlopeAt(column + right, row + up), inCell - Vec2(right, up));
    };
    const float across = Fade(inCell.x);
    const float below = LerpUnclamped(slopeTowards(0, 0), slopeTowards(1, 0), across);
    const float above = LerpUnclamped(slopeTowards(0, 1), slopeTowards(1, 1), across);
    // With slopes of length 1 the blend stays within about 0.7071 either way; times Diagonal that
    // is 0.5, which fills 0..1, and the clamp catches rounding.
    return Clamp01(0.5f + Diagonal * LerpUnclamped(below, above, Fade(inCell.y)));
}

} // namespace tarnwick
