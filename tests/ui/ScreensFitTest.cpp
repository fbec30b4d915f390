/*
 * Checks that texts fit on screens filled with content, in each of the game's languages and at the
 * two ends of the range of window shapes. Screens() builds a table of drive scripts out of shared
 * opening pieces, and googletest turns each entry into one test. The test starts its own Driver,
 * runs the script to reach the screen, and then changes language and window size while asking the
 * driver whether the texts fit. An entry that names a fleeting popup takes a faster route with a
 * fresh Driver for each size. The pieces are plain strings joined end to end, so each join needs
 * exactly the line break that one of its sides supplies.
 */
#include "drive/Driver.h"
#include "support/Journeys.h"
#include "support/Languages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// A screen that a player reaches with content on it, and the script that reaches it.
struct Screen {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as googletest demands. It is also what failure messages
    // print.
    std::string name;
    // Commands for Driver::Run, one to a line, starting from a driver that has just been made. A
    // missing final line break is fine here, since the checks are sent in later Run calls and not
    // appended to this string.
    std::string script;
    /// A popup that goes by itself within two seconds: the screen is reached again for each shape and looked at in
    /// quick turns, and the popup must still be there at the end.
    std::string fleeting = {};
};

/// The screens that the popups opened empty leave out: lobbies with their pages filled, results with their scores.
std::vector<Screen> Screens()
{
    // Ends with a line break, so an entry can add its next command directly: LevelGrid uses it as
    // it stands, while MilestoneClaim and PauseMenu go on with a click.
    const std::string grid = "login\nprogress 1 12 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\n";
    // Ends only once FullscreenInputBlockerPopup has closed, because what gets appended acts on
    // the menu at once with a click, a key or a show command. Keep that wait last, and keep the
    // line break after it.
    const std::string menu
        = "login\nprogress 1 15 3\nscene MainMenuScene\nwait 2\nwait closed FullscreenInputBlockerPopup\n";
    // Through the main menu's button, which gives the bird toss its day.
    const std::string carnival = menu
        + "click Carnival\nwait scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
          "click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1\n";
    // Builds the way from the carnival lobby to one of its booths. The lambda holds carnival by
    // reference, which is sound because it is called only inside this function, while that string
    // lives.
    const auto booth = [&carnival](std::string_view button, std::string_view popup) {
        // The result has no line break at its end, unlike the other openings. Entries that go
        // further therefore start their addition with one: NotEnoughTickets adds "\nclick
        // CarnivalShopPopup/Regular/Item8". Without it, the click would run into the text of "wait
        // 2".
        return fmt::format("{}click DailyChallengeLobbyPopup/{}\nwait popup {}\nwait 2", carnival, button, popup);
    };
    // The same opening as the level grid's, but stopping in LobbyScene. The two shop entries build
    // on it.
    const std::string lobby = "login\nprogress 1 12 3\nscene LobbyScene\nwait scene LobbyScene\nwait 2\n";
    // Dismisses the tutorial popup and waits for it to close, so that the next command can click
    // in EggHuntMenuPopup. EggHuntWelcome and EggHuntLesson look at the tutorials themselves and
    // so take their way from a journey instead.
    const std::string eggHunt = menu
        + "click EggHunt\nwait scene EventAreaLobbyScene\nwait popup EggHuntEventTutorialPopup\n"
          "click EggHuntEventTutorialPopup/Ok\nwait closed EggHuntEventTutorialPopup\nwait 1\n";
    // Covers one level from the moment its scene is asked for until its result has been up for a
    // while. The click that opens the level is left to the caller, since the first level is opened
    // from the board and later ones from the Next button of the result before.
    const auto eggHuntWin = [](std::string_view play) {
        // The play's name fills the file path: "SlowFuse" gives "shots
        // tests/plays/EggHunt/SlowFuse.play". The text ends with a line break, so a click on the
        // result's buttons can follow directly.
        return fmt::format("wait scene GameScene\nwait ready\nshots tests/plays/EggHunt/{}.play\n"
                           "wait popup PostGameCompleteEventPopup\nwait 4\n",
            play);
    };
    // Shared by two entries. EggHuntResult stops here, on the first result; EggHuntReward goes on
    // with Next, SlowFuse, Next and HenHouse, which makes three wins before it returns to the
    // board and opens the reward.
    const std::string eggHuntFirstWin = eggHunt + "click EggHuntMenuPopup/Week1/Level1\n" + eggHuntWin("EggStairs");
    // A new player's first level, won from the start as the game starts; its quests come with the login's.
    const std::string firstWin
        = "boot\ntap\nwait popup LegalTermsPopup\nclick Accept\nwait scene GameScene\n"
          "wait popup HowToPlayTutorialPopup\nclick HowToPlayTutorialPopup/Ok\nwait closed HowToPlayTutorialPopup\n"
          "sling 33.35 0.708\nwait settled\nwait popup PostGameCompletePopup\nwait popup MessageDialogPopup\n"
          "click MessageDialogPopup/Left\nwait closed MessageDialogPopup\n";
    // The feather milestones of three episodes pay 20 tickets, which buy one of the cheapest avatars, at the end of
    // their list.
    std::string costume = "login\nprogress 2 19 3 destruction\nprogress 74 16 3 destruction\n"
                          "progress 1 41 3 destruction\nscene LobbyScene\nwait scene LobbyScene\nwait 2\n";
    // Each turn begins and ends in LobbyScene, which lets the next one find its episode's button.
    // The progress for these three episodes is set above, before the lobby opens, so their order
    // here need not match the order there.
    for (const char* episode : {"1", "2", "74"}) {
        // The button's path holds a space, so the script puts it in quotes: the last turn clicks
        // "Episode 74/Button". The claim popup must have closed before Back is clicked, and the
        // turn waits for the lobby again before it ends.
        costume
            += fmt::format("click \"Episode {}/Button\"\nwait scene BirdIslandScene\nwait 1\n"
                           "click FeatherRewards/Reward2\nwait popup BirdIslandRewardClaimPopup\nwait 1\n"
                           "click BirdIslandRewardClaimPopup/Claim\nwait closed BirdIslandRewardClaimPopup\nwait 3\n"
                           "click SmallRoundButtonsPopup/Back\nwait scene LobbyScene\nwait 1\n",
                episode);
    }
    // The pointer is moved before the scroll so that the wheel acts at that spot, and Item10 is
    // clicked after the list has had time to move. The string ends without a line break:
    // ConfirmPurchase uses it as it is, and PurchaseEffect puts "\n" before its click on Confirm.
    costume += "scene MainMenuScene\nwait 2\nwait closed FullscreenInputBlockerPopup\nclick Carnival\n"
               "wait scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\nwait 1\n"
               "click DailyChallengeLobbyPopup/Shop\nwait popup CarnivalShopPopup\nwait 1\n"
               "click CarnivalShopPopup/Tabs/Avatars\nwait 0.5\nmove 500 300\nscroll -5\nwait 1\n"
               "click CarnivalShopPopup/Avatars/Item10\nwait popup ConfirmPurchasePopup\nwait 1";
    // Danger Zone's boss from its level grid, its five stages won one after the other; the stored plays are aimed at
    // 16:9.
    std::string stagedBoss = "resize 1280 720\nlogin\n";
    // Each string holds two numbers that go into the command together: "25 12" becomes "progress
    // 25 12 3". The last one, "42 29", belongs with the click on Level30 of episode 42 further
    // down.
    for (const char* episode : {"25 12", "26 5", "27 8", "28 6", "29 7", "62 29", "38 3", "40 3", "41 3", "42 29"}) {
        // These lines come after the login and before the lobby scene is opened, the same order as
        // in the other scripts that set progress.
        stagedBoss += fmt::format("progress {} 3\n", episode);
    }
    // The episode's button is clicked twice with a pause between, and the level grid is waited for
    // only after the second click. MirrorWorldsShut treats its entry button the same way.
    stagedBoss += "scene MirrorWorldsLobbyScene\nwait scene MirrorWorldsLobbyScene\nwait 2\n"
                  "click \"Episode 42/Button\"\nwait 2\nclick \"Episode 42/Button\"\nwait scene BirdIslandScene\n"
                  "wait 3\nclick Level30\nwait scene GameScene\nwait ready\n";
    // A copy taken before the loop below adds the stages. MultiPhaseEagle needs the boss with no
    // stage played, and then plays just the first one itself; taken after the loop, the copy would
    // already hold all five.
    const std::string stagedBossStart = stagedBoss;
    // Counts from 1 because the number is part of the play file's name, level_FinalBossPart1 to
    // level_FinalBossPart5.
    for (int stage = 1; stage <= 5; ++stage) {
        // All stages run in the one level visit opened above; the script never leaves GameScene
        // between them.
        stagedBoss += fmt::format("shots tests/plays/DangerZone/level_FinalBossPart{}.play\n", stage);
        // After stages 1 to 4 the script waits until the next stage is ready for shots. After
        // stage 5 no further stage follows, so it uses a Hammer with a tap and waits for the level
        // to finish instead. StagedBossResult then adds the wait for the result popup.
        stagedBoss
            += stage < 5 ? "wait 10\nwait ready\n" : "wait 3\npowerup Hammer\nwait 1\ntap at 60 4\nwait finished\n";
    }
    // The date is set ahead of the login, as in the other scripts that set one, so that the
    // session starts on that day and not on the day of the test run.
    const std::string calendar
        = "date 2026-12-10T09:00:00Z\nlogin\nprogress 1 3 3\nscene HolidayCalendarLobbyScene\nwait 2\n";
    // Each entry must stand alone, since its test starts from a new Driver: the scripts written
    // out here open with a login, a boot, a level, a date or a resize. Most entries give two
    // values and leave fleeting empty; only PurchaseEffect and CoinBox name a popup there and so
    // take the quick route. An entry that starts with "resize 1280 720" needs that shape only for
    // its way in, because the test sets its own sizes once the screen is reached.
    return {
        {"LevelGrid", grid},
        {"MilestoneClaim", grid + "click StarRewards/Reward1\nwait popup BirdIslandRewardClaimPopup\nwait 1"},
        {"BonusPage", "login\nprogress 33 40 3 destruction\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2"},
        {"GoldenEggs", menu + "click GoldenEggs\nwait scene GoldenEggsLobbyScene\nwait 2"},
        {"Calendar", calendar},
        {"CalendarReward", calendar + "click Hatch3\nwait popup HolidayCalendarRewardPopup\nwait 1"},
        {"Shop", lobby + "click SmallRoundButtonsPopup/Shop\nwait popup NewShopPopup\nwait 1"},
        {"ShopPurchase",
            lobby
                + "click SmallRoundButtonsPopup/Shop\nwait popup NewShopPopup\nclick Mallet\n"
                  "wait popup NewShopConfirmationPopup\nwait 1"},
        {"LevelingUp",
            "login\nprogress 1 12 3\nxp 80\nscene DadaruRavudeLobbyScene\nwait popup LevelingUpPopup\nwait 5"},
        {"GoldenEggFound",
            "login\nprogress 1 3 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\nclick Level4\n"
            "wait scene GameScene\nwait ready\nsling 57.83 0.771\nwait settled\nsling 56.82 0.717\n"
            "wait popup GoldenEggAcquisitionPopup\nwait 0.8"},
        {"EagleResult",
            "login\nprogress 1 4 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\nclick Level5\n"
            "wait scene GameScene\nwait ready\nclick ZephrokButtonPopup/Eagle\nsling 0 0.8\n"
            "wait popup PostGameZephrokHighscorePopup\nwait 3"},
        {"Carnival", carnival},
        {"BirdToss", booth("BirdToss", "BirdTossLevelsPopup")},
        {"BirdTossResult",
            booth("BirdToss", "BirdTossLevelsPopup")
                + "\nclick BirdTossLevelsPopup/Level1\nwait scene GameScene\nwait ready\n"
                  "shots tests/plays/BirdToss/HoopLa.play\nwait popup PostGameCompleteDailyChallengePopup\nwait 4"},
        {"SpaceHogs", booth("SpaceHog", "SpaceHogPopup")},
        {"Trail", booth("VudiriRidoz", "VudiriRidozPopup")},
        {"CostumeShop", booth("Shop", "CarnivalShopPopup")},
        {"EggHunt", eggHunt},
        {"EggHuntReward",
            eggHuntFirstWin + "click PostGameCompleteEventPopup/Next\n" + eggHuntWin("SlowFuse")
                + "click PostGameCompleteEventPopup/Next\n" + eggHuntWin("HenHouse")
                + "click PostGameCompleteEventPopup/Menu\nwait scene EventAreaLobbyScene\nwait popup EggHuntMenuPopup\n"
                  "wait 2\nclick EggHuntMenuPopup/Week1/First/Three\nwait popup EggHuntRewardPopup\nwait 3"},
        {"WinterQuests",
            firstWin
                + "progress 1 12 3\nscene MainMenuScene\nwait popup WhatsNewPopup\nclick WhatsNewPopup/Check\n"
                  "wait closed WhatsNewPopup\nwait 1\nwait closed FullscreenInputBlockerPopup\nwait 1\n"
                  "click WinterEvent/Open\nwait scene EventAreaLobbyScene\nwait popup WinterEventIntroductionPopup\n"
                  "click WinterEventIntroductionPopup/Ok\nwait closed WinterEventIntroductionPopup\nwait 3"},
        {"PlayerProfile", menu + "click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nwait 1"},
        {"ProfileEdit",
            menu
                + "click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nclick Help/Ok\n"
                  "click Edit\nwait popup ProfileEditPopup\nwait 1"},
        {"WhatsNew", menu + "show WhatsNewPopup\nwait 1"},
        {"AreaStillShut",
            menu
                + "show WhatsNewPopup\nwait 1\nclick WhatsNewPopup/PlayNow\nwait popup AreaUnlockTutorialPopup\nwait "
                  "1"},
        {"Credits",
            menu
                + "click SmallRoundButtonsPopup/Settings\nwait popup SettingsPopup\n"
                  "click SettingsPopup/Credits\nwait popup CreditsPopup\nwait 1"},
        {"Competition",
            "login\nprogress 1 15 3\nprogress 2 10 3\nscene MainMenuScene\nwait 2\n"
            "wait closed FullscreenInputBlockerPopup\nclick Competition\nwait scene LeaderboardLobbyScene\n"
            "wait popup LeaderboardViewPopup\nwait 2"},
        {"EggHuntResult", eggHuntFirstWin},
        // Last week's chest for a player who placed on its board, closed and then opened on its items.
        {"CompetitionReward", CompetitionRewardScript()},
        {"CompetitionRewardOpened", CompetitionRewardScript() + "click LeaderboardsRewardPopup/Open\nwait 3"},
        {"SpaceHogResult",
            carnival
                + "click DailyChallengeLobbyPopup/SpaceHog\nwait popup SpaceHogPopup\nwait 2\n"
                  "click SpaceHogPopup/Level2\nwait scene GameScene\nwait ready\n"
                  "shots tests/plays/SpaceHog/CraterHop.play\n"
                  "wait popup PostGameCompleteSpaceHogPopup\nwait 4"},
        {"RandomLevelResult",
            "date 2026-12-29T10:00:00Z\nlogin\nprogress 1 36 3\nprogress 68 18 3\n"
            "scene DadaruRavudeLobbyScene\nwait 3\nclick Watchtower\nwait 2\nclick Pin3\n"
            "wait scene GameScene\nwait 3\ndraft 1\nsling 4 0.85\n"
            "wait popup PostGameCompleteRandomLevelPopup\nwait 3"},
        {"CutScene", "login\nscene CutScene\nwait 2"},
        {"Loading", "boot\nwait scene LoadingScene\nwait 0.5"},
        {"Opening", "login\nscene MainMenuScene\nwait 2\nclick MainMenuButtonsPopup/Play\nwait 6"},
        {"BossLevel", "level Levels/DangerZone/level_FinalBossPart1\nwait ready\nwait 2"},
        // Popups with what a player finds in them: prices, rewards, names.
        {"BirdDraft",
            "date 2026-12-29T10:00:00Z\nlogin\nprogress 1 36 3\nprogress 68 18 3\n"
            "scene DadaruRavudeLobbyScene\nwait 3\nclick Watchtower\nwait 2\nclick Pin3\n"
            "wait scene GameScene\nwait popup BirdDraftPopup\nwait 10"},
        {"NotEnoughTickets",
            booth("Shop", "CarnivalShopPopup")
                + "\nclick CarnivalShopPopup/Regular/Item8\nwait popup NotEnoughCurrencyPopup\nwait 1"},
        {"ConfirmPurchase", costume},
        {"PurchaseEffect", costume + "\nclick ConfirmPurchasePopup/Confirm\nwait 0.3", "CarnivalShopPurchaseEffect"},
        {"GoldenEggsWithAnEgg",
            "login\nprogress 1 3 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\nclick Level4\n"
            "wait scene GameScene\nwait ready\nsling 57.83 0.771\nwait settled\nsling 56.82 0.717\n"
            "wait popup GoldenEggAcquisitionPopup\nwait settled\nwait popup PostGameCompletePopup\n"
            "click PostGameCompletePopup/Menu\n"
            "wait scene BirdIslandScene\nscene MainMenuScene\nwait 2\nwait closed FullscreenInputBlockerPopup\n"
            "click GoldenEggs\nwait scene GoldenEggsLobbyScene\nwait 2\nexpect eggs == 1"},
        {"TrailResult",
            booth("VudiriRidoz", "VudiriRidozPopup")
                + "\nclick Host/Next\nwait 1\nclick Host/Next\nwait 1\nclick Host/Next\nwait 1\n"
                  "click VudiriRidozPopup/Level1\nwait scene GameScene\nwait ready\n"
                  "shots tests/plays/VudiriRidoz/HatTrick.play\nwait settled\nwait popup PostGameCompletePopup\nwait "
                  "4"},
        {"StagedBossResult", stagedBoss + "wait popup PostGameCompletePopup\nwait 4"},
        // The eagle sent to a level not yet won rests, and says so in the next level.
        {"EagleResting",
            "login\nprogress 1 6 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\nclick Level7\n"
            "wait scene GameScene\nwait ready\nclick ZephrokButtonPopup/Eagle\nsling 10 0.9\n"
            "wait popup PostGameZephrokHighscorePopup\nwait 3\nclick PostGameZephrokHighscorePopup/Menu\n"
            "wait scene BirdIslandScene\nwait 2\nclick Level8\nwait scene GameScene\nwait ready\nwait 1\n"
            "click ZephrokButtonPopup/Eagle\nwait popup ZephrokCooldownPopup\nwait 1"},
        // The winter never ends here, since its weeks count from today: its closing popup is opened over the four
        // quests that the winter's journey completes and leaves unclaimed.
        {"WinterEnd",
            JourneyUntil("WinterEvent.play", "The four quests are done") + "show WinterEventEndPopup\nwait 1"},
        // Lessons, notices and menus, each reached as a player reaches it, most along a journey.
        {"FirstLesson",
            "boot\ntap\nwait popup LegalTermsPopup\nclick Accept\nwait scene GameScene\n"
            "wait popup HowToPlayTutorialPopup\nwait 1"},
        {"FirstWinNotice", JourneyThrough("EveningByMouse.play", "wait popup MessageDialogPopup", "wait 1")},
        {"ControllerLesson",
            JourneyThrough("EveningByController.play", "wait popup ControllerTutorialPopup", "wait 1")},
        {"EagleIntroduction", JourneyThrough("EveningByMouse.play", "wait popup ZephrokIntroductionPopup", "wait 1")},
        {"Loss", JourneyThrough("EveningByMouse.play", "wait popup PostGameFailedPopup", "wait 1")},
        {"SpyglassLesson", JourneyThrough("EveningByMouse.play", "wait popup TutorialsPopup", "wait 1")},
        {"LanguageChoice",
            JourneyThrough(
                "EveningByMouse.play", "click SettingsPopup/Language", "wait popup LanguageSelectPopup\nwait 1")},
        {"AbilitiesLesson",
            JourneyThrough("EveningByMouse.play", "wait popup SpecialAbilitiesTutorialPopup", "wait 1")},
        {"PauseMenu",
            grid
                + "click Level5\nwait scene GameScene\nwait ready\nclick PauseButtonPopup/Pause\n"
                  "wait popup PauseMenu\nwait 1"},
        {"Terms", "boot\ntap\nwait popup LegalTermsPopup\nclick Terms\nwait popup ToS_Popup\nwait 1"},
        {"Settings", menu + "click SmallRoundButtonsPopup/Settings\nwait popup SettingsPopup\nwait 1"},
        {"SoundSettings",
            menu
                + "click SmallRoundButtonsPopup/Settings\nwait popup SettingsPopup\nclick SettingsPopup/Sound\n"
                  "wait popup SoundSettingsPopup\nwait 1"},
        {"ExitPrompt", menu + "key Escape\nwait popup ExitGamePromptPopup\nwait 1"},
        {"AchievementNotice", JourneyThrough("GoldenIslandMidnight.play", "wait popup MessageDialogPopup", "wait 1")},
        {"CarnivalWelcome",
            menu + "click Carnival\nwait scene DailyChallengeLobbyScene\nwait popup CarnivalIntroductionPopup\nwait 1"},
        {"MirrorWorldsLesson",
            JourneyThrough("WholeGame5Mirrors.play", "wait popup MirrorWorldsTutorialPopup", "wait 1")},
        {"MirrorWorldsUnlocked",
            JourneyThrough("WholeGame5Mirrors.play", "wait popup MirrorWorldsUnlockedPopup", "wait 6")},
        {"GoldenEggsLesson", JourneyThrough("GoldenEggs.play", "wait popup GoldenEggsTutorialPopup", "wait 1")},
        {"GoldenEggsPageOpened",
            JourneyThrough("GoldenEggs.play", "wait popup GoldenEggsPage3UnlockPopup", "wait 1.2")},
        {"EggHuntWelcome", JourneyThrough("EggHunt.play", "wait popup EggHuntEventTutorialPopup", "wait 1")},
        {"EggHuntLesson", JourneyThrough("EggHunt.play", "wait popup EggHuntHowToPlayTutorialPopup", "wait 1")},
        {"CostumeInfo", JourneyThrough("EggHunt.play", "wait popup ChallengeCostumeInfoPopup", "wait 1")},
        {"CompetitionLesson",
            JourneyThrough("WeeklyCompetition.play", "wait popup LeaderboardTutorialPopup", "wait 1")},
        {"CalendarEntry",
            "date 2026-12-10T09:00:00Z\nlogin\nprogress 1 3 3\nscene LobbyScene\nwait scene LobbyScene\nwait 2"},
        {"CalendarRewardIntroduction",
            JourneyThrough("CalendarHatch.play", "click Confirm", "wait popup RewardIntroductionPopup\nwait 1")},
        {"DailyLevelExit",
            JourneyThrough("GoldenIslandDaily.play", "wait popup RandomLevelWinScreenExitPopup", "wait 1")},
        {"DailyMapLesson",
            JourneyThrough("WholeGame13DailyLevels.play", "wait popup RandomLevelMapTutorialPopup", "wait 1")},
        {"DailyLevelLesson",
            JourneyThrough("WholeGame13DailyLevels.play", "wait popup RandomLevelHowToPlayTutorialPopup", "wait 1")},
        {"SpinWheelLesson",
            JourneyThrough("WholeGame13DailyLevels.play", "wait popup RandomLevelSpinWheelTutorialPopup", "wait 1")},
        {"RailsLesson", JourneyThrough("WholeGame1Meadows.play", "wait popup OnRailsTutorialPopup", "wait 1")},
        {"HammerAim", "resize 1280 720\n" + JourneyThrough("WholeGame3Space.play", "powerup Hammer", "wait 1")},
        {"PortalBossLesson",
            JourneyThrough("WholeGame4FarSpace.play", "wait popup PortalClamityBossTutorialPopup", "wait 1")},
        {"DangerZoneBossLesson",
            "resize 1280 720\n"
                + JourneyThrough("WholeGame5Mirrors.play", "wait popup DangerZoneBossTutorialPopup", "wait 1")},
        {"WinterWelcome", JourneyThrough("WinterEvent.play", "wait popup WinterEventIntroductionPopup", "wait 1")},
        {"WinterGift", JourneyThrough("WinterEvent.play", "wait popup WeeklyChallengeGiftAnimationPopup", "wait 2")},
        {"SecondPageOpened",
            JourneyThrough("VoziDereveThreeStars.play", "wait popup BeakImpactPage2UnlockPopup", "wait 1")},
        {"SecretLobby", JourneyThrough("MoonlightBoss.play", "wait scene SpecialLobbyScene", "wait 2")},
        {"SpaceLobby", JourneyThrough("VoziDereveSecondPage.play", "click Space/Button", "wait 4")},
        {"MirrorLobby", JourneyThrough("MirrorWorldsByStars.play", "wait scene MirrorWorldsLobbyScene", "wait 2")},
        {"EagleLobby", JourneyThrough("WholeGame2EagleAndSecret.play", "wait scene EagleIslandLobbyScene", "wait 1")},
        {"CoinBox", JourneyThrough("CurrencyBoxQueuedClaim.play", "tap at 42.2 1.3", "wait popup InGameCurrencyPopup"),
            "InGameCurrencyPopup"},
        // The golden eagle asks where to strike on the golden island's levels.
        {"GoldEagleHint",
            "login\nprogress 1 36 3\nprogress 68 3 3\nscene DadaruRavudeLobbyScene\nwait 3\n"
            "click \"Episode 68/Button\"\nwait scene BirdIslandScene\nwait 2\nclick Level4\nwait scene GameScene\n"
            "wait ready\nwait 1\nclick ZephrokButtonPopup/Eagle\nwait popup SkarraPopup\nwait 1"},
        // The eagle is not sent into a boss's later stages, and says so.
        {"MultiPhaseEagle",
            stagedBossStart
                + "shots tests/plays/DangerZone/level_FinalBossPart1.play\nwait 10\nwait ready\n"
                  "click ZephrokButtonPopup/Eagle\nwait popup MultiPhaseEaglePopup\nwait 1"},
        {"MirrorWorldsShut",
            JourneyThrough("VoziDereveSecondPage.play", "click Space/Button",
                "wait 4\nclick MirrorEntry/Button\nwait 2\nclick MirrorEntry/Button\n"
                "wait popup MirrorWorldsDialogPopup\nwait 1")},
        {"MirrorEffect",
            JourneyThrough("MirrorWorldsByStars.play", "wait scene MirrorWorldsLobbyScene",
                "wait 2\nclick MirrorWorldsLobbyMenuPopup/Effect\nwait popup MirrorWorldsEffectTogglePopup\nwait 1")},
    };
}

