/*
 * Checks which achievements are earned, how often, and how the player is told of them. The tests
 * raise the level completed event themselves, without playing a level, and then ask the server
 * what it has recorded. Star results are sent separately as tournament scores, and they have to
 * arrive before the completion that is meant to count them. Frames are run after each step so that
 * the handlers and the server's answers get their turn.
 */
#include "features/events/AchievementsController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "server/TournamentNetworkHandler.h"
#include "support/SavesTest.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

class AchievementsTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        m_game->Frames(5);
    }

    // The answer comes through a callback that fills the local list by reference, so the frames
    // have to run before the list is returned.
    std::vector<std::string> Recorded()
    {
        std::vector<std::string> names;
        Server().GetUnlockedAchievements(
            [&](const ServerResponse::SavedAchievements& saved) {
                for (const ServerResponse::AchievementData& achievement : saved.Achievements) {
                    names.push_back(achievement.Name);
                }
            },
            {});
        m_game->Frames(5);
        return names;
    }

    // Only announces the completion; no stars are recorded. A test that needs stars calls Submit
    // first.
    void Complete(const std::string& level, int episode = 1)
    {
        GameEvents::GamePlay::LevelCompleted.Raise(level, episode);
        m_game->Frames(5);
    }

    // The score follows from the stars, so 3 stars are sent as 3000 points. Nothing is completed
    // by this alone.
    void Submit(int episode, const std::string& level, int stars)
    {
        TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
            episode, stars, 0, 1000 * stars, false, {}, level, 0, ScoreType::Normal);
        m_game->Frames(2);
    }
};

TEST_F(AchievementsTest, TheFirstLevelEarnsItsAchievementAndTheReminderOnce)
{
    Complete("Level1");
    EXPECT_EQ(Recorded(), std::vector<std::string>{"ach_sharpshooter_vistralFTUX"});
    ASSERT_TRUE(PopupHost::IsOpen<MessageDialogPopup>());
    PopupHost::Get<MessageDialogPopup>()->Close();
    m_game->Frames(30);

    // The same level again must neither open the reminder nor add a second record.
    Complete("Level1");
    EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
    EXPECT_EQ(Recorded().size(), 1u);
}

TEST_F(AchievementsTest, AchievementsEarnedTogetherShareOneReminder)
{
    // This level completes a map and is the last of its episode: two achievements at once.
    Complete("Level264_t_Movie");
    const std::vector<std::string> recorded = Recorded();
    EXPECT_EQ(recorded, (std::vector<std::string>{"ach_popper", "ach_partycrashers"}));
    EXPECT_EQ(std::ranges::count_if(PopupHost::VisiblePopups(),
                  [](const Ref<Popup>& popup) { return popup.As<MessageDialogPopup>() != nullptr; }),
        1);
    // Thirty frames after closing, no second reminder may appear, which it would if one were
    // queued for each achievement.
    PopupHost::Get<MessageDialogPopup>()->Close();
    m_game->Frames(30);
    EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
}

TEST_F(AchievementsTest, ThreeStarsOnEveryListedLevelCountEvenWithABonusLevelScored)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(1);
    const std::vector<EpisodeMilestoneConfigLevel> bonus = EpisodeMilestonesController::Instance()->GetBonusLevels(1);
    ASSERT_FALSE(bonus.empty());
    // The bonus level stays at two stars throughout. It is not among the episode's listed levels,
    // so it must not hold the achievement back.
    Submit(1, bonus.front().LevelName, 2);
    for (const ThemedLevel& level : episode->Levels) {
        // The last listed level gets two stars and the others three, so the episode is exactly one
        // star short at the first completion.
        Submit(1, level.Name, level.Name == episode->Levels.back().Name ? 2 : 3);
    }
    Complete(episode->Levels.back().Name);
    const std::vector<std::string> partly = Recorded();
    EXPECT_EQ(std::ranges::count(partly, "ach_starmaster1"), 0);

    Submit(1, episode->Levels.back().Name, 3);
    Complete(episode->Levels.back().Name);
    EXPECT_EQ(std::ranges::count(Recorded(), "ach_starmaster1"), 1);
}

TEST_F(AchievementsTest, LevelsOfTheEventsEarnNothing)
{
    // Level1 earns an achievement in the normal mode, so the empty list here is due to the mode
    // alone.
    GameController::Instance()->SetGameMode(GameMode::Event);
    Complete("Level1");
    EXPECT_TRUE(Recorded().empty());
}

} // namespace tarnwick
