/*
 * Drives the menus with short scripts, one command to a line, and then compares the labels, focus,
 * scene, popups or log with what the player should get. Most tests share a fixture that logs a
 * player in first; the last few groups start a driver of their own instead. Progress and
 * configuration go in before the scene that reads them is opened, so a changed value is usually
 * checked by opening the scene again. The controllers are singletons, so a test changes the same
 * objects that the menus read.
 */
#include "cloud/VuzController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/PlayNowLevelQuery.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "menus/grid/BirdIslandLevelButtonView.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/main/MainMenuEggHuntButton.h"
#include "menus/main/MainMenuPlayButton.h"
#include "menus/main/OpenDailyChallengeButton.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "platform/input/Input.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineTest.h"
#include "support/Languages.h"
#include "support/SavesTest.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"

#include <set>

namespace tarnwick {
namespace {

// Each test begins with a logged in player for whom the current version counts as played. A test
// that needs another start, such as a game without a login, calls Launch or LogIn again in its
// body.
class MenusTest : public SavesTest {
protected:
    void SetUp() override
    {
        LogIn();
        // Without this the news of an update could open over the main menu and take the focus and
        // the clicks of the scripts. It comes after the login because it works on the current
        // player.
        VuzController::Instance()->UpdateCurrentPlayerVersion();
    }

    // The wait lets the scene load and its opening settle before a test reads labels or focus.
    void Open(const std::string& scene) { m_game->Run("scene " + scene + "\nwait 1.5"); }

    void OpenGrid(int episodeId = 1)
    {
        // The selection comes before the scene, since the grid builds its buttons for the episode
        // selected at that time.
        BirdIslandController::Instance()->SetEpisodeByIndex(episodeId);
        Open("BirdIslandScene");
    }

    // Takes the level's number counted from 1, so Level(2) is the button of the level won by
    // Win(2, 1). The grid scene must be open.
    static Ref<BirdIslandLevelButtonView> Level(int number)
    {
        return BirdIslandLevelButtonSpawner::Instance()
            ->GetBirdLevelAtPosition(number)
            ->GetComponent<BirdIslandLevelButtonView>();
    }

    // The path must lead to an existing object with a TextLabel, because neither lookup is checked
    // here. Returning a copy lets a test keep the text and compare it after the scene has changed.
    static std::string TextAt(std::string_view path)
    {
        return GameObject::Find(path)->GetComponent<TextLabel>()->Text();
    }
    // Needs a selected object, so it is called after a script has moved or restored the focus.
    static std::string Focus() { return EventSystemManager::CurrentSelectedSceneObject()->Name(); }
    static int Modals() { return GameController::Instance()->ModalPopupsOpen; }
};

TEST_F(MenusTest, PlayOffersAndStartsTheNextLevel)
{
    // Win takes the level and its stars. With levels 1 and 2 won the next one is 3, the number
    // that the label shows and that Play starts.
    Win(1, 3);
    Win(2, 1);
    Open("MainMenuScene");
    EXPECT_EQ(TextAt("Go/Label"), "Continue");
    EXPECT_EQ(TextAt("Number/Label"), "3");
    m_game->Run("click MainMenuButtonsPopup/Play\nwait scene GameScene");
    EXPECT_EQ(GameController::LastLevelPlayed(), 3);
}

// The main menu's art is looked for while the scene before still runs, which reads the selected episode.
TEST_F(MenusTest, LookingAheadAtThePlayButtonSelectsNoEpisode)
{
    const Ref<BirdIslandController> islands = BirdIslandController::Instance();
    const int first = GameController::Instance()->FirstEpisodeId();
    // The last episode serves as the selection to be preserved. It must differ from the first, or
    // a query that changed the selection would go unnoticed.
    const int other = PlayNowLevelQuery().EpisodeIds().back();
    ASSERT_NE(other, first);
    islands->SetEpisodeByIndex(other);
    // Without levels the query answers 0 instead of loading the level to find its limit, and so
    // the selection stays on the other episode.
    EXPECT_EQ(PlayNowLevelQuery(PlayNowLevelQuery::WithoutLevels{}).EagleScoreLimit(first, 1), 0);
    EXPECT_EQ(islands->EpisodeID(), other);
    // A query that reads the level has it selected, which is why the look ahead does not read it.
    PlayNowLevelQuery().EagleScoreLimit(first, 1);
    EXPECT_EQ(islands->EpisodeID(), first);
    // The query above has moved the selection to the first episode, so it is put back before the
    // look ahead is tried.
    islands->SetEpisodeByIndex(other);
    MainMenuPlayButton::PrepareArt();
    EXPECT_EQ(islands->EpisodeID(), other);
}

TEST_F(MenusTest, BackAsksBeforeLeavingAndGivesTheFocusBack)
{
    Open("MainMenuScene");
    // Moves the focus to a known button first, so that its return after the prompt can be told
    // from a default selection.
    m_game->Run("pad down\nwait 0.3");
    ASSERT_EQ(Focus(), "Map");
    // The same button works both ways: the first press opens the prompt, the second dismisses it
    // without leaving.
    m_game->Run("pad east\nwait popup ExitGamePromptPopup\npad east\nwait closed ExitGamePromptPopup");
    EXPECT_EQ(Focus(), "Map");
    EXPECT_EQ(Modals(), 0);
    // Leaving raises a quit request, which the test reads as a flag while the driver goes on
    // running.
    m_game->Run("click Exit\nclick ExitGamePromptPopup/Leave\nwait 0.2");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(MenusTest, NewsComeOnceAfterAnUpdate)
{
    // An older version than the running one is what brings the news up. SetUp had marked the
    // current version as played, so it is turned back here.
    VuzController::Instance()->SelectedProfile()->LastVersionPlayed = {4, 7};
    Open("MainMenuScene");
    m_game->Run("click WhatsNewPopup/Check\nwait closed WhatsNewPopup");
    EXPECT_EQ(Modals(), 0);
    // A fresh login shows that the news was remembered with the player and not just for the open
    // menu.
    LogIn();
    Open("MainMenuScene");
    EXPECT_EQ(PopupHost::TopmostPopup()->IsBlocking(), false);
}

TEST_F(MenusTest, OneBadgeInvitesToAnAreaUntilItIsVisited)
{
    // Opens the menu again on each call, then joins the names of the badges found. Two badges at
    // once would give a longer string such as "SecretSpace" and fail the comparison.
    const auto badges = [this] {
        Open("MainMenuScene");
        std::string shown;
        for (const std::string area : {"Secret", "Eagle", "Space", "Golden"}) {
            shown += GameObject::Find("Map/Face/" + area) ? area : "";
        }
        return shown;
    };
    // With 0 and 3 stars needed, a player without a win still sees no badge. Three stars from
    // level 1 then meet both limits, yet Space alone is shown; once it counts as visited, Secret
    // takes its place.
    EpisodeController::Instance()->SpecialAreaUnlockStars = 0;
    EpisodeController::Instance()->SpaceAreaUnlockStars = 3;
    EXPECT_EQ(badges(), "");
    Win(1, 3);
    EXPECT_EQ(badges(), "Space");
    MainMenuButtonsPopup::SetSpaceAreaVisited(true);
    EXPECT_EQ(badges(), "Secret");
}

TEST_F(MenusTest, ALanguageAppliesAtOnceAndLasts)
{
    Open("MainMenuScene");
    // No scene is loaded between the click and the check, so the open menu itself has to change
    // its label.
    m_game->Run("show LanguageSelectPopup\nclick de-DE\nwait 0.1");
    EXPECT_EQ(TextAt("Map/Face/Label"), "Karte");
    // The new login makes the language come from what was saved.
    LogIn();
    Open("MainMenuScene");
    EXPECT_EQ(TextAt("Map/Face/Label"), "Karte");
}

// The egg hunt's countdown says its days again only once a minute, but a new language reaches it at once.
TEST_F(MenusTest, ACountdownSpeaksANewLanguageAtOnce)
{
    // Three stars on levels 1 to 15 of the first episode make the egg hunt's button available with
    // its timer.
    m_game->Run("progress 1 15 3");
    Open("MainMenuScene");
    m_game->Run("wait 2");
    const std::string english = TextAt("EggHunt/Face/Timer/Label");
    // The countdown must be in its form with days, because that is the one refreshed once a
    // minute. Otherwise a tick each second could bring the German text by itself.
    ASSERT_NE(english.find("days"), std::string::npos) << english;
    // A tenth of a second is far below the minute between refreshes, so a German text here comes
    // from the language change.
    m_game->Run("language de-DE\nwait 0.1");
    const std::string german = TextAt("EggHunt/Face/Timer/Label");
    EXPECT_NE(german.find(" Tage "), std::string::npos) << german;
}

TEST_F(MenusTest, EveryOfferedLanguageHasAButtonThatSpeaksItAndTheMenuFitsIt)
{
    Open("MainMenuScene");
    m_game->Run("show LanguageSelectPopup\nwait 0.5");
    // A set drops repeated labels, so a language that left the label of the one before it in place
    // would make the final count too small.
    std::set<std::string> maps;
    for (const std::string locale : GameLanguages) {
        m_game->Run("click " + locale + "\nwait 0.1");
        EXPECT_EQ(Localizer::Instance()->CurrentLocale(), locale);
        maps.insert(TextAt("Map/Face/Label"));
        // Checks a squarer, a wider and a usual shape of window for each language. 1280 by 720
        // comes last, so the next language's button is clicked at that size.
        for (const char* size : {"1024 768", "1680 720", "1280 720"}) {
            // A failed command in a script throws, and catching it here lets the remaining sizes
            // and languages still be tried.
            EXPECT_NO_THROW(m_game->Run(fmt::format("resize {}\nfits", size))) << locale << " at " << size;
        }
    }
    // Spanish and Portuguese both say "Mapa".
    EXPECT_EQ(maps.size(), GameLanguages.size() - 1);
}

TEST_F(MenusTest, EachWinOpensTheNextLevelOfTheGrid)
{
    // Winning level 1 opens 2 and winning 2 opens 3, which leaves 4 as the first locked one. One
    // star is enough to open the next level.
    Win(1, 3);
    Win(2, 1);
    OpenGrid();
    EXPECT_EQ(Level(2)->StarCount(), 1);
    EXPECT_FALSE(Level(3)->Locked());
    EXPECT_TRUE(Level(4)->Locked());
    // The locked button gets two seconds in which it could wrongly start a game, and the scene
    // must still be the grid. The open level then shows that clicks do work.
    m_game->Run("click Level4\nwait 2\nexpect scene == BirdIslandScene\nclick Level3\nwait scene GameScene");
    EXPECT_EQ(GameController::LastLevelPlayed(), 3);
}

// The first level's story plays over the grid, and the chosen level keeps the focus behind it: a key that
// presses it again must not set up a second game.
TEST_F(MenusTest, ALevelChosenAgainDuringItsStoryStartsOnce)
{
    OpenGrid();
    // The focus is checked first because Enter goes to whatever holds it. The key follows the
    // click by 0.15 seconds, while the story still plays, and the last second gives a second start
    // time to show itself.
    m_game->Run("pad up\nwait 0.3\nexpect focus == Level1\nclick Level1\nwait 0.15\nkey Enter\nwait 1");
}

TEST_F(MenusTest, TheGridOpensOnTheLastLevelPlayedAndItsPagesFollowTheFocus)
{
    // Set before the grid opens, which takes its first page and focus from it. The scroll position
    // runs from 0 for the first page to 1 for the last, and level 16 lies on the last.
    GameController::SetLastPlayedLevelNumber(16);
    OpenGrid();
    const auto page = [] { return BirdIslandLevelButtonSpawner::Instance()->GetScrollPosition(); };
    EXPECT_NEAR(page(), 1.0f, 0.01f);
    m_game->Run("pad up\nwait 0.3");
    ASSERT_EQ(Focus(), "Level16");
    // Left of Level16 is Level5, not Level15, because the focus follows places on the screen and
    // not numbers. The wait lets the scroll reach the other page.
    m_game->Run("pad left\nwait 1");
    EXPECT_EQ(Focus(), "Level5");
    EXPECT_NEAR(page(), 0.0f, 0.01f);
}

TEST_F(MenusTest, AMissingLevelGivesAMessageAndLeavesTheGridWorking)
{
    // Renames the level in the loaded episode, so the button is still there but its level cannot
    // be found when clicked.
    EpisodeController::Instance()->FindEpisode(2)->Levels.front().Name = "LevelThatWasLost";
    OpenGrid(2);
    const Log::Capture log;
    m_game->Run("click Level1");
    AnswerDialog("LEVEL_UNAVAILABLE_MESSAGE");
    // Going back through the grid's own button shows that the closed message left the input
    // working.
    m_game->Run("click SmallRoundButtonsPopup/Back\nwait scene LobbyScene");
}

TEST_F(MenusTest, AForgottenEpisodeOrAMissingLevelLeavesTheMainMenuWorking)
{
    Win(1, 3);
    Win(2, 3);
    // Left unfinished in an episode that an update has taken away.
    PlayerProfile& player = *VuzController::Instance()->SelectedProfile();
    player.LastPlayedLevelString = "99_4_1_1777896000";
    // The profile in memory and the stored value are set alike, so the menu meets the same stale
    // entry from whichever it reads. Episode 99 is unknown, and the number falls back to 3, the
    // level after the two wins.
    KeyValueStore::SetString(player.LastPlayedLevelKey(), player.LastPlayedLevelString);
    Open("MainMenuScene");
    EXPECT_EQ(TextAt("Number/Label"), "3");

    // The episodes have to be replaced between the launch and the login, which reads them. That is
    // why the login is done in its two steps here.
    Launch();
    const std::string episodes = Resources::LoadText("Responses/getEpisodes").value();
    // Level3 is the next level after the two wins, so it is the one that Play will ask for and not
    // find.
    Resources::Define("Responses/getEpisodes", Strings::Replace(episodes, R"({"n": "Level3"})", R"({"n": "Lost"})"));
    BeginLogin();
    FinishLogin();
    Open("MainMenuScene");
    const Log::Capture log;
    m_game->Run("click MainMenuButtonsPopup/Play");
    AnswerDialog("LEVEL_UNAVAILABLE_MESSAGE");
    m_game->Run("click Map\nwait scene AreasMenuScene");
}

// The winter counts down to one end: its lobby, opened later, and the menu opened again show what the menu showed.
TEST_F(MenusTest, TheWinterCountdownOfTheMenuAgreesWithItsLobby)
{
    Open("MainMenuScene");
    // Lets the countdown run for a while, so that a lobby counting from its own opening would
    // disagree with the menu.
    m_game->Run("wait 5");
    const std::string menu = TextAt("Open/Face/Timer/Label");
    m_game->Run("click WinterEvent/Open\nwait scene EventAreaLobbyScene\nwait 1");
    EXPECT_EQ(menu, TextAt("Content/Timer/Label"));
    m_game->Run("scene MainMenuScene\nwait 1.5");
    EXPECT_EQ(menu, TextAt("Open/Face/Timer/Label"));
}

// A level that another menu starts with the episode selected before, such as a calendar day's golden egg level, is
// not that episode's level; a bonus level is its episode's own.
TEST(PlayNowLevelTest, OnlyAnEpisodesOwnLevelsAreTakenUpAgainByThePlayButton)
{
    Driver game;
    // Levels 1 and 2 are won, so 3 is the number to expect as long as nothing else is taken up.
    game.Run("login\nprogress 1 2 3");
    VuzController::Instance()->UpdateCurrentPlayerVersion();
    const Log::Capture log;
    const auto lastPlayed = [] { return VuzController::Instance()->SelectedProfile()->LastPlayedData(); };
    const auto number = [] { return GameObject::Find("Number/Label")->GetComponent<TextLabel>()->Text(); };
    BirdIslandController::Instance()->SetEpisodeByIndex(61);
    // The options name episode 61, but LevelGE_01 is not among that episode's levels. Visiting it
    // must leave neither the last played entry nor the button's number changed to it.
    ASSERT_TRUE(GameController::Instance()->SetupOptions({61, "LevelGE_01", "", EpisodeWorld::Special, 44},
        Resources::LoadText("Levels/GoldenEggs/LevelGE_01").value()));
    SceneChanger::LoadSceneByTag(SceneTag::Game);
    game.Run("wait scene GameScene\nwait ready\nscene MainMenuScene\nwait 1.5");
    EXPECT_NE(lastPlayed().episode, 61);
    EXPECT_EQ(number(), "3");

    // Bonus levels are numbered on from the base levels: after 15 of them, for example, the first
    // bonus level would be 16.
    const int bonus = static_cast<int>(PlayNowLevelQuery().BaseLevelNames(1).size()) + 1;
    ASSERT_TRUE(BirdIslandController::Instance()->LoadBonusLevel(1, bonus));
    game.Run("wait scene GameScene\nwait ready\nscene MainMenuScene\nwait 1.5");
    EXPECT_EQ(lastPlayed().episode, 1);
    EXPECT_EQ(lastPlayed().level, bonus);
    EXPECT_FALSE(log.Contains(Log::Level::Warning, "which the game does not have"));
}

// A menu's scene change that overtakes a level's start leaves the level's scene behind without its quit.
TEST(LevelLeftBehindTest, ALevelWhoseSceneWasReplacedEndsSoThatTheNextOneStarts)
{
    Driver game;
    game.Run(
        fmt::format("login\nlevel {}/tests/levels/abilities/FuseLine.json\nwait ready\nscene MainMenuScene\nwait 1",
            SourceFolder().string()));
    // The options of the replaced level must be gone, since leftover ones would make the game
    // refuse the next level.
    EXPECT_FALSE(GameController::Instance()->Options());
    const Log::Capture log;
    ASSERT_TRUE(BirdIslandController::Instance()->LoadLevelDirect(1, 2, false));
    game.Run("wait scene GameScene\nwait ready");
    EXPECT_EQ(GameController::Instance()->Options()->LevelName, "Level2");
    EXPECT_TRUE(log.Messages(Log::Level::Error).empty());
}

// A level whose scene is overtaken before it starts leaves no options behind to refuse the next level's.
TEST(LevelLeftBehindTest, ALevelOvertakenBeforeItStartedLeavesTheNextOneItsOptions)
{
    Driver game;
    game.Run("login\nscene MainMenuScene\nwait 1");
    const Log::Capture log;
    ASSERT_TRUE(BirdIslandController::Instance()->LoadLevelDirect(1, 1, false));
    // The options are set as soon as the load is asked for, before the game scene runs. This is
    // the state that the scene change below interrupts.
    ASSERT_TRUE(GameController::Instance()->Options());
    game.Run("scene MainMenuScene\nwait 1");
    ASSERT_EQ(SceneChanger::GetCurrentSceneTag(), SceneTag::MainMenu);
    EXPECT_FALSE(GameController::Instance()->Options());
    ASSERT_TRUE(BirdIslandController::Instance()->LoadLevelDirect(1, 2, false));
    game.Run("wait scene GameScene\nwait ready");
    EXPECT_EQ(GameController::Instance()->Options()->LevelName, "Level2");
    // Comparing with an empty list, rather than asking whether it is empty, prints the unexpected
    // errors when the test fails.
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
}

TEST(RightToLeftMenusTest, InArabicTheMainMenuAndThePauseMenuChangeSides)
{
    Driver game;
    // A missing object fails the test with its path and yields 0, so the remaining comparisons
    // still run without touching a null reference.
    const auto x = [](std::string_view path) {
        const Ref<GameObject> found = GameObject::Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->GetTransform()->Position().x : 0.0f;
    };
    game.Run("login\nprogress 1 3 3\nscene MainMenuScene\nwait 1.5");
    // Measured in the left to right layout and used for both, as the map button marks the middle
    // that the others change sides around.
    const float middle = x("Map");
    ASSERT_LT(x("GoldenEggs"), x("Carnival"));
    ASSERT_LT(x("EventButton"), middle);
    // The scene is opened again after the language change, so its layout is built for Arabic from
    // the start.
    game.Run("language ar\nscene MainMenuScene\nwait 1.5");
    EXPECT_GT(x("GoldenEggs"), x("Carnival"));
    EXPECT_GT(x("EventButton"), middle);
    // The corner's button stays clear of the other popups' corners.
    EXPECT_GT(x("Exit"), middle);

    game.Run(
        "level Levels/BrambleMeadow/Level5\nwait ready\nclick PauseButtonPopup/Pause\nwait popup PauseMenu\nwait 1");
    EXPECT_GT(x("Resume"), x("Portrait"));
}

// Reached directly, as a tool may, the menus that read the player's progress say what they lack instead of crashing.
TEST_F(MenusTest, AMenuOpenedBeforeTheGameHasLoadedSaysWhatItLacks)
{
    // Starts the game anew without a login, which undoes the profile that SetUp had selected.
    Launch();
    const std::pair<const char*, const char*> scenes[] = {{"MainMenuScene", "The main menu"},
        {"BirdIslandScene", "The levels of an episode"}, {"DailyChallengeLobbyScene", "The carnival"},
        {"LeaderboardLobbyScene", "The leaderboard"}, {"AreasMenuScene", "The lobby"}, {"LobbyScene", "The lobby"},
        {"EagleIslandLobbyScene", "The lobby"}, {"SpecialLobbyScene", "The lobby"},
        {"SpaceAreaLobbyScene", "The lobby"}, {"MirrorWorldsLobbyScene", "The lobby"},
        {"DadaruRavudeLobbyScene", "The lobby"}, {"GoldenEggsLobbyScene", "The golden eggs"},
        {"HolidayCalendarLobbyScene", "The holiday calendar"}, {"EventAreaLobbyScene", "The events' lobby"}};
    for (const auto& [scene, menu] : scenes) {
        // A capture for each scene keeps the errors of one from being counted against the next.
        const Log::Capture log;
        Open(scene);
        const std::string clear = std::string(menu) + " cannot open before the game has loaded: no profile is selected";
        EXPECT_TRUE(log.Contains(Log::Level::Error, clear)) << scene;
        // That one error is all: nothing fails further in on what is missing.
        for (const std::string& error : log.Messages(Log::Level::Error)) {
            EXPECT_NE(error.find("cannot open before the game has loaded"), std::string::npos)
                << scene << ": " << error;
        }
    }
}

// The game scene opened with no level chosen says so in one line and shows no half-built level.
TEST_F(MenusTest, TheGameSceneOpenedWithNoLevelChosenSaysSo)
{
    BundleManager::Instance()->SetLoadingComplete();
    const Log::Capture log;
    m_game->Run("scene GameScene\nwait 1.5");
    // The whole list is compared, so a second error fails the test as much as a missing one.
    EXPECT_EQ(log.Messages(Log::Level::Error),
        std::vector<std::string>{
            "The game scene cannot start a level: none was chosen (the game has no options for one)"});
    EXPECT_FALSE(GameController::Instance()->GameInProgress());
}

TEST_F(MenusTest, IntroductionsCountAsSeenAtTheirOwnMomentsAndGiveTheInputBack)
{
    Open("MainMenuScene");
    m_game->Run("show LeaderboardTutorialPopup");
    // This introduction counts as seen once it is shown, while the egg hunt's below stays due
    // until it has been closed.
    EXPECT_FALSE(LeaderboardTutorialPopup::CanShow());
    m_game->Run("wait 1\nclick Ok\nwait closed LeaderboardTutorialPopup\nshow EggHuntEventTutorialPopup\nwait 1");
    EXPECT_TRUE(EggHuntEventTutorialPopup::ShouldShow());
    m_game->Run("click Ok\nwait closed EggHuntEventTutorialPopup");
    EXPECT_FALSE(EggHuntEventTutorialPopup::ShouldShow());
    // The prompt can open only if the closed introductions no longer block the input.
    m_game->Run("click Exit\nwait popup ExitGamePromptPopup");
}

TEST_F(MenusTest, ADialogClosedTwiceLowersTheModalCountOnce)
{
    Open("MainMenuScene");
    for (const std::string popup : {"XpromoPopup", "EggHuntEventTutorialPopup", "LanguageSelectPopup"}) {
        m_game->Run(fmt::format("show {0}\nwait popup {0}", popup));
        ASSERT_EQ(Modals(), 1) << popup;
        // Taken while the dialog is open, because after the first Close the topmost popup may be
        // another one.
        const Ref<Popup> dialog = PopupHost::TopmostPopup();
        dialog->Close();
        // Comes before another frame has run. Counting both calls would take the modal count from
        // 1 to -1.
        dialog->Close();
        m_game->Run(fmt::format("wait closed {}", popup));
        EXPECT_EQ(Modals(), 0) << popup;
    }
}

TEST_F(MenusTest, TheMirrorWorldsTakeOneFingerAtATime)
{
    Open("MirrorWorldsLobbyScene");
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    Open("AreasMenuScene");
    // The setting is global, so leaving the mirror worlds has to turn several fingers on again for
    // the other scenes.
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
}

TEST_F(MenusTest, CountdownAlwaysWaitsAndFeatherStaysInRange)
{
    // Seconds left, text and seconds until the next refresh. 183600 is 2 days of 86400 plus 10800,
    // or 3 hours; 18720 is 5 hours and 12 minutes. Even at 0.4 seconds or past the end the wait
    // stays at 1, so the refresh never turns into a loop without a pause.
    const std::tuple<double, const char*, float> steps[]
        = {{183600, "2 days 3h", 60}, {18720, "5h 12m", 10}, {59, "59s", 1}, {0.4, "0s", 1}, {-1, "---", 1}};
    for (const auto& [seconds, text, wait] : steps) {
        const auto step = MainMenuEggHuntButton::CountdownFor(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(step.text, text);
        EXPECT_EQ(step.wait, wait) << text;
    }
    // 37 of 40 is 92.5 percent, 50 of 40 would be 125 and is held at 100, and a limit of 0 gives 0
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(MainMenuPlayButton::FeatherPercentage(37, 40), 92.5f);
    EXPECT_EQ(MainMenuPlayButton::FeatherPercentage(50, 40), 100.0f);
    EXPECT_EQ(MainMenuPlayButton::FeatherPercentage(5, 0), 0.0f);
}

TEST_F(MenusTest, TheCarnivalsButtonUnlocksBehindSmokeOnce)
{
    // The blocker popup is open for as long as the unlocking plays, so its opening and closing
    // mark the start and end of the animation.
    m_game->Run("progress 1 15 3\nscene MainMenuScene\nwait popup FullscreenInputBlockerPopup");
    // Remembered only once it has played, so that leaving in the middle lets it play again.
    EXPECT_FALSE(OpenDailyChallengeButton::IsDailyChallengeAnimationPlayed());
    m_game->Run("wait closed FullscreenInputBlockerPopup\nexpect focus == Carnival");
    EXPECT_TRUE(OpenDailyChallengeButton::IsDailyChallengeAnimationPlayed());
    Open("MainMenuScene");
    EXPECT_FALSE(PopupHost::IsOpen<FullscreenInputBlockerPopup>());
}

} // namespace
} // namespace tarnwick
