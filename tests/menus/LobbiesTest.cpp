/*
 * Plays the lobbies, the map of areas and their popups through a scripted driver, and checks what
 * the tiles, the focus and the popups then show. A test usually sets up progress or edits the
 * episode list first, opens a scene, and then looks at the objects in it. Episode list, pending
 * unlock and last selected episode are reached through global accessors, so they have to be set
 * before the scene that is to show them is opened. Many checks depend on time: soon after opening,
 * a tile may still look locked because its opening animation is running. A few tests do without
 * the fixture, because they need no player or call the code directly.
 */
#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "framework/shell/Constants.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/lobbies/DadaruRavudeViewChangeButton.h"
#include "menus/lobbies/EntryPoints.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "menus/scrolling/CircularScrollers.h"
#include "menus/scrolling/EpisodetilesScrollController.h"
#include "menus/spawners/AreasMenuButtonSpawner.h"
#include "menus/tiles/EpisodeButtonView.h"
#include "menus/tiles/TileAnimations.h"
#include "menus/tiles/UnlockEpisodeAnimator.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "support/Journeys.h"
#include "support/Languages.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/scenery/MirrorWorldEffect.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Every test of this fixture starts with its own driver and a player who has logged in.
class LobbiesTest : public testing::Test {
protected:
    LobbiesTest() { Play("login"); }

    void Play(std::string_view script) { m_driver.Run(script); }
    // The default of one second is short enough to catch a tile before its opening animation has
    // ended. Tests that want the tile already open wait about three seconds more or pass a longer
    // time.
    void Open(std::string_view scene, float seconds = 1)
    {
        Play(fmt::format("scene {}Scene\nwait {}", scene, seconds));
    }
    // The focus lies on the tile's Button child, so it is the parent's name that is compared.
    static bool FocusIsOn(std::string_view tile)
    {
        const Ref<GameObject> button = EventSystemManager::CurrentSelectedSceneObject();
        return button && button->GetTransform()->Parent()->ObjectName() == tile;
    }
    // Needs a lobby with a ring on screen, as the scroller that is found is used without a check.
    static int Front() { return GameObject::FindObjectOfType<CircularScroller>()->CurrentIndex(); }
    /// The mirror worlds' entry is the last tile of the space ring, after its episodes.
    static int MirrorTile()
    {
        // Indices start at 0, so the number of episodes is the index just after the last one.
        // Counting them keeps this right when a test has added an episode.
        return static_cast<int>(std::ssize(EpisodeController::Instance()->GetEpisodesFor(EpisodeWorld::SpaceArea)));
    }
    // The tile and the path must both exist. A part that is switched off is found too, which lets
    // tests ask whether it is active.
    static Ref<GameObject> Part(std::string_view tile, std::string_view path)
    {
        return GameObject::Find(tile)->GetTransform()->Find(fmt::format("Button/Face/{}", path))->GetGameObject();
    }
    static bool LooksLocked(std::string_view tile) { return Part(tile, "Lock")->ActiveSelf(); }
    // Seventy levels allow 210 stars at three each, enough to reach the thresholds tested below.
    // The levels start as copies of one level, so each gets a name of its own to keep their scores
    // apart. Call it before giving the episode progress and before opening its lobby.
    static void AddEpisode(int id, EpisodeWorld world)
    {
        const auto episode = std::make_shared<EpisodeItemData>(*EpisodeController::Instance()->FindEpisode(1));
        episode->EpisodeId = id;
        episode->World = world;
        episode->Levels.resize(70, episode->Levels.front());
        for (int i = 0; i < episode->LevelCount(); ++i) {
            episode->Levels[i].Name = fmt::format("Extra{}_{}", id, i);
        }
        EpisodeController::Instance()->EpisodeInfoList[id] = episode;
    }

    Driver m_driver;
};

