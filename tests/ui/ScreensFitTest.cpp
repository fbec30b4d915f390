#include "drive/Driver.h"
#include "support/Languages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// A screen that a player reaches with content on it, and the script that reaches it.
struct Screen {
    std::string name;
    std::string script;
};

/// The screens that the popups opened empty leave out: lobbies with their pages filled, results with their scores.
std::vector<Screen> Screens()
{
    const std::string grid = "login\nprogress 1 12 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\n";
    const std::string menu
        = "login\nprogress 1 15 3\nscene MainMenuScene\nwait 2\nwait closed FullscreenInputBlockerPopup\n";
    const std::string carnival
        = "login\nprogress 1 15 3\nscene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
          "click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1\n";
    const auto booth = [&carnival](std::string_view button, std::string_view popup) {
        return fmt::format("{}click DailyChallengeLobbyPopup/{}\nwait popup {}\nwait 2", carnival, button, popup);
    };
    return {
        {"LevelGrid", grid},
        {"MilestoneClaim", grid + "click StarRewards/Reward1\nwait popup BirdIslandRewardClaimPopup\nwait 1"},
        {"BonusPage", "login\nprogress 33 40 3 destruction\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2"},
        {"GoldenEggs", menu + "click GoldenEggs\nwait scene GoldenEggsLobbyScene\nwait 2"},
        {"Calendar", "date 2026-12-10T09:00:00Z\nlogin\nprogress 1 3 3\nscene HolidayCalendarLobbyScene\nwait 2"},
        {"Carnival", carnival},
        {"BirdToss", booth("BirdToss", "BirdTossLevelsPopup")},
        {"SpaceHogs", booth("SpaceHog", "SpaceHogPopup")},
        {"Trail", booth("VudiriRidoz", "VudiriRidozPopup")},
        {"CostumeShop", booth("Shop", "CarnivalShopPopup")},
        {"EggHunt",
            menu
                + "click EggHunt\nwait scene EventAreaLobbyScene\nwait popup EggHuntEventTutorialPopup\n"
                  "click EggHuntEventTutorialPopup/Ok\nwait closed EggHuntEventTutorialPopup\nwait 1"},
        {"WinterQuests", menu + "click WinterEvent/Open\nwait scene EventAreaLobbyScene\nwait 3"},
        {"PlayerProfile", menu + "click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nwait 1"},
        {"ProfileEdit",
            menu
                + "click PlayerAvatarPopup/Profile\nwait popup PlayerProfilePopup\nclick Help/Ok\n"
                  "click Edit\nwait popup ProfileEditPopup\nwait 1"},
        {"WhatsNew", menu + "show WhatsNewPopup\nwait 1"},
        {"Credits",
            menu
                + "click SmallRoundButtonsPopup/Settings\nwait popup SettingsPopup\n"
                  "click SettingsPopup/Credits\nwait popup CreditsPopup\nwait 1"},
        {"Competition",
            "login\nprogress 1 15 3\nprogress 2 10 3\nscene MainMenuScene\nwait 2\n"
            "wait closed FullscreenInputBlockerPopup\nclick Competition\nwait scene LeaderboardLobbyScene\n"
            "wait popup LeaderboardViewPopup\nwait 2"},
        {"EggHuntResult",
            menu
                + "click EggHunt\nwait scene EventAreaLobbyScene\nwait popup EggHuntEventTutorialPopup\n"
                  "click EggHuntEventTutorialPopup/Ok\nwait closed EggHuntEventTutorialPopup\nwait 1\n"
                  "click EggHuntMenuPopup/Week1/Level1\nwait scene GameScene\nwait ready\n"
                  "shots tests/plays/EggHunt/EggStairs.play\nwait popup PostGameCompleteEventPopup\nwait 4"},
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
    };
}

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

class ScreensFitTest : public testing::TestWithParam<Screen> {};

// One screen reached once, then looked at in every language from four thirds to ultra-wide.
TEST_P(ScreensFitTest, EveryTextFitsInEveryLanguageFromFourThirdsToUltraWide)
{
    Driver driver({.size = {1024, 768}});
    driver.Run(GetParam().script);
    for (const char* size : {"1024 768", "1680 720"}) {
        for (const char* language : GameLanguages) {
            EXPECT_NO_THROW(driver.Run(fmt::format("resize {}\nlanguage {}\nwait 0.1\nfits", size, language)))
                << GetParam().name << " at " << size << " in " << language;
        }
    }
    EXPECT_EQ(driver.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screen, ScreensFitTest, testing::ValuesIn(Screens()),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick
