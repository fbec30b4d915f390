/*
 * Checks which level a player is offered next, and when an episode counts as finished. The tests
 * that ask for a level share a fake progress store whose public fields they change between steps.
 * Choice() builds a new evaluator over the store for each question, so it works from the fields as
 * they stand at that moment. The last test needs no store: it matches the names of scores against
 * the names of levels.
 */
#include "menus/episodes/LevelToPlayEvaluator.h"
#include "menus/episodes/EpisodeItemData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tarnwick {
namespace {

/// Episode 22 is the sequel of 12, and episode 61 has a two-stage level in its middle.
class Progress final : public ILevelProgressQuery {
public:
    LastPlayedLevel LastPlayed() const override { return last; }
    int CurrentStars() const override { return scores.empty() ? 0 : 1; }
    std::pair<int, int> OldPlayerLastPlayed() const override { return {12, 1}; }
    int FirstEpisodeId() const override { return 1; }
    std::vector<int> EpisodeIds() const override { return {1, 12, 2, 22, 61}; }
    EpisodeWorld WorldOf(int id) const override { return id == 61 ? EpisodeWorld::SpaceArea : EpisodeWorld::Bird; }
    int UnlockedBy(int) const override { return 0; }
    std::vector<std::string> BonusLevelNames(int) const override { return {}; }
    bool IsLockedBonusLevel(int, int) const override { return false; }
    bool IsWorldUnlocked(EpisodeWorld world) const override { return world == EpisodeWorld::Bird || isSpaceOpen; }
    bool IsEpisodeUnlocked(int id) const override { return !locked.contains(id); }
    bool IsLastLevelOfEpisode(int id, int level) const override { return level == ExtendedLevelsCount(id); }
    int EagleScoreLimit(int, int) const override { return 900; }

    std::vector<std::string> BaseLevelNames(int id) const override
    {
        // The two boss stages take positions 1 and 2 and LevelB takes 3, while the boss has one
        // score for both stages: three levels, two scores.
        if (id == 61) {
            return {"MoonlightMayham_Level_BossP1", "MoonlightMayham_Level_BossP2", "LevelB"};
        }
        return {"LevelA", "LevelB"};
    }

    const std::vector<PlayerLevelScore>* TryGetEpisodeScores(int id) const override
    {
        return scores.contains(id) ? &scores.at(id) : nullptr;
    }

    void Master(std::initializer_list<int> ids)
    {
        // A score's name is the level's name without "Level", so LevelA is stored as A. Three
        // stars and total destruction leave nothing to ask for, and any scores the episode had are
        // replaced.
        for (const int id : ids) {
            scores[id] = {{id == 61 ? "MoonlightMayham__BossP2" : "A", 0, 3, 0, true}, {"B", 0, 3, 0, true}};
        }
    }

    EvaluateResult Choice() const { return LevelToPlayEvaluator(*this).Evaluate(); }

    LastPlayedLevel last;
    std::map<int, std::vector<PlayerLevelScore>> scores;
    bool isSpaceOpen = true;
    std::set<int> locked;
};

} // namespace

TEST(LevelToPlayEvaluator, StartsResumesOrIgnoresTheLastPlayedLevel)
{
    Progress progress;
    const EvaluateResult newPlayer{1, 1, EvaluateStatus::NewPlayer};
    // No level at all, an episode that is not listed, level 3 of an episode with two, and level 0.
    // The last one stays set for the expectation after the loop.
    for (const LastPlayedLevel unusable : {LastPlayedLevel(), {99, 1, true}, {1, 3, true}, {1, 0, false}}) {
        progress.last = unusable;
        EXPECT_EQ(progress.Choice(), newPlayer);
    }
    progress.Master({1});
    EXPECT_EQ(progress.Choice(), (EvaluateResult{12, 1}));
    progress.last = {1, 2, true};
    EXPECT_EQ(progress.Choice(), (EvaluateResult{1, 2}));
}

