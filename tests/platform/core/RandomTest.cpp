#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

std::vector<std::uint64_t> FirstDraws()
{
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < 4; ++i) {
        draws.push_back(Random::Source().Next());
    }
    return draws;
}

// A level's numbers of play come from the sitting's seed and the level alone: what the menus or another level drew
// before it, and every cosmetic draw, leave them as they are.
TEST(RandomTest, ALevelsStreamDependsOnTheSittingAndTheLevelAlone)
{
    constexpr std::uint64_t Level = 0x1234u;
    Random::InitState(7);
    Random::StartLevelStream(Level);
    const std::vector<std::uint64_t> first = FirstDraws();

    Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        Random::Value();
        Random::Cosmetic().Value();
    }
    Random::StartLevelStream(Level);
    Random::Cosmetic().Next();
    EXPECT_EQ(Random::PickCosmetic(std::vector{3, 4, 5}) / 3, 1);
    EXPECT_EQ(FirstDraws(), first);
    EXPECT_EQ(Random::SittingSeed(), 7u);

    Random::StartLevelStream(Level + 1);
    EXPECT_NE(FirstDraws(), first);
    Random::InitState(8);
    Random::StartLevelStream(Level);
    EXPECT_NE(FirstDraws(), first);
}

TEST(RandomTest, TheCosmeticSourceIsNotThePlaySource)
{
    Random::InitState(7);
    RandomSource play = Random::Source();
    EXPECT_NE(Random::Cosmetic().Next(), play.Next());
}

} // namespace
} // namespace tarnwick