TEST_F(LobbiesTest, AnAreaShowsItsMissingStarsAndOpensOnceWhenTheyAreThere)
{
    EpisodeController::Instance()->SpecialAreaUnlockStars = 6;
    // Two levels with two stars each make 4 of the 6 stars needed, so the tile has to show 2 as
    // missing and a click must lead nowhere.
    Play("progress 1 2 2");
    Open("AreasMenu");
    EXPECT_EQ(Part("SecretArea", "Counts/Missing/Amount")->GetComponent<TextLabel>()->Text(), "2");
    Play("click SecretArea/Button\nwait 2\nexpect scene == AreasMenuScene");

    Play("progress 1 2 3");
    Open("AreasMenu");
    // Six stars are enough now, but the lock stays until the animation has run. On the second
    // visit the tile is open after the same one second, as the animation is not played again.
    EXPECT_TRUE(LooksLocked("SecretArea"));
    Play("wait 3");
    EXPECT_FALSE(LooksLocked("SecretArea"));
    EXPECT_TRUE(FocusIsOn("SecretArea"));

    Open("AreasMenu");
    EXPECT_FALSE(LooksLocked("SecretArea"));
    Play("click SecretArea/Button\nwait scene SpecialLobbyScene");
}

TEST_F(LobbiesTest, EachAreaCountsTheFeathersOfItsOwnEagle)
{
    Open("AreasMenu");
    const std::pair<const char*, const char*> areas[] = {
        {"BirdIsland", "Icon"}, {"EagleIsland", "Icon"}, {"Space", "SpaceFeather"}, {"DadaruRavude", "GoldenFeather"}};
    for (const auto& [area, shown] : areas) {
        for (const char* feather : {"Icon", "SpaceFeather", "GoldenFeather"}) {
            // Each tile holds all three feather icons and only its own may be on. The std::string
            // makes this a comparison of text, where two const char pointers would compare
            // addresses.
            EXPECT_EQ(
                Part(area, fmt::format("Counts/Feathers/{}", feather))->ActiveSelf(), feather == std::string(shown))
                << area << " " << feather;
        }
    }
}

TEST_F(LobbiesTest, AControllerReachesEveryIsland)
{
    Open("AreasMenu");
    // This first press is not checked; it only brings the focus onto the map. The steps then lead
    // round the islands and end on BirdIsland.
    Play("pad Up\nwait 0.5");
    const std::pair<const char*, const char*> steps[] = {{"Right", "EagleIsland"}, {"Right", "Space"},
        {"Down", "DadaruRavude"}, {"Left", "SecretArea"}, {"Up", "BirdIsland"}};
    for (const auto& [direction, island] : steps) {
        Play(fmt::format("pad {}\nwait 0.5", direction));
        EXPECT_TRUE(FocusIsOn(island)) << island;
    }
}

TEST_F(LobbiesTest, EveryLobbyLeadsToAGridAndBackToTheMap)
{
    const std::pair<const char*, int> lobbies[] = {
        {"Lobby", 1}, {"EagleIslandLobby", 8}, {"SpecialLobby", 13}, {"SpaceAreaLobby", 25}, {"DadaruRavudeLobby", 68}};
    for (const auto& [scene, episode] : lobbies) {
        SCOPED_TRACE(scene);
        Open(scene);
        // The quotes keep a tile name with a space together as one argument. Nothing is asserted
        // here: a `wait scene` that never comes true fails the script. All these lobbies open
        // their grid in the same BirdIslandScene, so Escape has to find the way back to the right
        // one.
        Play(fmt::format("click \"Episode {}/Button\"\nwait scene BirdIslandScene\nwait 2\nkey Escape", episode));
        Play(fmt::format("wait scene {}Scene\nwait 2\nkey Escape\nwait scene AreasMenuScene\nwait 1", scene));
    }
}

