#include "platform/animation/Noise.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace tarnwick {

namespace {

constexpr float Diagonal = 0.70710678f;
const Vec2 Slopes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {Diagonal, Diagonal}, {-Diagonal, Diagonal},
    {Diagonal, -Diagonal}, {-Diagonal, -Diagonal}};

Vec2 SlopeAt(std::uint32_t column, std::uint32_t row)
{
    std::uint32_t hash = column * 0x9e3779b1u + row * 0x85ebca77u;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    return Slopes[hash >> 29];
}

float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float PerlinNoise(float x, float y)
{
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vec2 inCell(x - std::floor(x), y - std::floor(y));
    const auto corner = [&](std::uint32_t right, std::uint32_t up) {
        return Dot(SlopeAt(column + right, row + up), inCell - Vec2(right, up));
    };
    const float below = LerpUnclamped(corner(0, 0), corner(1, 0), Fade(inCell.x));
    const float above = LerpUnclamped(corner(0, 1), corner(1, 1), Fade(inCell.x));
    return Clamp01(0.5f + Diagonal * LerpUnclamped(below, above, Fade(inCell.y)));
}

} // namespace tarnwick
