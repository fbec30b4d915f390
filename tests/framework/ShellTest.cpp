/*
 * Tests the frame around the game: start-up, saved settings, session resets, scene names, build
 * configuration and frame-rate figures. The StartUpTest cases create their own Driver, because
 * they need a fresh start or a restart in the middle, while the ShellTest cases use the common
 * fixture. Several run a table of inputs through the same steps, with the limit values on both
 * sides.
 */
#include "drive/Driver.h"
#include "framework/shell/BuildConfig.h"
#include "framework/shell/Constants.h"
#include "framework/shell/CreatePersistentObject.h"
#include "framework/shell/FPSAnalytics.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/PrefsSerialization.h"
#include "framework/shell/ResetController.h"
#include "framework/shell/SceneChanger.h"
#include "framework/shell/SettingsManager.h"
#include "menus/episodes/EpisodeWorld.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using ShellTest = EngineTest;
using Setting = SettingsManager::Setting;

TEST(StartUpTest, TheLogosLeadToTheLoadingSceneAndAKeySkipsThem)
{
    // Left alone, the logos must give way in under 7 s. With a key pressed after 0.2 s, the
    // loading scene must be there in under 1 s.
    for (const auto& [script, seconds] :
        {std::pair("boot\nwait 5", 7.0), std::pair("boot\nwait 0.2\nkey Space", 1.0)}) {
        Driver driver;
        driver.Run(script);
        driver.Run("wait scene LoadingScene");
        EXPECT_LT(Time::RealtimeSinceStartup(), seconds);
        // Creating the managers after start-up must leave exactly one SettingsManager.
        CreatePersistentManagers();
        EXPECT_EQ(GameObject::FindObjectsOfType<SettingsManager>().size(), 1u);
    }
}

TEST(StartUpTest, SettingsSurviveARestartAndKeepTheirTypes)
{
    // Declared before both drivers, so the folder outlasts them and the second one reads what the
    // first one wrote. The inner block ends the first driver, which acts as the restart.
    const ScratchFolder data;
    const auto start = [] { return GameObject::Create("Settings")->AddComponent<SettingsManager>(); };
    {
        const Driver driver({.dataDir = data.Path()});
        start()->SetInt(Setting::AppLaunchCount, 3);
        PrefsSerialization::Save("list", std::vector{1, 2});
    }
    const Driver driver({.dataDir = data.Path()});
    const Ref<SettingsManager> settings = start();
    const Log::Capture log;
    // The setting holds a number, so the text is refused with an error and the stored 3 remains.
    settings->SetString(Setting::AppLaunchCount, "many");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "AppLaunchCount(Int32) as String"));
    EXPECT_EQ(settings->GetInt(Setting::AppLaunchCount), 3);
    EXPECT_EQ(settings->GetString(Setting::Locale, "EN"), "");
    EXPECT_EQ(PrefsSerialization::Load<std::vector<int>>("list"), (std::vector{1, 2}));
}

TEST(StartUpTest, OnlyALongAbsenceOutsideALevelResetsTheSession)
{
    // Exactly 10 minutes away is not yet too long, 10.1 is. Within GameScene even an hour does not
    // reset.
    for (const auto& [scene, minutes, resets] :
        {std::tuple("MainMenuScene", 10.0, false), {"MainMenuScene", 10.1, true}, {"GameScene", 60.0, false}}) {
        Driver driver;
        Resources::Define(
            fmt::format("Scenes/{}", scene), R"({"children": {"Reset": {"components": {"ResetController": {}}}}})");
        driver.Run(fmt::format("scene {}", scene));
        bool wasReset = false;
        // The listener's owner is part of the scene, so it can be found only after the scene has
        // been loaded.
        GameEvents::SessionReset.Add(GameObject::Find("Reset"), [&] { wasReset = true; });
        Application::NotifyPause(true);
        // The clock moves between pause and return, so this is the length of the absence.
        WallClock::UseVirtual(WallClock::UtcNow().AddMinutes(minutes));
        Application::NotifyPause(false);
        EXPECT_EQ(wasReset, resets) << scene << " after " << minutes;
    }
}

TEST_F(ShellTest, ScenesAndTagsFallBackToTheMainMenu)
{
    EXPECT_EQ(SceneChanger::GetSceneByTag(SceneTag::CutScene), "CutScene");
    EXPECT_EQ(SceneChanger::GetSceneTagByName("MirrorWorldsLobbyScene"), SceneTag::MirrorWorldsLobby);
    // Tag values without a scene of their own lead to the main menu.
    for (const int unused : {0, 2, 27}) {
        EXPECT_EQ(SceneChanger::GetSceneByTag(static_cast<SceneTag>(unused)), "MainMenuScene");
    }
    EXPECT_EQ(SceneChanger::GetSceneTagByName("LeaderboardLobbyScene"), SceneTag::MainMenu);
    EXPECT_EQ(Constants::Worlds::GetAreaCheckOrder(EpisodeWorld::SpaceArea)[3], EpisodeWorld::Bird);
    EXPECT_EQ(Constants::Worlds::GetAreaCheckOrder(EpisodeWorld::Event), Constants::Worlds::PlayNowAreaOrder);
}

TEST_F(ShellTest, AMalformedBuildConfigurationGivesTheDefaults)
{
    // Broken syntax, an array in place of an object, and a field of the wrong type. In the last
    // one the valid gitBranch is dropped as well, so a configuration counts as a whole or not at
    // all.
    for (const char* text : {"{oops", "[]", R"({"cheats": "yes", "gitBranch": "main"})"}) {
        const Log::Capture log;
        Resources::Define("gameConfig", text);
        EXPECT_EQ(BuildConfig::GitBranch(), "");
        EXPECT_FALSE(BuildConfig::AreCheatsEnabled());
        EXPECT_TRUE(log.Contains(Log::Level::Warning, "gameConfig is malformed")) << text;
    }
}

TEST_F(ShellTest, TheOnePercentLowAveragesTheLongestFrames)
{
    const Ref<FPSAnalytics> analytics = Make<FPSAnalytics>();
    analytics->StartAnalyze();
    m_engine.Frame(0.3);
    m_engine.Frame(0.1);
    Frames(148);
    // One percent of 150 frames is 1.5, which is taken as 2 frames. Their mean length is (0.3 +
    // 0.1) / 2 = 0.2 s, hence 5 fps. Averaging the two rates instead would give about 6.7.
    EXPECT_NEAR(analytics->OnePercentLow(), 5.0f, 0.01f);
    EXPECT_NEAR(analytics->MedianFps(), 60.0f, 0.01f);
}

} // namespace
} // namespace tarnwick
