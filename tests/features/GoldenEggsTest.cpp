/*
 * Follows a golden egg or mooncake from being found in its source level to its reward level being
 * opened, played and scored. A find counts in memory at once and is written to the episodes' state
 * a little later, so tests run some time before they read the store. Source levels, where eggs
 * lie, and reward levels, which they open, are different names joined by the configuration, and
 * each call expects one or the other. The later tests check that level building, buttons and the
 * lobby draw on the same finds, and that stars are counted by a level's worth.
 */
#include "features/shop/GoldenEggsController.h"
#include "features/shop/HolidayCalendarController.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"
#include "menus/goldeneggs/GoldenEggsLevelButton.h"
#include "model/factory/BlockFactory.h"
#include "model/level/WorldBlock.h"
#include "platform/scene/Templates.h"
#include "platform/ui/TextLabel.h"
#include "server/TournamentNetworkHandler.h"
#include "server/records/DocumentNames.h"
#include "support/SavesTest.h"

namespace tarnwick {

class GoldenEggsTest : public SavesTest {
protected:
    void SetUp() override { LogIn(); }

    static Ref<GoldenEggsController> Eggs() { return GoldenEggsController::Instance(); }

    /// The finds that the episodes' state has stored.
    static std::vector<std::string> Stored()
    {
        std::vector<std::string> names;
        for (const auto& egg : *Server().GoldenEggAcquisitions()) {
            names.push_back(egg.Name + (egg.Played ? "+" : "-"));
        }
        return names;
    }