// An animator that replays its state, as after a resize or a loss of focus, sends the clip's event again, when the
// tile's smoke has cleared.
TEST_F(LobbiesTest, ATileOpensOnceThoughItsClipCallsAgain)
{
    EpisodeController::Instance()->SpecialAreaUnlockStars = 6;
    Play("progress 1 2 3");
    Open("AreasMenu", 3);
    // The first opening has to be over, or the call below would be the first one and not a repeat.
    // The log is captured only from here on, so that it holds just what the repeat causes.
    ASSERT_FALSE(LooksLocked("SecretArea"));
    const Log::Capture log;
    const Ref<TileUnlockAnimation> tile = GameObject::Find("SecretArea")->GetComponentInChildren<TileUnlockAnimation>();
    ASSERT_TRUE(tile);
    tile->OnLockShakeComplete();
    Play("wait 3");
    EXPECT_FALSE(LooksLocked("SecretArea"));
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
}

// The golden eggs' last page opens once too, when its replayed clip calls again after its smoke has gone.
TEST(PageUnlockTest, TheLastGoldenEggsPageOpensOnceThoughItsClipCallsAgain)
{
    Driver driver;
    driver.Run(JourneyThrough("GoldenEggs.play", "wait popup GoldenEggsPage3UnlockPopup", "wait 4"));
    const Ref<GoldenEggsPage3UnlockPopup> popup = PopupHost::Get<GoldenEggsPage3UnlockPopup>();
    ASSERT_TRUE(popup);
    // Makes sure that the clip's own call has come already, so that the one below is the second.
    ASSERT_TRUE(popup->AnimationPlayed());
    const Log::Capture log;
    popup->OnLockShakeComplete();
    driver.Run("wait 3\nclick GoldenEggsPage3UnlockPopup/Ok\nwait closed GoldenEggsPage3UnlockPopup");
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(LobbiesTest, AFinishedEpisodeOpensTheNextTileWithItsAnimation)
{
    Open("Lobby");
    EXPECT_TRUE(LooksLocked("Episode 2"));
    // 999 stands for every level of the episode whatever their number. One star each is enough,
    // since the next episode asks for a finished one and not for many stars.
    Play("progress 1 999 1");
    UnlockEpisodeAnimator::SetUnlockedEpisodeId(2);
    Open("Lobby");
    // Progress has already opened the episode, yet with its unlock pending the tile is shown
    // locked first, so that the animation can open it. Once it has played, nothing is pending any
    // more.
    EXPECT_TRUE(LooksLocked("Episode 2"));
    Play("wait 3");
    EXPECT_FALSE(LooksLocked("Episode 2"));
    EXPECT_FALSE(UnlockEpisodeAnimator::NewEpisodeUnlocked());
    Play("click \"Episode 2/Button\"\nwait scene BirdIslandScene");
}

TEST_F(LobbiesTest, AnEpisodeOpensItsSequelOnceEachLevelHasAScoreWhateverItsBossStagesAndBonusLevels)
{
    const auto copyOfFirst = [](int id) {
        const auto episode = std::make_shared<EpisodeItemData>(*EpisodeController::Instance()->FindEpisode(1));
        episode->EpisodeId = id;
        EpisodeController::Instance()->EpisodeInfoList[id] = episode;
        return episode;
    };
    copyOfFirst(90)->Levels
        = {{"Level1", ""}, {"Level2", ""}, {"MoonlightMayham_Level_BossP1", ""}, {"MoonlightMayham_Level_BossP2", ""}};
    const EpisodeItemDataPtr sequel = copyOfFirst(91);
    sequel->UnlockedBy = 90;
    // Gives episode 90 just these scores and has the sequel's lock worked out afresh, so an
    // earlier result does not carry over: the same sequel is open after the first call and locked
    // after the second.
    const auto opensWith = [&](std::vector<std::string> names) {
        LevelScores scores;
        for (std::string& name : names) {
            scores[90].playerScores.push_back({std::move(name), 1000, 1});
        }
        EpisodeController::Instance()->TakeProgressAndLock(*sequel, {}, scores);
        return !sequel->IsLocked;
    };
    // Three scores cover four levels, as one stands for both boss stages. The next case has four
    // scores but no boss, and the last one lacks level 2.
    EXPECT_TRUE(opensWith({"1", "2", "MoonlightMayham__BossP2"}));
    EXPECT_FALSE(opensWith({"1", "2", "Bonus1", "Bonus2"}));
    EXPECT_FALSE(opensWith({"1", "MoonlightMayham__BossP2"}));
}

TEST(EpisodeCountsTest, ABossFoughtInStagesCountsOnceAndOnlyTheStagesListedAreTaken)
{
    using Names = std::vector<ServerResponse::LevelName>;
    const Names before = {{"Level1"}, {"Level2"}, {"Level3"}};
    Names withBoss = before;
    for (const std::string& stage : Constants::Multistage::PortalClamityBoss) {
        withBoss.push_back({stage});
    }
    EXPECT_EQ(EpisodeController::GetProperLevelCount(Constants::EpisodeIds::PORTAL_CLAMITY, before), 3);
    EXPECT_EQ(EpisodeController::GetProperLevelCount(Constants::EpisodeIds::PORTAL_CLAMITY, withBoss), 4);
    // The same names under another episode's id are not merged into one boss, so the count is 12
    // and not 4.
    EXPECT_EQ(EpisodeController::GetProperLevelCount(Constants::EpisodeIds::HOT_PURSUIT, withBoss), 12);
}

TEST_F(LobbiesTest, ALongRowFollowsTheFocus)
{
    for (const int id : {3, 4, 5}) {
        AddEpisode(id, EpisodeWorld::Bird);
    }
    Open("Lobby");
    const auto row = GameObject::FindObjectOfType<EpisodetilesScrollController>();
    // Proves that the row is too long for the screen, without which the scrolling checked at the
    // end would show nothing.
    EXPECT_FALSE(row->EpisodeVisible(GameObject::Find("Episode 5")));
    for (int press = 0; press < 8; ++press) {
        Play("key Right\nwait 0.5");
    }
    EXPECT_TRUE(FocusIsOn("Episode 5"));
    EXPECT_TRUE(row->EpisodeVisible(GameObject::Find("Episode 5")));
}

TEST_F(LobbiesTest, ARingTurnsByClickDragAndKeyAndLeavesNoTileDead)
{
    // With 26 pending the ring still opens with 25 in front, at index 0. That makes 26 its
    // neighbour and puts 27 two places away.
    UnlockEpisodeAnimator::SetUnlockedEpisodeId(26);
    Open("SpaceAreaLobby");
    EXPECT_FALSE(UnlockEpisodeAnimator::NewEpisodeUnlocked());
    Play("click \"Episode 27/Button\"\nwait 1");
    EXPECT_EQ(Front(), 0) << "a tile two places away stays where it is";
    Play("click \"Episode 26/Button\"\nwait 1");
    EXPECT_EQ(Front(), 1);
    Play("swipe \"Episode 26/Button\" 500 0\nwait 1");
    EXPECT_EQ(Front(), 0);
    // Left from index 0 goes round to the last tile, the mirror worlds' entry.
    Play("key Up\nwait 0.2\nkey Left\nwait 1");
    EXPECT_EQ(Front(), MirrorTile());

    // No wait follows the key, so the pointer goes down and up while the ring is still turning.
    // The ring must settle on 25 all the same, and a click on it must open its grid.
    Play("key Right");
    GameObject::FindObjectOfType<CircularScroller>()->PointerDown();
    GameObject::FindObjectOfType<CircularScroller>()->PointerUp();
    Play("wait 1\nclick \"Episode 25/Button\"\nwait scene BirdIslandScene");
}

TEST_F(LobbiesTest, ARingShowsAPendingEpisodeOpenAndForgetsIt)
{
    const std::pair<const char*, int> rings[] = {{"SpaceAreaLobby", 27}, {"MirrorWorldsLobby", 41}};
    for (const auto& [scene, episode] : rings) {
        SCOPED_TRACE(scene);
        UnlockEpisodeAnimator::SetUnlockedEpisodeId(episode);
        Open(scene);
        // Unlike the row in Lobby, a ring shows the pending tile open within the first second.
        EXPECT_FALSE(LooksLocked(fmt::format("Episode {}", episode)));
        EXPECT_FALSE(UnlockEpisodeAnimator::NewEpisodeUnlocked());
    }
}

TEST_F(LobbiesTest, APendingEpisodeThatLeftTheListIsNoLongerPending)
{
    // Episode 99 is not in the list, so it is dropped even before a lobby opens. A listed id set
    // afterwards is kept as usual.
    UnlockEpisodeAnimator::SetUnlockedEpisodeId(99);
    EXPECT_FALSE(UnlockEpisodeAnimator::NewEpisodeUnlocked());
    Open("Lobby");
    EXPECT_TRUE(LooksLocked("Episode 2"));
    UnlockEpisodeAnimator::SetUnlockedEpisodeId(2);
    EXPECT_EQ(UnlockEpisodeAnimator::UnlockedEpisodeId(), 2);
}

TEST_F(LobbiesTest, ProgressInAnEpisodeThatLeftTheListLeavesEveryLobbyWorking)
{
    AddEpisode(31, EpisodeWorld::SpaceArea);
    Play("progress 31 3 3");
    UnlockEpisodeAnimator::SetUnlockedEpisodeId(31);
    // Scores and the pending unlock now refer to an episode that is gone. The loop adds the last
    // selected episode, and sets it anew each time because clicking a tile may change it.
    EpisodeController::Instance()->EpisodeInfoList.erase(31);

    const std::pair<const char*, int> lobbies[] = {
        {"AreasMenu", 0}, {"Lobby", 1}, {"SpaceAreaLobby", 25}, {"MirrorWorldsLobby", 38}, {"DadaruRavudeLobby", 68}};
    for (const auto& [scene, episode] : lobbies) {
        SCOPED_TRACE(scene);
        GameController::Instance()->LastSelectedEpisodeId = 31;
        Open(scene);
        EXPECT_NE(EventSystemManager::CurrentSelectedSceneObject(), nullptr);
        // The map of areas has no episode tile to click, which its 0 stands for.
        if (episode != 0) {
            Play(fmt::format("click \"Episode {}/Button\"\nwait scene BirdIslandScene", episode));
        }
    }
}

TEST_F(LobbiesTest, TheMirrorShimmerSwitchesAndItsNoticeGivesTheScreenBack)
{
    Open("MirrorWorldsLobby");
    // The count is compared with what it was before, not with zero, so that anything the lobby
    // itself holds open does not matter.
    const int modals = GameController::Instance()->ModalPopupsOpen;
    const bool wasOn = MirrorWorldEffect::EffectDesired();
    Play("click Effect\nwait popup MirrorWorldsEffectTogglePopup");
    EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, modals + 1);
    // The effect has switched by the time the notice is up, before Ok is clicked.
    EXPECT_NE(MirrorWorldEffect::EffectDesired(), wasOn);
    Play("click MirrorWorldsEffectTogglePopup/Ok\nwait closed MirrorWorldsEffectTogglePopup");
    EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, modals);
}

