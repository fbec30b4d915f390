#include "platform/core/Random.h"

namespace tarnwick {

std::uint64_t RandomSource::Next()
{
    // SplitMix64.
    std::uint64_t mixed = m_state += 0x9e3779b97f4a7c15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return mixed ^ (mixed >> 31);
}

float RandomSource::Value()
{
    constexpr int MantissaBits = 24;
    return static_cast<float>(Next() >> (64 - MantissaBits)) / static_cast<float>(1 << MantissaBits);
}

float RandomSource::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSource::InsideUnitCircle()
{
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

namespace Random {

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

void InitState(std::uint64_t seed)
{
    Source() = RandomSource(seed);
}

float Value()
{
    return Source().Value();
}

float Range(float min, float max)
{
    return Source().Range(min, max);
}

int Range(int min, int max)
{
    return Source().Range(min, max);
}

Vec2 InsideUnitCircle()
{
    return Source().InsideUnitCircle();
}

} // namespace Random
} // namespace tarnwick