    // Runs game time at 60 frames a second and drops any fraction of a frame, so 0.5 gives 30
    // frames.
    void Seconds(float seconds) { m_game->Frames(static_cast<int>(seconds * 60.0f)); }
};

TEST(GoldenEggRules, IdsLevelsAndBlocks)
{
    // The calendar range includes both ends, 29 and 36; the ids just outside it are tested to
    // catch a shift by one.
    for (const auto& [id, calendar] : {std::pair(28, false), {29, true}, {36, true}, {37, false}}) {
        EXPECT_EQ(GoldenEggsController::IsHolidayCalendarLevel(id), calendar) << id;
    }
    // The worth depends on the theme, the second value: three stars for this one, one for another
    // theme, none where the theme is empty.
    EXPECT_EQ(GoldenEggsController::GetStarCount({"a", "pkv_pigbang_2023"}), 3);
    EXPECT_EQ(GoldenEggsController::GetStarCount({"a", "pkv_eaglemountain_2020"}), 1);
    EXPECT_EQ(GoldenEggsController::GetStarCount({"a", ""}), 0);
    EXPECT_TRUE(GoldenEggsController::IsGoldenEggBlock("ExtraGoldenEgg"));
    EXPECT_FALSE(GoldenEggsController::IsGoldenEggBlock("WoodPlank4"));
    // The set is an output and is cleared first. The left-over name must vanish on a match, and a
    // level without connected blocks must return false with an empty set, not with the names of
    // the previous call.
    std::set<std::string> names{"left over"};
    EXPECT_TRUE(GoldenEggsController::MooncakeConnectedByBlock("LevelMC_450", names));
    EXPECT_EQ(names, (std::set<std::string>{"ChineseGrass1_6", "StaticBlockTheme23_01_1"}));
    EXPECT_FALSE(GoldenEggsController::MooncakeConnectedByBlock("LevelMC_462", names));
    EXPECT_TRUE(names.empty());
}

TEST_F(GoldenEggsTest, TheConfigurationTiesEggsToTheirLevels)
{
    ASSERT_EQ(Eggs()->GoldenEggLevels().size(), 20u);
    EXPECT_EQ(Eggs()->GetEggsteroidLevelIdToPlay("LevelAcorn_05"), 8);
    {
        const Log::Capture log;
        EXPECT_EQ(Eggs()->GetEggsteroidLevelIdToPlay("Nowhere"), 0);
    }
    EXPECT_EQ(Eggs()->GetEntryByEggNumber(20)->SourceLevel, "LevelMC_462");
    EXPECT_EQ(Eggs()->GetEntryByIndex(9)->RewardLevel, "LevelGE_09");
    {
        // The index counts from 1, so with 20 entries both 0 and 21 fall outside and give no
        // entry.
        const Log::Capture log;
        EXPECT_FALSE(Eggs()->GetEntryByIndex(0));
        EXPECT_FALSE(Eggs()->GetEntryByIndex(21));
    }
    EXPECT_EQ(Eggs()->GetThemeForLevel("LevelGE_08"), "pkv_pigbang_2023");
}

TEST_F(GoldenEggsTest, AnEggIsFoundOnceAndPlayedWhenItsLevelStarts)
{
    // The find is saved under the source level, Level4, while the questions about rewards use
    // LevelGE_01, the level that it opens.
    Eggs()->SaveAcquiredGoldenEgg("Level4", false);
    Seconds(0.5f);
    EXPECT_EQ(Stored(), std::vector<std::string>{"Level4-"});
    EXPECT_TRUE(GoldenEggsController::IsGoldenEggAcquiredOnLevel("Level4"));
    EXPECT_TRUE(Eggs()->IsGoldenEggAcquiredForReward("LevelGE_01"));
    EXPECT_FALSE(Eggs()->IsGoldenEggAcquiredForReward("LevelGE_02"));
    EXPECT_TRUE(GoldenEggsController::AnyGoldenEggUnplayed());

    // Takes the reward level and marks the find behind it, so the stored entry changes from
    // Level4- to Level4+ and no second entry appears.
    Eggs()->SetGoldenEggPlayedOnce("LevelGE_01");
    Seconds(0.5f);
    EXPECT_EQ(Stored(), std::vector<std::string>{"Level4+"});
    EXPECT_FALSE(GoldenEggsController::AnyGoldenEggUnplayed());
    // A reward level whose egg has not been found changes nothing.
    Eggs()->SetGoldenEggPlayedOnce("LevelGE_02");
    Seconds(0.5f);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(GoldenEggsTest, AFoundEggIsLeftOutWhenItsLevelIsBuiltAgain)
{
    // Asks the factory whether a block would be left out, without building a level. The level name
    // may come with its .json ending or without it.
    const auto excluded = [](const char* definition, const char* name, const char* level) {
        WorldBlock block;
        block.definition = definition;
        block.name = name;
        return BlockFactory::IsCollectedGoldenEgg(block, level);
    };
    EXPECT_FALSE(excluded("ExtraGoldenEgg", "GoldenEgg_1", "Level4.json"));
    Eggs()->SaveAcquiredGoldenEgg("Level4", false);
    Eggs()->SaveAcquiredGoldenEgg("LevelMC_450", false);
    Seconds(0.5f);
    EXPECT_TRUE(excluded("ExtraGoldenEgg", "GoldenEgg_1", "Level4.json"));
    // The definition decides here, not the name: a plank called GoldenEgg_1 stays. The next case
    // keeps a real egg because nothing was found in its level.
    EXPECT_FALSE(excluded("WoodPlank4", "GoldenEgg_1", "Level4"));
    EXPECT_FALSE(excluded("ExtraGoldenEgg", "GoldenEgg_1", "Level9"));
    // In a mooncake level, what stands with the mooncake goes too.
    EXPECT_TRUE(excluded("HayBale", "ChineseGrass1_6", "LevelMC_450"));
    EXPECT_TRUE(excluded("GoldenMoonCake_1", "GoldenMoonCake_1", "LevelMC_450"));
    EXPECT_FALSE(excluded("HayBale", "ChineseGrass1_7", "LevelMC_450"));
}

TEST(GoldenEggLevelTest, AJointToAFoundMooncakeGoesWithIt)
{
    // Uses a driver of its own and loads the real level, since the point is what the finished
    // scene contains and whether building it logs an error.
    Driver game;
    game.Run("login");
    GoldenEggsController::Instance()->SaveAcquiredGoldenEgg("LevelMC_534", false);
    game.Run("wait 0.5");
    // Starts before the level is loaded, so that errors logged while it is built are caught too.
    const Log::Capture log;
    const int number = EpisodeController::Instance()->FindEpisode(19)->NumberOf("LevelMC_534").value();
    ASSERT_TRUE(BirdIslandController::Instance()->LoadLevelDirect(19, number, false));
    game.Run("wait scene GameScene\nwait ready");
    EXPECT_FALSE(GameObject::Find("GoldenMoonCake_1"));
    // The cloud must remain: leaving out the mooncake may not take unrelated objects with it.
    EXPECT_TRUE(GameObject::Find("Cloud_1"));
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
}

TEST_F(GoldenEggsTest, OnlyTheEighthMooncakeLightsTheMooncakeEgg)
{
    // One mooncake is counted but lights nothing, because its reward opens only with the full set
    // of eight.
    Eggs()->SaveAcquiredGoldenEgg("LevelMC_537", false);
    Seconds(0.5f);
    EXPECT_FALSE(GoldenEggsController::AnyGoldenEggUnplayed());
    EXPECT_EQ(GoldenEggsController::UnlockedMooncakeLevelsCount(), 1);
    // Saves all eight, including the one found above. The store must end with eight entries, so a
    // repeated find adds no second one.
    for (std::string_view level : GoldenEggsController::MooncakeLevels) {
        Eggs()->SaveAcquiredGoldenEgg(std::string(level), false);
    }
    // True before a frame has run, so finds that are not yet written count towards the eight.
    EXPECT_TRUE(GoldenEggsController::MooncakeGoldenEggUnlocked());
    Seconds(1.0f);
    EXPECT_EQ(Stored().size(), 8u);
    EXPECT_TRUE(GoldenEggsController::AnyGoldenEggUnplayed());
    // The mooncakes share LevelGE_13 as their reward, and playing it once settles the whole set.
    Eggs()->SetGoldenEggPlayedOnce("LevelGE_13");
    Seconds(0.5f);
    EXPECT_FALSE(GoldenEggsController::AnyGoldenEggUnplayed());
}

TEST_F(GoldenEggsTest, EveryFindThatFailsToBeWrittenIsKeptUntilTheStoreMends)
{
    BlockWritesOf(DocumentNames::EpisodesState);
    {
        const Log::Capture log;
        Eggs()->SaveAcquiredGoldenEgg("Level4", false);
        Eggs()->SaveAcquiredGoldenEgg("Level9", false);
        Seconds(0.5f);
        // Both still count as found, so a replay finds neither again.
        EXPECT_TRUE(GoldenEggsController::IsGoldenEggAcquiredOnLevel("Level9"));
        // Two finds wait but one failure is counted. Both must stay pending, as dropping either
        // would lose an egg that the player can no longer pick up.
        EXPECT_EQ(Eggs()->PendingAcquisitions().size(), 2u);
        EXPECT_EQ(Eggs()->SubmissionFailures(), 1);
    }
    // Another screen does not drop them.
    m_game->Run("scene MainMenuScene\nwait 0.5\n");
    BlockWritesOf(DocumentNames::EpisodesState, false);
    // The extra second leaves room for the delayed resubmission to be sent and answered after the
    // wait itself is over.
    Seconds(GoldenEggsController::ResubmitAcquisitionDelay + 1.0f);
    EXPECT_TRUE(Eggs()->PendingAcquisitions().empty());

    // What reached the store survives a new start of the game.
    LogIn();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"Level4-", "Level9-"}));
}

