/*
 * Produces repeatable numbers from a seed, and repeatable seeds from text. The constructor fills
 * and mixes a table of 55 entries, and each Next() subtracts one entry from another and stores the
 * result back, so every draw changes the later ones. The other draws all scale Next(), which makes
 * the number and order of calls part of the result.
 */
#include "model/spawn/SeededRandom.h"

#include "platform/core/Random.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace tarnwick {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedConstant = 161803398;

/// The difference with 32-bit wrap-around, raised by the modulus when it is negative.
int ModularDifference(int a, int b)
{
    // Subtracts as unsigned because signed overflow is undefined. For 5 and 7 the difference -2
    // becomes 2147483645.
    const int difference = static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + Modulus : difference;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits of the first byte give the length of the sequence: 0xC3 has two, so
        // one more byte follows. ASCII has none and skips the inner loop, which also stops at the
        // end of a cut-off text.
        const int leadingOnes = std::countl_one(lead);
        char32_t codePoint = lead & (0x7Fu >> leadingOnes);
        for (int remaining = leadingOnes - 1; remaining > 0 && i < text.size(); --remaining) {
            codePoint = codePoint << 6 | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
        }
        // Needs two units: the high one is added here and the low one below. 0x1F600 becomes
        // 0xD83D and 0xDE00.
        if (codePoint >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            codePoint = 0xDC00 + (codePoint & 0x3FF);
        }
        units += static_cast<char16_t>(codePoint);
    }
    return units;
}

} // namespace

int StableStringHash(std::string_view text)
{
    const std::u16string units = ToUtf16(text);
    std::array<std::uint32_t, 2> hashes{5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        // Even and odd positions feed separate hashes, and the unsigned arithmetic wraps without
        // harm.
        hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

SeededRandom::SeededRandom(int seed)
{
    // The smallest int has no positive counterpart, so abs would overflow. Seeds 5 and -5 give the
    // same sequence.
    int previous = SeedConstant - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    int current = 1;
    m_state[TableSize] = previous;
    for (int i = 1; i < TableSize; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each of the entries 1
        // to 54 once.
        m_state[21 * i % TableSize] = current;
        previous = std::exchange(current, ModularDifference(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= TableSize; ++i) {
            m_state[i] = ModularDifference(m_state[i], m_state[1 + (i + 30) % TableSize]);
        }
    }
}

SeededRandom::SeededRandom()
    : SeededRandom(Random::Range(0, Modulus))
{
}

int SeededRandom::Next()
{
    // Both positions cycle through 1 to 55, always the same distance apart.
    m_first = m_first % TableSize + 1;
    m_second = m_second % TableSize + 1;
    // The cap keeps NextDouble below 1.
    m_state[m_first] = std::min(ModularDifference(m_state[m_first], m_state[m_second]), Modulus - 1);
    return m_state[m_first];
}

int SeededRandom::Next(int maxValue)
{
    if (maxValue < 0) {
        throw std::out_of_range("maxValue must not be negative");
    }
    return static_cast<int>(NextDouble() * maxValue);
}

int SeededRandom::Next(int minValue, int maxValue)
{
    if (minValue > maxValue) {
        throw std::out_of_range("minValue must not exceed maxValue");
    }
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    // A range wider than an int holds, such as -2000000000 to 2000000000, takes two draws instead
    // of one.
    const double sample = range <= Modulus ? NextDouble() : NextWideSample();
    // Truncates the offset before adding the minimum: from -3 to 3, a sample of 0.25 gives 1.5,
    // then 1, then -2.
    return static_cast<int>(static_cast<std::int64_t>(sample * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble()
{
    // A division could differ in the last bit.
    return Next() * (1.0 / Modulus);
}

double SeededRandom::NextWideSample()
{
    const int magnitude = Next();
    const int value = Next() % 2 == 0 ? -magnitude : magnitude;
    // Shifts -2147483646..2147483646 to 0..4294967292 and divides by 4294967293, so the sample
    // stays below 1.
    return (value + (Modulus - 1.0)) / (2.0 * Modulus - 1.0);
}

} // namespace tarnwick
