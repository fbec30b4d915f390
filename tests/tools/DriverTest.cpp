#include "drive/Driver.h"
#include "abilities/explosives/SlowBomb.h"
#include "drive/LevelPlay.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/random/RandomLevelController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "model/play/LevelTest.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

TEST(DriverTest, TellsABadScriptFromAFailedOne)
{
    Driver driver;
    for (const char* script : {"fly", "wait", "wait soon", "key Nothing", "expect nonsense == 1", "expect errors ~ 0",
             "shots no/such.play"}) {
        EXPECT_THROW(driver.Run(script), ScriptError) << script;
    }
    for (const char* script : {"expect errors > 0", "expect errors lacks 0", "wait scene Nowhere", "click Nothing"}) {
        EXPECT_THROW(driver.Run(script), ScriptFailure) << script;
    }
    EXPECT_NO_THROW(driver.Run("expect errors has 0\nexpect errors lacks 7"));
}

// A pull too short to launch leaves the bird in the pouch; the script must not go on as if it had been fired.
TEST(DriverTest, RefusesAPullTooShortToLaunch)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait ready");
    EXPECT_THROW(driver.Run("sling 20 0.15"), ScriptError);
    EXPECT_NO_THROW(driver.Run("wait ready\nsling 20 1\nwait 1\nexpect birdsLeft < 3"));
}

// The slingshot raises a pull steeper than its lower limit: a shot that goes elsewhere than the script says is told,
// and one raised too short to launch says why.
TEST(DriverTest, TellsAPullThatTheSlingshotHoldsOtherwiseThanAsked)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait ready");
    {
        Log::Capture log;
        driver.Run("sling 70 1");
        EXPECT_TRUE(log.Messages(Log::Level::Warning).empty());
    }
    {
        Log::Capture log;
        driver.Run("wait ready\nsling 82 1");
        EXPECT_TRUE(log.Contains(Log::Level::Warning,
            "sling 82 1: the slingshot's lower limit raises the pull, so the "
            "bird is sent at 78.3"));
    }
    try {
        driver.Run("wait ready\nsling 90 1");
        ADD_FAILURE() << "a pull raised too short was fired";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("lower limit raises the pull"));
    }
}

// A tap on the level once no bird can act sends the view to the castle and leaves it there; a pull then gives up
// and says that the slingshot is out of sight.
TEST(DriverTest, SaysWhyTheSlingshotCannotBePulled)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait aimable\ntap 900 400\nwait 3");
    try {
        driver.Run("sling 20 1");
        ADD_FAILURE() << "the slingshot was pulled out of sight";
    } catch (const ScriptFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("the slingshot is out of sight"));
    }
}

// A claim's pay-out is checked as the growth of a key since `mark` noted it: a number, or one count of a list.
TEST(DriverTest, ComparesAKeyWithItsMark)
{
    Driver driver;
    EXPECT_THROW(driver.Run("expect errors gained 0"), ScriptError);
    driver.Run("login\nmark xp\nmark powerups\nxp 40\nexpect xp gained 40\nexpect powerups gained BoomBox=0");
    EXPECT_THROW(driver.Run("expect xp gained 1"), ScriptFailure);
    EXPECT_THROW(driver.Run("expect powerups gained BoomBox=1"), ScriptFailure);
    EXPECT_THROW(driver.Run("expect powerups gained 1"), ScriptError);
}

// A boss's health is there from the start of every stage with a bar, as full as the bar stands, and stays null where
// the HUD counts goals.
TEST(DriverTest, ReportsTheHealthOnAStagesBarBeforeTheBossIsHit)
{
    struct Case {
        std::string_view level;
        std::string_view health;
    };
    const Case cases[] = {{"Levels/WindmillHills/FlyingRiroreva_boss", "1.0"},
        {"Levels/LanternHollow/Caves_level_45", "1.0"}, {"Levels/VoziDereve/level_Miner40", "0.5"},
        {"Levels/PuddingNebula/Theme10_level_13", "null"}, {"Levels/BrambleMeadow/Level1", "null"}};
    for (const Case& c : cases) {
        Driver driver;
        driver.Run(fmt::format("level {}\nwait ready", c.level));
        EXPECT_EQ(driver.Report().At("bossHealth").Dump(), c.health) << c.level;
    }
}