TEST_F(GoldenEggsTest, TheMooncakeButtonFillsInAndOpensWithTheEighthMooncake)
{
    const Ref<GoldenEggsLevelButton> button
        = Instantiate(LoadTemplate("Menus/GoldenEggs/MooncakeButton"))->GetComponent<GoldenEggsLevelButton>();
    const Ref<TextLabel> count = button->GetTransform()->Find("Face/Count")->GetGameObject()->GetComponent<TextLabel>();
    for (int found = 0; found < 5; ++found) {
        Eggs()->SaveAcquiredGoldenEgg(std::string(GoldenEggsController::MooncakeLevels[found]), false);
    }
    // The button does not follow new finds by itself in this test; it is given its info again
    // after they change.
    button->SetLevelButtonInfo(GoldenEggsController::MooncakeGoldenEggUnlocked(), 20, "LevelGE_13", {});
    EXPECT_EQ(count->Text(), "5 / 8");
    EXPECT_TRUE(count->GetGameObject()->ActiveSelf());
    // The overlay covers what is still missing: (8 - 5) / 8 = 0.375. With all eight found it
    // reaches 0 and the count is hidden.
    EXPECT_FLOAT_EQ(button->MooncakeOverlayFill(), 0.375f);
    EXPECT_FALSE(button->MooncakeUnlocked());

    for (std::string_view level : GoldenEggsController::MooncakeLevels) {
        Eggs()->SaveAcquiredGoldenEgg(std::string(level), false);
    }
    button->SetLevelButtonInfo(GoldenEggsController::MooncakeGoldenEggUnlocked(), 20, "LevelGE_13", {});
    EXPECT_TRUE(button->MooncakeUnlocked());
    EXPECT_FALSE(count->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(button->MooncakeOverlayFill(), 0.0f);
}

TEST_F(GoldenEggsTest, AnEggButtonShowsItsStateAndAScoreWins)
{
    const Ref<GoldenEggsLevelButton> button
        = Instantiate(LoadTemplate("Menus/GoldenEggs/EggButton"))->GetComponent<GoldenEggsLevelButton>();
    // The first argument says whether the egg is found; it moves the button from locked to
    // unlocked before any score is known.
    button->SetLevelButtonInfo(false, 3, "LevelGE_03", {});
    EXPECT_TRUE(button->Locked());
    button->SetLevelButtonInfo(true, 3, "LevelGE_03", {});
    EXPECT_EQ(button->State(), GoldenEggsButtonState::Unlocked);
    // A stored score counts as done, whatever the egg.
    button->SetLevelButtonInfo(false, 3, "LevelGE_03", {});
    TournamentScores scores;
    // Scores carry the short name GE_03 while the button was given LevelGE_03, so the match has to
    // allow for the missing prefix.
    scores.playerScores.push_back({"GE_03", 20000});
    button->OnScoreChanged(&scores);
    EXPECT_TRUE(button->Completed());
    // A later list without it leaves the button as it was.
    const TournamentScores none;
    button->OnScoreChanged(&none);
    EXPECT_TRUE(button->Completed());
}

TEST_F(GoldenEggsTest, AGoldenEggLevelCountsTheStarsItIsWorthHoweverManyItsScoreReached)
{
    // Reads the stars cached for the golden egg episode. A missing state gives -1, which cannot be
    // mistaken for an episode with no stars.
    const auto counted = [] {
        const auto& states = *Server().CachedEpisodeCurrentStates();
        const auto state
            = std::ranges::find(states, Constants::EpisodeIds::GOLDENEGGS, &ServerResponse::EpisodeCurrentState::Id);
        return state != states.end() ? state->Stars : -1;
    };
    // A save that stored all three stars of each score: one level of the ordinary kind, one in space.
    PutDocument(DocumentNames::Scores,
        R"({"18":{"levelScores":[{"l":"GE_01","p":20000,"s":3},{"l":"GE_08","p":20000,"s":3}]}})");
    PutDocument(DocumentNames::EpisodesState, R"({"episodes":[{"id":18,"s":6,"f":0,"lk":true}]})");
    LogIn();
    EXPECT_EQ(counted(), 1 + 3);

    // Submitted with three stars, yet LevelGE_02 is worth one, so the total goes from 4 to 5 and
    // not to 7.
    TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
        Constants::EpisodeIds::GOLDENEGGS, 3, 0, 20000, false, {}, "LevelGE_02", 1, ScoreType::Normal);
    m_game->Frames(2);
    EXPECT_EQ(counted(), 1 + 3 + 1);
    // The corrected total must also reach the stored document, or the next login would start from
    // the old number.
    EXPECT_EQ(Document(DocumentNames::EpisodesState).At("episodes").At(0).At("s").AsInt(), 5);
    // The scores themselves keep what they reached, and the totals agree with the screen's.
    EXPECT_EQ(Server().CachedLevelScores().Find(18)->Find("GE_02")->stars, 3);
    const auto episode = EpisodeController::Instance()->FindEpisode(Constants::EpisodeIds::GOLDENEGGS);
    EXPECT_EQ(GoldenEggsController::CountStars(*episode, Server().CachedLevelScores().Find(18)->playerScores), 5);
    EXPECT_EQ(episode->TotalStars, 15);
}