TEST_F(LobbiesTest, TheMirrorWorldsNeedTwoHundredStarsFromSpace)
{
    AddEpisode(31, EpisodeWorld::SpaceArea);
    // A tile that is not in front only turns the ring when clicked, so the first click brings the
    // entry forward and the second one enters it.
    const auto enter = "click MirrorEntry/Button\nwait 1\nclick MirrorEntry/Button\n";
    // 66 levels with three stars make 198, two short of 200. The 67 levels further down make 201.
    Play("progress 31 66 3");
    Open("SpaceAreaLobby");
    // Looked up again on each call, because reopening the lobby replaces its objects. Part() does
    // not fit here, as the entry's Face is not reached through a Button.
    const auto entry = [](std::string_view path) {
        return GameObject::FindObjectOfType<MirrorWorldsEntryPoint>()->GetTransform()->Find(path)->GetGameObject();
    };
    EXPECT_EQ(entry("Face/Counts/Stars/Amount")->GetComponent<TextLabel>()->Text(), "2");
    EXPECT_TRUE(entry("Face/Counts/More")->ActiveSelf());
    Play(fmt::format("{}wait popup MirrorWorldsDialogPopup", enter));
    Play("progress 31 67 3");
    Open("SpaceAreaLobby");
    EXPECT_FALSE(entry("Face/Counts/More")->ActiveSelf());
    Play(fmt::format(
        "{}wait scene MirrorWorldsLobbyScene\nwait 2\nkey Escape\nwait scene SpaceAreaLobbyScene\nwait 1", enter));
    EXPECT_EQ(Front(), MirrorTile()) << "the ring opens at the mirror";
}