// Googletest finds this overload through the namespace of Screen, so it has to stay beside the
// struct. It keeps the parameter in test listings and failure output down to a name, where
// otherwise the members would be dumped.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// Holds no state on purpose of the parameter alone: drivers are made inside the test body, so no
// screen, language or window size passes from one entry to the next.
class ScreensFitTest : public testing::TestWithParam<Screen> {};

// One screen reached once, then looked at in every language from four thirds to ultra-wide.
TEST_P(ScreensFitTest, EveryTextFitsInEveryLanguageFromFourThirdsToUltraWide)
{
    // The reference stays good for the whole test, since googletest owns the parameter.
    const Screen& screen = GetParam();
    // A popup that leaves by itself can't wait for two sizes times all languages, so it is handled
    // apart from the screens that stay.
    if (!screen.fleeting.empty()) {
        // The two extremes only: 1024 by 768 is 4:3, about 1.33, and 1680 by 720 is about 2.33.
        // Shapes between them are not tried.
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
            // Made anew for each size, because the popup would be gone by the time the second size
            // had its turn. The size is given at the start, which spares a resize while the popup
            // is up.
            Driver driver({.size = size});
            // Not wrapped in an expectation: if the way to the screen fails with an exception, the
            // test ends there, and no fit is checked on a wrong screen.
            driver.Run(screen.script);
            // All languages have to pass while the popup is still up, so the time spent here grows
            // with the list. Ten languages cost 0.5 in waits, on top of what the script has waited
            // already, such as the 0.3 at the end of PurchaseEffect.
            for (const char* language : GameLanguages) {
                // The driver reports a failed command by throwing. The expectation records that
                // and lets the loop go on, so one run names each language that doesn't fit. The
                // wait is half as long as on the ordinary route, to stay within the popup's short
                // life.
                EXPECT_NO_THROW(driver.Run(fmt::format("language {}\nwait 0.05\nfits", language)))
                    << screen.name << " at " << size.x << "x" << size.y << " in " << language;
            }
            // Guards the checks above against passing for nothing: had the popup left halfway, the
            // later languages would have been measured on a screen without it. For CoinBox the
            // command reads "expect popups has InGameCurrencyPopup". If this fails, the turns took
            // too long.
            EXPECT_NO_THROW(driver.Run("expect popups has " + screen.fleeting)) << screen.name << " went too soon";
            // Read inside the loop, since this driver ends with the turn and the next size has its
            // own count.
            EXPECT_EQ(driver.Errors(), 0);
        }
        // Leaves before the ordinary route, which would reach the same screen again and look at it
        // too slowly.
        return;
    }
    // Starts in the first of the two shapes checked below, so for a script that doesn't resize,
    // the first turn changes only the language.
    Driver driver({.size = {1024, 768}});
    // Run once for all checks, which matters for long scripts such as the five stages of the boss.
    // It also means that the screen has to stay up through every turn; one that closes by itself
    // needs its popup named in fleeting.
    driver.Run(screen.script);
    // Kept as text, unlike the sizes above, because they go straight into the resize command.
    for (const char* size : {"1024 768", "1680 720"}) {
        // Languages change inside each size, so every pair is looked at: with ten languages that
        // would be twenty checks on the one screen.
        for (const char* language : GameLanguages) {
            // The order counts: size and language first, then a short wait for the screen to take
            // them up, and the check last. Resize is sent in each turn although it changes only
            // between sizes; on the first turn it also undoes a size that the script set for
            // itself, turning 1280 by 720 into 1024 by 768.
            EXPECT_NO_THROW(driver.Run(fmt::format("resize {}\nlanguage {}\nwait 0.1\nfits", size, language)))
                << screen.name << " at " << size << " in " << language;
        }
    }
    // Covers the way in as well as all the turns, since one driver did both. A screen whose texts
    // fit still fails if errors were counted on the way.
    EXPECT_EQ(driver.Errors(), 0);
}

// Screens() is called while googletest registers its tests, before any of them runs, so building
// the table can't rely on a Driver or a started game. The lambda turns an entry's name into the
// test's suffix, giving names that end in "/LevelGrid", by which a single screen can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Screen, ScreensFitTest, testing::ValuesIn(Screens()),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick
