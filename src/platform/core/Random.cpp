/*
 * Produces repeatable random numbers from a 64-bit state that each draw advances. The free
 * functions draw from the play source, while the cosmetic source runs apart from it. `InitState`
 * records the sitting's seed, from which `StartLevelStream` later reseeds both.
 */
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
    // A float holds 24 significant bits, so the top 24 convert exactly and the result stays below
    // 1.
    return static_cast<float>(Next() >> (64 - MantissaBits)) / static_cast<float>(1 << MantissaBits);
}

float RandomSource::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max)
{
    // An empty range draws nothing, so it does not shift the numbers that follow.
    if (max <= min) {
        return min;
    }
    // The 64-bit difference cannot overflow, even from the least int to the greatest. For 3 and 7
    // the count is 4, giving 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSource::InsideUnitCircle()
{
    // The root spreads points evenly by area: a quarter of the draws fall within radius 0.5, which
    // encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

namespace Random {
namespace {

/// Keeps the cosmetic source's numbers apart from those of play made from the same seed.
constexpr std::uint64_t CosmeticSalt = 0x6c6f6f6b73u;

struct Sources {
    std::uint64_t sittingSeed = 0;
    RandomSource play;
    // The same state that `InitState(0)` would give.
    RandomSource cosmetic{CosmeticSalt};
};

Sources& TheSources()
{
    static Sources sources;
    return sources;
}

/// One step of SplitMix64 from `value`, so that near seeds give far states.
std::uint64_t Mixed(std::uint64_t value)
{
    return RandomSource(value).Next();
}

} // namespace

RandomSource& Source()
{
    return TheSources().play;
}

RandomSource& Cosmetic()
{
    return TheSources().cosmetic;
}

void InitState(std::uint64_t seed)
{
    Sources& sources = TheSources();
    sources.sittingSeed = seed;
    sources.play = RandomSource(seed);
    sources.cosmetic = RandomSource(seed ^ CosmeticSalt);
}

std::uint64_t SittingSeed()
{
    return TheSources().sittingSeed;
}

void StartLevelStream(std::uint64_t levelKey)
{
    Sources& sources = TheSources();
    // Without the mixing, seed 1 with key 2 and seed 2 with key 1 would both give 3. `sittingSeed`
    // itself stays unchanged, so a restart arrives at the same seed.
    const std::uint64_t seed = Mixed(sources.sittingSeed) ^ levelKey;
    sources.play = RandomSource(seed);
    sources.cosmetic = RandomSource(seed ^ CosmeticSalt);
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