// The throw-away profile is the game's like any other: a restart finds it with its progress, and its timed
// features have read their logs, as after a real start.
TEST(DriverTest, AGameStartedAgainAfterTheLoginPlaysTheSameProfile)
{
    Driver driver;
    driver.Run("login\nprogress 1 15 3");
    const Json player = driver.Report().At("player");
    EXPECT_TRUE(FortuneWheelController::Instance()->IsSynchronized());
    driver.Run("restart\nwait scene MainMenuScene\nexpect totalStars == 45");
    EXPECT_EQ(driver.Report().At("player"), player);
    EXPECT_TRUE(FortuneWheelController::Instance()->IsSynchronized());
    EXPECT_EQ(driver.Errors(), 0);
}

// Names between may be left out of a path; where several objects fit, the one that it names most closely is pressed:
// the wheel's booth has a Spin button, and a Spin inside its wheel.
TEST(DriverTest, PressesTheObjectThatAPathNamesMostClosely)
{
    Driver driver;
    driver.Run("login\nprogress 1 15 3\nscene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
               "click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1\n"
               "click CarnivalWheelPopup/Spin\nwait 5");
    EXPECT_EQ(FortuneWheelController::Instance()->RewardLog()->size(), 1u);
}

// A popup slides in after it opens; a press on its button while it is still moving would miss.
TEST(DriverTest, PressesAControlOnceItHasComeToRest)
{
    Driver driver;
    driver.Run(
        "show ZephrokIntroductionPopup\nclick ZephrokIntroductionPopup/Ok\nwait closed ZephrokIntroductionPopup");
}

// A notice is answered with the device in hand, so that answering a lesson that opens at the controller's first touch
// does not put the controller down for the mouse before its button is pressed.
TEST(DriverTest, AnswersANoticeWithTheControllersButtonWhileTheControllerIsInUse)
{
    Driver driver;
    const auto answer = [&driver](const char* hand) {
        driver.Run(fmt::format("{}\nshow ZephrokIntroductionPopup", hand));
        testing::internal::CaptureStdout();
        driver.Run("answer 0");
        const std::string lines = testing::internal::GetCapturedStdout();
        EXPECT_EQ(driver.Report().At("popups").Dump().find("ZephrokIntroductionPopup"), std::string::npos) << hand;
        return lines;
    };
    EXPECT_THAT(answer("move 100 100"), testing::HasSubstr("click ZephrokIntroductionPopup/Ok\n"));
    EXPECT_THAT(answer("stick 0.2 0\nstick 0 0"), testing::HasSubstr("pad South\n"));
    EXPECT_THAT(answer("mouse Left"), testing::HasSubstr("click ZephrokIntroductionPopup/Ok\n"));
}

TEST(DriverTest, NeitherDrawingNorSoundChangesThePlay)
{
    const ScratchFolder pictures;
    const auto play = [](const std::string& beforehand, const std::string& meanwhile) {
        Driver driver;
        driver.Run(fmt::format("level Levels/BrambleMeadow/Level1\n{}\nwait ready\nsling 20 1\nwait 1.5\n{}\nwait 2",
            beforehand, meanwhile));
        return driver.Report().Dump();
    };
    EXPECT_EQ(play("", ""), play("listen", "shot " + (pictures.Path() / "flight.png").string()));
}