TEST(LevelToPlayEvaluator, WalksSequelsEarlierEpisodesAndThenOtherAreas)
{
    Progress progress;
    progress.last = {12, 2, false};
    int previous = 12;
    for (const int expected : {22, 2, 1, 61}) {
        // Masters the episode offered in the round before: 12 done leads to its sequel 22, 22 done
        // to 2, 2 done to 1, and 1 done to 61 in the other area.
        progress.Master({std::exchange(previous, expected)});
        EXPECT_EQ(progress.Choice(), (EvaluateResult{expected, 1}));
    }
    // The boss's only score covers positions 1 and 2, so the first level left to play is 3.
    progress.scores[61] = {{"MoonlightMayham__BossP2", 0, 3}};
    EXPECT_EQ(progress.Choice(), (EvaluateResult{61, 3}));
}

TEST(LevelToPlayEvaluator, ThenAsksForStarsAndFeathers)
{
    Progress progress;
    progress.last = {2, 1, false};
    progress.Master({1, 12, 2, 22, 61});
    EXPECT_EQ(progress.Choice(), (EvaluateResult{61, 3, EvaluateStatus::Complete}));
    progress.scores[12][1] = {"B", 0, 3, 400};
    EXPECT_EQ(progress.Choice(), (EvaluateResult{12, 2, EvaluateStatus::Continue, std::nullopt, std::pair(400, 900)}));
    // The missing star in 61 goes before the feather still missing in 12, and is asked for at the
    // boss's first stage.
    progress.scores[61][0].stars = 2;
    EXPECT_EQ(progress.Choice(), (EvaluateResult{61, 1, EvaluateStatus::Continue, 2}));
}

TEST(LevelToPlayEvaluator, AsksForStarsAndFeathersOnlyWhereThePlayerMayGo)
{
    Progress progress;
    progress.last = {2, 2, false};
    progress.Master({1, 12, 2});
    // The missing star in 22 is passed over while 22 is locked, and unplayed 61 while its area is
    // shut, which leaves 2 as the last open entry of EpisodeIds().
    progress.scores[22] = {{"A", 0, 2}, {"B", 0, 3, 0, true}};
    progress.locked = {22};
    progress.isSpaceOpen = false;
    EXPECT_EQ(progress.Choice(), (EvaluateResult{2, 2, EvaluateStatus::Complete}));

    progress.scores[1][1].totalDestruction = false;
    EXPECT_EQ(progress.Choice(), (EvaluateResult{1, 2, EvaluateStatus::Continue, std::nullopt, std::pair(0, 900)}));
    progress.locked = {1, 22};
    EXPECT_EQ(progress.Choice(), (EvaluateResult{2, 2, EvaluateStatus::Complete}));
    progress.locked.clear();
    progress.scores[1][1].totalDestruction = true;
    EXPECT_EQ(progress.Choice(), (EvaluateResult{22, 1, EvaluateStatus::Continue, 2}));
}

TEST(EpisodeItemData, IsFinishedByAScoreForEachLevelAndOneForAllStagesOfABoss)
{
    EpisodeItemData episode;
    episode.Levels
        = {{"Level1", ""}, {"Level2", ""}, {"MoonlightMayham_Level_BossP1", ""}, {"MoonlightMayham_Level_BossP2", ""}};
    const PlayerLevelScore first{"1"}, second{"2"}, boss{"MoonlightMayham__BossP2"}, bonus{"Bonus1"};
    // Four levels need three scores, in any order. The third and fourth cases have four scores
    // each, yet lack the boss or level 2, so a bare count would wrongly pass them.
    const std::pair<std::vector<PlayerLevelScore>, bool> cases[] = {
        {{first, second, boss}, true},
        {{boss, second, first, bonus}, true},
        {{first, second, bonus, PlayerLevelScore{"Gone"}}, false},
        {{first, boss, bonus, PlayerLevelScore{"MoonlightMayham__BossP1"}}, false},
        {{}, false},
    };
    for (const auto& [scores, finished] : cases) {
        EXPECT_EQ(episode.IsFinishedBy(scores), finished) << scores.size() << " scores";
    }
}

} // namespace tarnwick
