/*
 * Plays the way from the loading scene to the main menu with scripted clicks and pad presses, and
 * checks the profiles, stars and items that come out of it. A start ends the running game and
 * launches a device again, but the device's folder and the shared record store stay, so a second
 * start within a test is a restart. The tests break the connection, the store or a response on
 * purpose and look at where the player lands. A login on another device shows what has reached the
 * store.
 */
#include "cloud/SyncAfterConnectivity.h"
#include "cloud/VuzController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "framework/shell/SettingsManager.h"
#include "menus/episodes/BirdIslandController.h"
#include "support/SavesTest.h"
#include "ui/avatars/PlayerAvatarPopup.h"
#include "ui/legal/LegalTermsPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

/// Plays through the loading scene, with a main menu that holds nothing but the player's tag.
class LoginFlowTest : public SavesTest {
protected:
    // Returns as soon as the loading scene is asked for, so the caller has to wait for the popup
    // or scene it expects. Launching comes first, because it replaces the game in which the menu's
    // scene and the handler are then set up.
    void Start(const std::string& device = "a")
    {
        Launch(device);
        Resources::Define("Scenes/MainMenuScene", "{}");
        SceneManager::SceneLoaded.Add(VuzController::Instance(), [](const std::string& scene, LoadSceneMode) {
            if (scene == "MainMenuScene") {
                RoutineRunner::DoNextFrame([] { PopupHost::Show<PlayerAvatarPopup>(); });
            }
        });
        SceneManager::LoadScene("LoadingScene");
    }

    /// For a player who has won the first level with three stars.
    void StartInMainMenu()
    {
        // This login and the later start both run on device "a", so the settings and the win carry
        // over. Without the win the start would lead to the first level, and without the accepted
        // terms it would stop at their popup.
        LogIn();
        Win(1, 3);
        SettingsManager::Instance()->SetInt(
            SettingsManager::Setting::TermsAndConditionsAccepted, LegalTermsPopup::TermsVersion);
        Start();
        WaitForMainMenu();
    }

    // Looks for the loading scene first, so that a call made while the old main menu still stands
    // does not pass at once. The last two seconds leave time for the avatar popup, which is shown
    // a frame after the scene has loaded.
    void WaitForMainMenu() { Play("wait scene LoadingScene\nwait scene MainMenuScene\nwait 2"); }
    void Play(std::string_view script) { m_game->Run(script); }

    /// Presses the controller's buttons one after another, with time for what each opens.
    void Pad(std::initializer_list<const char*> buttons)
    {
        // The pause follows the last button too. A press that leaves for the loading scene
        // therefore goes through Play, as the pause could outlast the scene that WaitForMainMenu
        // looks for.
        for (const char* button : buttons) {
            Play(fmt::format("pad {}\nwait 0.7", button));
        }
    }

    // Needs a selected profile; before the first login is through there is none to dereference.
    static PlayerProfile& Player() { return *VuzController::Instance()->SelectedProfile(); }
    static std::size_t ProfileCount() { return VuzController::Instance()->ListedProfiles().size(); }
};

TEST_F(LoginFlowTest, FirstStartOpensTheFirstLevelAndLaterOnesTheMainMenu)
{
    Start();
    Play("wait popup LegalTermsPopup\nwait 3");
    // Three seconds at the terms popup must not have selected a profile: the login waits for the
    // answer.
    EXPECT_FALSE(VuzController::Instance()->SelectedProfile());
    Play("click Accept\nwait scene GameScene");
    EXPECT_EQ(BirdIslandController::Instance()->EpisodeID(), 1);
    Win(1, 2);
    Server().UseItem({}, {}, {.item = "Hammer"});
    // Taken after the win and the use of an item, so the restart has to bring back the state that
    // play has left, under the same player name.
    const std::tuple before(Player().OriginalName, Amount(), Amount("Hammer"));

    Start();
    WaitForMainMenu();
    EXPECT_EQ(std::tuple(Player().OriginalName, Amount(), Amount("Hammer")), before);
    Play("expect totalStars == 2");
}