TEST_F(LobbiesTest, TheGoldenIslandsSecretOpensAtFiftyStars)
{
    AddEpisode(69, EpisodeWorld::DadaruRavudeArea);
    AddEpisode(75, EpisodeWorld::DadaruRavudeArea);
    Play("progress 69 49 1");
    Open("DadaruRavudeLobby");
    Play("click \"Episode 75/Button\"\nwait 1");
    EXPECT_TRUE(Part("Episode 75", "Tip")->ActiveSelf());
    // The fiftieth level brings the fiftieth star. The first visit still shows the lock after a
    // second; the next one shows the tile open, though the first was left before the animation was
    // given its usual time.
    Play("progress 69 50 1");
    Open("DadaruRavudeLobby");
    EXPECT_TRUE(LooksLocked("Episode 75"));
    Open("DadaruRavudeLobby");
    EXPECT_FALSE(LooksLocked("Episode 75"));
}

TEST_F(LobbiesTest, TheGoldenIslandsTutorialButtonShowsTheMapsTutorial)
{
    // The button stands with the day's levels only, so the watchtower has to be open to reach it.
    Play("date 2026-12-29T10:00:00Z\nprogress 1 36 3\nprogress 68 18 3");
    Open("DadaruRavudeLobby", 4);
    // The button must be missing in the lobby's first view, or the click on Watchtower would prove
    // nothing.
    EXPECT_FALSE(GameObject::Find("MapTutorial"));
    Play("click Watchtower\nwait 2\nclick MapTutorial\nwait 1");
    EXPECT_TRUE(PopupHost::IsOpen<RandomLevelMapTutorialPopup>());
}

