#pragma once

#include <array>
#include <string_view>

namespace tarnwick {

/// A hash of the UTF-16 form of a UTF-8 text that is the same on every machine. It stops at the first zero.
int StableStringHash(std::string_view text);

/// Knuth's subtractive generator. Daily levels and generated levels depend on its exact numbers.
class SeededRandom {
public:
    explicit SeededRandom(int seed);
    /// Seeded from the engine's random source, for choices that need not repeat.
    SeededRandom();

    /// 0..2147483646.
    int Next();
    /// `maxValue` is excluded. These throw `std::out_of_range` for a negative range, without taking a step.
    int Next(int maxValue);
    int Next(int minValue, int maxValue);
    /// 0 up to, but not including, 1.
    double NextDouble();

private:
    static constexpr int TableSize = 55;

    double NextWideSample();

    /// Entry 0 is not used.
    std::array<int, TableSize + 1> m_state{};
    int m_first = 0;
    int m_second = 21;
};

} // namespace tarnwick