TEST_F(LoginFlowTest, ProfilesAreAddedRenamedSwitchedAndDeletedByMouse)
{
    StartInMainMenu();
    const std::string first = Player().PlayerName;
    Play(R"(
        click PlayerAvatarPopup/Profile
        wait popup PlayerProfilePopup
        click Help/Ok
        click Edit
        wait popup ProfileEditPopup
        click Rename
        text <b>
        click Avatar_avatar_owl
        click Save
        wait closed ProfileEditPopup
        click Add
        wait popup ProfileEditPopup
        click Save)");
    WaitForMainMenu();
    // The added profile is the selected one now and starts without stars. One star in each of two
    // levels then tells it from the first profile, which has three and none.
    Play("expect totalStars == 0");
    Win(1, 1);
    Win(2, 1);

    // The typed text was added to the old name, so the button is found by both together. The tag
    // in it has to show as plain text.
    Play("click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nfits\nclick " + first + "<b>");
    WaitForMainMenu();
    EXPECT_EQ(Player().Avatar, "Avatar_avatar_owl");
    EXPECT_EQ(std::pair(StarsOf(1), StarsOf(2)), std::pair(3, 0));

    // Deletes the selected profile, which is the first one after the switch; the other must be
    // left with its stars, one and one.
    Play(R"(
        click PlayerAvatarPopup/Profile
        wait popup PlayerProfilePopup
        click Delete
        wait popup MessageDialogPopup
        click MessageDialogPopup/Right)");
    WaitForMainMenu();
    EXPECT_EQ(ProfileCount(), 1u);
    EXPECT_EQ(std::pair(StarsOf(1), StarsOf(2)), std::pair(1, 1));
    // A device with an empty folder can have these stars only from the shared store.
    LogIn("new");
    EXPECT_EQ(std::pair(StarsOf(1), StarsOf(2)), std::pair(1, 1));
}

TEST_F(LoginFlowTest, ProfilesAreManagedByController)
{
    StartInMainMenu();
    const std::string first = Player().OriginalName;
    VuzController::Instance()->ShowProfileSelectionPopup(true);
    Play("wait popup PlayerProfilePopup");
    // Past the tutorial, down to "New player", and there through the pictures to "Save".
    Pad({"South", "Down", "Down", "South", "Down", "Right", "South"});
    Pad({"Down", "Down"});
    Play("pad South");
    WaitForMainMenu();
    EXPECT_EQ(Player().Avatar, "Avatar_avatar_bluetit");
    Win(1, 1);

    // With two profiles a start asks who is playing, and takes no other answer.
    Start();
    Play("wait popup PlayerProfilePopup");
    Pad({"East", "Down"});
    Play("pad South");
    WaitForMainMenu();
    // The choice made at the start fell on the first profile, although the new one was played
    // last.
    EXPECT_EQ(Player().OriginalName, first);

    VuzController::Instance()->ShowProfileSelectionPopup(true);
    Play("wait popup PlayerProfilePopup");
    // The second "Right" moves to the dialog's right button, which confirms a deletion, and
    // "South" then presses it.
    Pad({"Right", "South", "Right"});
    Play("pad South");
    WaitForMainMenu();
    EXPECT_EQ(ProfileCount(), 1u);
    // The selected profile was the first one, so the one that remains must be another.
    EXPECT_NE(Player().OriginalName, first);
}

TEST_F(LoginFlowTest, OfflineProfileChangeOffersToReconnect)
{
    StartInMainMenu();
    VuzController::Instance()->SetGameInOfflineMode();
    Play("click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nclick Help/Ok\nclick Add");
    // The left button agrees to reconnect. The edit popup opens only after that, and by then the
    // game has to be online.
    AnswerDialog("PLAYER_PROFILE_WARNING_MODIFYING");
    Play("wait popup ProfileEditPopup\nexpect offline == false\nclick Save");
    WaitForMainMenu();
    EXPECT_EQ(ProfileCount(), 2u);
}

TEST_F(LoginFlowTest, FailedReconnectionEndsInAnOfflineLogin)
{
    StartInMainMenu();
    VuzController::Instance()->SetGameInOfflineMode();
    // The store is set to fail before the dialog is answered, so the reconnection itself meets the
    // failure.
    Play("store fail 4\nclick PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nclick Help/Ok\nclick Add");
    AnswerDialog("PLAYER_PROFILE_WARNING_MODIFYING");
    // The three stars of the first level must still be there without the store.
    Play("wait 6\nexpect scene == MainMenuScene\nexpect offline == true\nexpect totalStars == 3");
}

