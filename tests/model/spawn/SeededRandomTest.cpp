/*
 * Pins the string hash and the random number sequence to exact values, since a seed must give the
 * same level everywhere. A helper draws a run of numbers from a fresh generator, with no bounds,
 * an upper bound or both.
 */
#include "model/spawn/SeededRandom.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using testing::ElementsAre;

template <class... Bounds>
std::vector<int> Draw(int seed, int count, Bounds... bounds)
{
    SeededRandom random(seed);
    std::vector<int> values(count);
    std::ranges::generate(values, [&] { return random.Next(bounds...); });
    return values;
}

TEST(SeededRandomTest, TheHashIsTheSameOnEveryMachine)
{
    EXPECT_EQ(StableStringHash(""), 371857150);
    EXPECT_EQ(StableStringHash("abc"), 1099313834);
    EXPECT_EQ(StableStringHash("20240307"), 398089246);
    // The hash stops at the zero character, so "def" changes nothing.
    EXPECT_EQ(StableStringHash(std::string_view("abc\0def", 7)), 1099313834);
    // U+1F426 is the two units D83D and DC26.
    EXPECT_EQ(StableStringHash("\U0001F426"), static_cast<int>((177573u ^ 0xD83D) + (177573u ^ 0xDC26) * 1566083941u));
}

TEST(SeededRandomTest, TheNumbersAreTheSameOnEveryMachine)
{
    EXPECT_THAT(Draw(0, 3), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(Draw(-1, 3), ElementsAre(534011718, 237820880, 1002897798));
    // Bounded draws scale the raw ones: 1559595546 / 2147483647 is about 0.726, which gives 7 out
    // of 10.
    EXPECT_THAT(Draw(0, 5, 0, 10), ElementsAre(7, 8, 7, 5, 2));
    EXPECT_THAT(Draw(StableStringHash("abc"), 5, 100), ElementsAre(84, 28, 49, 92, 78));
    EXPECT_EQ(SeededRandom(0).NextDouble(), 0.7262432699679598);
    // INT_MIN has no positive counterpart in an int, so it shares the sequence of INT_MAX.
    EXPECT_EQ(Draw(INT_MIN, 60), Draw(INT_MAX, 60));
}

TEST(SeededRandomTest, ForcedDrawsTakeAStepWideOnesTwoAndRefusedOnesNone)
{
    SeededRandom random(0);
    EXPECT_THROW(random.Next(5, 3), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_EQ(random.Next(0, 0), 0);
    random.Next(INT_MIN, INT_MAX);
    // No steps for the two refusals, one for the empty range and two for the wide one make three,
    // so this is the fourth number.
    EXPECT_EQ(random.Next(), Draw(0, 4).back());
}

} // namespace
} // namespace tarnwick