TEST_F(GoldenEggsTest, TheOpenLastPageLosesItsPadlockAndTheMooncakeEggItsHint)
{
    // Loads the lobby afresh and returns its new spawner. The result must replace the earlier one,
    // whose objects belonged to the scene that was left.
    const auto open = [this] {
        BirdIslandController::Instance()->SetEpisodeByIndex(Constants::EpisodeIds::GOLDENEGGS);
        m_game->Run("scene GoldenEggsLobbyScene\nwait scene GoldenEggsLobbyScene\nwait 2\n");
        return GoldenEggsButtonSpawner::Find();
    };
    // Asks for visibility in the hierarchy, since the hint sits below the count and disappears
    // with it even if its own flag stays on.
    const auto hint = [](const Ref<GoldenEggsButtonSpawner>& screen) {
        const Ref<GameObject> mooncake = screen->PreHolidayHighlightable();
        return mooncake->GetTransform()->Find("Face/Count/Hint")->GetGameObject()->ActiveInHierarchy();
    };
    Ref<GoldenEggsButtonSpawner> screen = open();
    EXPECT_TRUE(screen->DummyButton()->ActiveSelf());
    EXPECT_FALSE(screen->Pages().back()->ActiveSelf());
    EXPECT_TRUE(hint(screen));

    // Still padlocked while the page's unlock is to be played, open once it has been.
    const auto& days = HolidayCalendarController::Instance()->Rewards();
    // Finds the calendar day that gives a level; claiming it is what unlocks the last page.
    const auto levelDay = std::ranges::find(days, std::string("Level"), &ServerResponse::CalendarReward::rewardType);
    ASSERT_NE(levelDay, days.end());
    HolidayCalendarController::Instance()->ClaimReward(*levelDay);
    m_game->Frames(5);
    ASSERT_TRUE(GoldenEggsButtonSpawner::LastPageUnlocked());
    // With the animation still owed, the page is unlocked but the padlock button must remain, so
    // there is something left to open on screen.
    GoldenEggsButtonSpawner::SetPlayLastPageAnimation(true);
    screen = open();
    EXPECT_TRUE(screen->DummyButton()->ActiveSelf());
    GoldenEggsButtonSpawner::SetPlayLastPageAnimation(false);
    // The mooncakes are completed before the last visit, so that one load of the lobby shows both
    // changes: the page without its padlock and the mooncake egg without its hint.
    for (std::string_view level : GoldenEggsController::MooncakeLevels) {
        Eggs()->SaveAcquiredGoldenEgg(std::string(level), false);
    }
    Seconds(0.5f);
    screen = open();
    EXPECT_FALSE(screen->DummyButton()->ActiveSelf());
    EXPECT_TRUE(screen->Pages().back()->ActiveSelf());
    EXPECT_FALSE(hint(screen));
}

} // namespace tarnwick