// A run that leaves nothing behind ends at once, without taking the game apart: what it printed must still come out,
// its throw-away folder must go and its status must stand.
TEST(DriverTest, EndsAtOnceWithItsOutputItsStatusAndNoDataFolder)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        Driver driver;
        driver.Run("level Levels/BrambleMeadow/Level1");
        fmt::print("{} {}\n", driver.LeavesNothingBehind(), DataFolder::Path().string());
        driver.EndProcess(3);
    }
    close(ends[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t length = 0; (length = read(ends[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(length));
    }
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    ASSERT_THAT(printed, testing::StartsWith("true /"));
    const std::filesystem::path folder = Strings::Trim(printed.substr(printed.find(' ') + 1));
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

// A play whose level is won before its last shots, as a boss that random moves bring down early is, stops there:
// the shots after the win have no bird to wait for.
TEST(DriverTest, AStoredPlayStopsAtTheWinBeforeItsLastShots)
{
    const ScratchFolder folder;
    const std::filesystem::path play = folder.Path() / "Early.play";
    Files::Replace(play,
        "level Levels/BrambleMeadow/Level1\nsling 33.35 0.708\nwait settled\nwait ready\nsling 30 1\nwait settled\n"
        "wait finished\n");
    Driver driver;
    EXPECT_THROW(driver.RunFile(play), ScriptFailure);
    driver.Run(fmt::format("level Levels/BrambleMeadow/Level1\nshots {}", play.string()));
    EXPECT_NO_THROW(driver.Run("wait finished\nexpect endReason == GoalsCompleted\nexpect birdsLeft == 2"));
}

// A missile's kill zone takes what it reaches for a second after its blast though nothing moves: a level is not still
// until it has spent itself, or a shot judged then would miss the pigs it is about to take.
TEST(DriverTest, ALevelIsNotStillWhileAKillZoneGrows)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait ready\nwait settled");
    ASSERT_TRUE(LevelPlay::IsSettled());
    const Ref<GameObject> zone
        = BlockFactory::Instance()->CreateDynamicObject(SlowBomb::KillZoneId, Vec2{0.0f, -60.0f});
    ASSERT_TRUE(zone);
    LevelPlay::Model()->LevelManager().AddBlock(zone->GetComponent<BlockObject>());
    EXPECT_FALSE(LevelPlay::IsSettled());
    const double before = driver.Report().At("seconds").AsDouble();
    driver.Run("wait settled");
    EXPECT_GE(driver.Report().At("seconds").AsDouble() - before, 0.9);
}

// A golden-island pin started by its seed text takes the place among its day's levels that its button gives it, on
// that day or any other: a pin of another day is not played as the day's first.
TEST(DriverTest, PlaysAPinAtItsPlaceAmongItsDaysLevelsOnAnyDay)
{
    Driver driver;
    driver.Run("login\ndate 2026-12-14T12:00:00Z");
    const Ref<RandomLevelController> daily = RandomLevelController::Instance();
    ASSERT_TRUE(daily->Refresh());
    const std::vector<RandomEventLevel> day = daily->GetDadaruRavudeLevels().Levels;
    ASSERT_GE(day.size(), 3U);
    const auto placeOf = [&driver](const RandomEventLevel& pin) {
        driver.Run(fmt::format("level Levels/VeduRir/{} {}", pin.LevelName, pin.Seed));
        return LevelPlay::Model()->Options()->LevelIndex;
    };
    for (const char* today : {"2026-12-14T12:00:00Z", "2026-05-04T12:00:00Z", "2027-01-02T23:00:00Z"}) {
        driver.Run(fmt::format("date {}", today));
        for (const std::size_t index : {std::size_t{1}, day.size() - 1}) {
            EXPECT_EQ(placeOf(day[index]), static_cast<int>(index)) << day[index].Seed << " on " << today;
        }
    }
    // A level that the day does not draw takes the place of the day's pin of its number.
    const std::string other = day[1].LevelName == "Sunbell" ? "Goldwing" : "Sunbell";
    EXPECT_EQ(placeOf({other, day[2].Seed.substr(0, day[2].Seed.find('_') + 1) + other}), 2);
}

using WinTest = LevelTest;

// A lost level's offer of another bird counts down by itself; a try whose offer has come and gone before it is
// judged is started again all the same, as often as `win` allows, rather than waiting for that offer.
TEST_F(WinTest, StartsALostLevelAgainAfterItsOfferHasGone)
{
    const ScratchFolder folder;
    const std::filesystem::path play = folder.Path() / "Lost.play";
    Files::Replace(play,
        fmt::format("level Test/Level\n{0}wait settled\n{0}wait settled\n{0}wait popup OutOfVudidOfferPopup\n"
                    "wait closed OutOfVudidOfferPopup\nwait finished\n",
            Miss));
    Start();
    try {
        Play("win " + play.string());
        ADD_FAILURE() << "a play that misses won";
    } catch (const ScriptFailure& failure) {
        // Every try ran to its end: none stopped on a wait that could not end.
        EXPECT_THAT(failure.what(), testing::EndsWith("tries leave pigs standing"));
    }
}

} // namespace
} // namespace tarnwick