// The golden island's lobby shown before anyone has logged in keeps its watchtower shut and goes on.
TEST(LobbyWithoutAPlayerTest, TheGoldenIslandShowsItsEpisodes)
{
    // The fixture would log in, so this test has a driver of its own and shows the popup directly.
    Driver driver;
    driver.Run("show DadaruRavudeLobbyMenuPopup\nwait 1");
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_FALSE(DadaruRavudeViewChangeButton::IsEventsView());
}

TEST_F(LobbiesTest, TitlesFitInEveryLanguageAndShape)
{
    for (const char* size : {"1024 768", "1280 720", "1680 720"}) {
        Play(fmt::format("resize {}", size));
        for (const char* scene : {"AreasMenu", "Lobby", "EagleIslandLobby", "SpecialLobby", "SpaceAreaLobby",
                 "MirrorWorldsLobby", "DadaruRavudeLobby"}) {
            Open(scene);
            for (const char* language : GameLanguages) {
                // `fits` throws where a text does not fit. Catching that for each language lets
                // the remaining scenes, shapes and languages be checked in the same run. The short
                // wait gives the labels time to change.
                EXPECT_NO_THROW(Play(fmt::format("language {}\nwait 0.1\nfits", language)))
                    << scene << " " << size << " " << language;
            }
        }
    }
}