TEST_F(LoginFlowTest, FailedDeletionLeavesTheProfileWhole)
{
    StartInMainMenu();
    Play("store fail 4\nclick PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nclick Help/Ok\nclick Delete");
    // The right button confirms the deletion; the next dialog then has to report the error.
    AnswerDialog("PLAYER_PROFILE_WARNING_DELETE_PLAYER", Press::Right);
    AnswerDialog("PLAYER_PROFILE_DELETING_ERROR");
    Play("wait 1\nclick PlayerProfilePopup/Close\nwait closed PlayerProfilePopup");
    // The profile must still take new results: three stars from before and one from here make the
    // four expected after the restart.
    Win(2, 1);
    Start();
    WaitForMainMenu();
    Play("expect totalStars == 4");
}

TEST_F(LoginFlowTest, ReturningNetworkPushesAndLeadsBackToTheEpisode)
{
    StartInMainMenu();
    // An empty scene will do, since only the tag of the current scene is looked at.
    Resources::Define("Scenes/" + SceneChanger::GetSceneByTag(SceneTag::BirdIsland), "{}");
    BirdIslandController::Instance()->SetEpisodeByIndex(1);
    VuzController::Instance()->SetGameInOfflineMode();
    // Won while offline, so the result has to wait for the synchronisation below.
    Win(2, 2);
    SyncAfterConnectivity::Instance()->CheckInternetStateAndSync();
    m_game->WaitUntil("the episode", [] { return SceneChanger::GetCurrentSceneTag() == SceneTag::BirdIsland; });
    // Three stars from the first level and two from the second.
    EXPECT_EQ(BirdIslandController::Instance()->EpisodeData()->Stars, 5);
    LogIn("new");
    EXPECT_EQ(StarsOf(2), 2);
}

TEST_F(LoginFlowTest, ReturningNetworkBringsInAnotherDevicesProgress)
{
    StartInMainMenu();
    LogIn("b");
    Win(2, 2);
    const int coins = Amount();
    Start();
    // Goes offline before the login gets anywhere, so that it cannot fetch what device "b" has
    // won.
    VuzController::Instance()->SetGameInOfflineMode();
    WaitForMainMenu();
    // Without this the check at the end would prove nothing, as the stars could have come with the
    // login. The assertion ends the test if they did.
    ASSERT_EQ(StarsOf(2), 0);

    SyncAfterConnectivity::Instance()->CheckInternetStateAndSync();
    // The synchronisation leads through the loading scene again, which this waits for.
    WaitForMainMenu();
    EXPECT_EQ(std::pair(StarsOf(2), Amount()), std::pair(2, coins));
}

TEST_F(LoginFlowTest, LongAbsenceLogsInAgain)
{
    StartInMainMenu();
    VuzController::Instance()->SetGameInOfflineMode();
    Application::NotifyFocus(false);
    // The clock has to jump between losing and regaining the focus, so that the game finds on its
    // return that more than an hour has gone by.
    WallClock::UseVirtual(WallClock::UtcNow().AddMinutes(61));
    Application::NotifyFocus(true);
    WaitForMainMenu();
    Play("expect offline == false\nexpect totalStars == 3");
}

TEST_F(LoginFlowTest, FailedLoginSaysSoAndStartsOver)
{
    StartInMainMenu();
    // Kept so that the spoiled response can be replaced by the real one.
    const std::string episodes = Resources::LoadText("Responses/getEpisodes").value();
    Resources::Define("Responses/getEpisodes", R"({"episodes": 3})");
    SceneManager::LoadScene("LoadingScene");
    Play("wait popup MessageDialogPopup");
    // Put back before the dialog is answered, because the answer starts the login over and that
    // login must find a good response.
    Resources::Define("Responses/getEpisodes", episodes);
    AnswerDialog("LOGIN_FAILED_MESSAGE");
    WaitForMainMenu();
}

} // namespace tarnwick
