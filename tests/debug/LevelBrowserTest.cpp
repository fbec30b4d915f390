/*
 * Checks the developer's level browser: who can reach it, how it leads into a level and back, what
 * it remembers, and how its frame rate toggles act on the window. The cheats switch decides
 * whether it is available, and the tests set it either through the game's configuration or for the
 * current run after logging in. Scripted clicks do the work, and controllers and the window's
 * pacing are then read for the result.
 */
#include "cloud/VuzController.h"
#include "debug/toggles/DebugTogglesPerSession.h"
#include "framework/shell/BuildConfig.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "platform/window/WindowMode.h"
#include "support/SavesTest.h"

namespace tarnwick {
namespace {

using LevelBrowserTest = SavesTest;

TEST_F(LevelBrowserTest, StaysOutOfSightWithoutTheCheatsSwitch)
{
    LogIn();
    m_game->Run("scene MainMenuScene\nwait 1");
    // The exit button proves that the menu is up, so the missing developer button is not just a
    // menu that has yet to load.
    EXPECT_TRUE(GameObject::Find("Content/Exit"));
    EXPECT_FALSE(GameObject::Find("Content/Developer"));
}

TEST(LevelBrowser, WithTheCheatsSwitchTheMainMenuLeadsToItAndALevelBackToIt)
{
    Driver game;
    // The switch comes from the configuration here, so it has to be defined before the login.
    Resources::Define("gameConfig", R"({"cheats": true})");
    game.Run("login");
    VuzController::Instance()->UpdateCurrentPlayerVersion();
    game.Run("scene MainMenuScene\nwait 1\nclick Content/Developer\nwait scene DevLevelsScene\nwait 0.5");
    game.Run("click AmberCanopy\nclick LevelCanopy_02\nwait scene GameScene\nwait ready");
    // A level started from the browser returns to the browser, not to the main menu; a second
    // Escape leaves that too.
    game.Run("key Escape\nwait 1\nclick PauseMenu/Menu\nwait scene DevLevelsScene\nwait 0.5");
    game.Run("key Escape\nwait scene MainMenuScene");
}

TEST_F(LevelBrowserTest, RemembersItsFolderAndStartsALockedLevelInItsEpisode)
{
    LogIn();
    BuildConfig::SetCheatsForThisRun(true);
    m_game->Run("scene DevLevelsScene\nwait 0.5\nclick BrambleMeadow");
    LogIn();
    BuildConfig::SetCheatsForThisRun(true);
    // Level4 is clicked without choosing a folder first, which works only if BrambleMeadow is
    // still open from before the second login.
    m_game->Run("scene DevLevelsScene\nwait 0.5\nclick Level4\nwait scene GameScene");
    EXPECT_EQ(BirdIslandController::Instance()->EpisodeID(), 1);
    EXPECT_TRUE(GameController::Instance()->Options()->IsDebugMenuLevel);
}

TEST_F(LevelBrowserTest, FrameRateFollowsItsToggles)
{
    LogIn();
    BuildConfig::SetCheatsForThisRun(true);
    m_game->Run("scene DevLevelsScene\nwait 0.5\nclick VSync\nwait 0.3");
    EXPECT_EQ(WindowMode::Pacing().vSyncCount, 1);
    m_game->Run("click VSync\nwait 0.3\nclick FixedFrames");
    EXPECT_EQ(WindowMode::Pacing().vSyncCount, 0);
    // Fixed frames ask for confirmation, and the rate of 30 is expected only after the answer.
    // Switching them off below needs no dialog.
    AnswerDialog("DEBUG_FIXED_FRAME_TITLE");
    EXPECT_EQ(WindowMode::Pacing().targetFrameRate, 30);
    EXPECT_TRUE(DebugTogglesPerSession::Instance()->GetDebugToggleState(DebugToggleType::FixedFrames));
    m_game->Run("wait 0.5\nclick FixedFrames\nwait 0.1");
    EXPECT_EQ(WindowMode::Pacing().targetFrameRate, WindowMode::FramePacing::DefaultRate);
}

} // namespace
} // namespace tarnwick