TEST_F(LobbiesTest, AFailedRequestIsRepeatedTwiceBeforeThePlayerIsAsked)
{
    EpisodeStateRequest request;
    int tries = 0;
    for (int failure = 0; failure < 3; ++failure) {
        // The retry only counts, so each further failure has to be reported by hand. The first two
        // are answered by a retry, the third by the dialog, which leaves the count at 2 until the
        // player answers.
        request.Fail("No answer", {4, "network"}, [&] { ++tries; });
    }
    Play("wait popup MessageDialogPopup");
    EXPECT_EQ(tries, 2);
    Play("pad South\nwait 0.5\npad South\nwait 1");
    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(VuzController::Instance()->OfflineMode());
}

TEST_F(LobbiesTest, AFailureThatNothingMendsEndsTheGameWhenItsDialogCloses)
{
    EpisodeStateRequest request;
    int tries = 0;
    for (int failure = 0; failure < 3; ++failure) {
        // An error that cannot be mended gets the same two retries. Its dialog then lacks the Left
        // button, and closing it asks the application to quit without a third try.
        request.Fail("No answer", {Constants::CloudErrors::UnrecoverableErrors.front(), "gone"}, [&] { ++tries; });
    }
    Play("wait popup MessageDialogPopup");
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(GameObject::Find("MessageDialogPopup/Left")) << "it offers no way on";
    Play("key Escape\nwait 0.5");
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(LobbiesTest, EveryEpisodeHasItsOwnLook)
{
    // Goes through the real episode list, so an episode added there without a look of its own
    // fails here under its id.
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        EXPECT_NE(EpisodeController::Instance()->GetData(id), nullptr) << id;
    }
}

TEST(EpisodeLooksTest, AnEpisodeFallsBackToTheDefaultsAndLaterPagesToItsLast)
{
    EpisodeUIDataSO looks;
    looks.m_defaultEpisodeBgPivot = {0.5f, 0.25f};
    looks.m_defaultGradient.m_upperColor = Color::White();
    // Only the pivot's second number is zero, so this pivot counts as set and is not replaced by
    // the default.
    EpisodeUIData pages{.m_episodeId = 7, .m_EpisodeBgPivot = {0.5f, 0.0f}, .m_HasZurirIdidi = true};
    for (const float red : {0.1f, 0.2f, 0.3f}) {
        pages.m_levelBackgroundGradients.push_back({.m_upperColor = {red, 0.0f, 0.0f, 1.0f}});
    }
    EpisodeUIData twin = pages;
    twin.m_HasZurirIdidi = false;
    // Two records share id 7 and differ only in the flag, which shows which one is used. Record 8
    // sets nothing but its id.
    looks.m_episodes = {pages, twin, {.m_episodeId = 8}};

    EXPECT_FLOAT_EQ(looks.GetLevelNumberBgGradientColor(7, 0).m_upperColor.r, 0.1f);
    // Pages count from 0 and there are three, so page 5 takes the gradient of the last, 0.3.
    EXPECT_FLOAT_EQ(looks.GetLevelNumberBgGradientColor(7, 5).m_upperColor.r, 0.3f);
    EXPECT_TRUE(looks.HasZurirIdidi(7)) << "the first of two records wins";
    EXPECT_EQ(looks.GetEpisodeBgPivot(7), Vec2(0.5f, 0.0f));
    // A record whose pivot is left at zero and that has no pages looks like an episode without a record.
    for (const int unknown : {8, 99}) {
        EXPECT_EQ(looks.GetEpisodeBgPivot(unknown), Vec2(0.5f, 0.25f));
        EXPECT_EQ(looks.GetLevelNumberBgGradientColor(unknown, 2).m_upperColor, Color::White());
        EXPECT_FALSE(looks.HasZurirIdidi(unknown));
        EXPECT_FALSE(looks.HasMirrorWorldsEffects(unknown));
        EXPECT_EQ(looks.GetRectData(unknown).left, 0.0f);
    }
}

} // namespace
} // namespace tarnwick
