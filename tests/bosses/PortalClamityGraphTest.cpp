/*
 * Checks which phases a run may go to next, how portals are coloured and how choices are undone,
 * using the run state alone without loading a stage. The state is static and shared, so the
 * helpers reset it and replay a run from its start before asking for the offers. A move takes two
 * calls in order: a choice of the next level, then the step that makes it final.
 */
#include "bosses/classic/BossPortalClamityMechanic.h"
#include "support/EngineTest.h"

#include <vector>

namespace tarnwick {
namespace {

using Mechanic = BossPortalClamityMechanic;

/// Plays the run's phases in this order, as won stages chosen through portals.
void Walk(const std::vector<int>& phases)
{
    // The reset already puts the run at phase 1, so the loop starts at the second entry and the
    // first one is expected to be 1.
    Mechanic::CompleteReset();
    for (std::size_t i = 1; i < phases.size(); ++i) {
        Mechanic::NextBossLevelSelected(Mechanic::LevelIndexOf(phases[i]));
        Mechanic::ContinuedToNextLevel();
    }
}

std::vector<int> OfferedPhases()
{
    std::vector<int> phases;
    // Keeps the order in which the mechanic lists the levels, which the tests compare as well.
    for (const int levelIndex : Mechanic::GetAvailablePortalLevels()) {
        phases.push_back(Mechanic::PhaseOf(levelIndex));
    }
    return phases;
}

/// Complete runs that begin with these phases; every stage on the way offers at least one and at most five portals.
int CountRuns(std::vector<int> phases)
{
    if (phases.back() == Mechanic::LastPhase) {
        return 1;
    }
    // Every call replays its whole prefix, because the deeper calls overwrite the shared state.
    // The offers are copied out before the first of them starts.
    Walk(phases);
    const std::vector<int> offers = OfferedPhases();
    EXPECT_FALSE(offers.empty()) << "a stage after phase " << phases.back() << " would lock the run";
    EXPECT_LE(offers.size(), 5u);
    int runs = 0;
    for (const int next : offers) {
        std::vector<int> longer = phases;
        longer.push_back(next);
        runs += CountRuns(longer);
    }
    return runs;
}

class PortalClamityGraphTest : public EngineTest {};

TEST_F(PortalClamityGraphTest, TheOffersFollowTheGraphAndWithholdPhasesThatWouldLockTheRun)
{
    struct Case {
        std::vector<int> played;
        std::vector<int> offered;
    };
    const std::vector<Case> cases{
        {{1}, {2, 3}},
        {{1, 3}, {2, 4, 5}},
        {{1, 3, 5}, {2, 4, 6, 7, 8}},
        {{1, 2, 3, 4, 5, 7}, {8, 9}},
        {{1, 3, 4, 8}, {5, 7, 9}},
        {{1, 2, 6, 5, 3, 4, 8, 7}, {9}},
    };
    for (const Case& entry : cases) {
        // The visited count includes the phase the run stands at. After 1, 2, 3, 4, 5, 7 phase 6
        // is unplayed and has a link colour with 7, yet it is withheld.
        Walk(entry.played);
        EXPECT_EQ(OfferedPhases(), entry.offered) << "after " << testing::PrintToString(entry.played);
        EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), static_cast<int>(entry.played.size()));
    }
}

TEST_F(PortalClamityGraphTest, ThereAreEightyTwoCompleteRunsOfFiveToNinePhases)
{
    EXPECT_EQ(CountRuns({1}), 82);
}

TEST_F(PortalClamityGraphTest, EachLinkHasOneColourBothWaysAndUnlinkedPairsArePurple)
{
    using enum PortalClamityPortalColor;
    EXPECT_EQ(Mechanic::GetPortalColor(1, 2), Purple);
    EXPECT_EQ(Mechanic::GetPortalColor(1, 3), Green);
    EXPECT_EQ(Mechanic::GetPortalColor(3, 1), Green);
    EXPECT_EQ(Mechanic::GetPortalColor(9, 8), Blue);
    EXPECT_EQ(Mechanic::GetPortalColor(6, 7), Blue);
    EXPECT_EQ(Mechanic::GetPortalColor(2, 6), Yellow);
    EXPECT_EQ(Mechanic::GetPortalColor(1, 9), Purple);
}

TEST_F(PortalClamityGraphTest, ARestartAfterAChoiceUndoesItAndKeepsTheVisitedCount)
{
    Walk({1, 3});
    Mechanic::NextBossLevelSelected(Mechanic::LevelIndexOf(5));
    EXPECT_TRUE(Mechanic::CanPlayerContinueToNextLevel());
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), 34);

    // Phase 3 is index 32 and the choice of 5 had moved it to 34. The reset takes back that
    // unfinished choice but not the visit to phase 3, so the count stays 2.
    Mechanic::LevelReset();
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), 32) << "the same stage is played again";
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel());
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), 2);
    EXPECT_EQ(OfferedPhases(), (std::vector<int>{2, 4, 5}));

    // A stage that goes on normally has cleared the flag, so leaving it undoes nothing.
    Mechanic::NextBossLevelSelected(Mechanic::LevelIndexOf(4));
    Mechanic::ContinuedToNextLevel();
    Mechanic::LevelReset();
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), 33);
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), 3);
}

TEST_F(PortalClamityGraphTest, ANewRunStartsAtTheFirstPhaseWithEveryOtherPhaseOpen)
{
    Walk({1, 2, 5});
    Mechanic::CompleteReset();
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), 30);
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), 1);
    // Indices 31 to 38 are phases 2 to 9. This list holds all unplayed phases, and is wider than
    // the offers after phase 1, which are 2 and 3.
    EXPECT_EQ(Mechanic::CurrentPossibleLevels(), (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38}));
}

} // namespace
} // namespace tarnwick
