/*
 * Pauses the game in the middle of each shooter's ability and then goes on, restarts or quits,
 * checking that time runs normally again and, within a level, that another shot works. GoogleTest
 * runs the one test for each entry of Shooters, and the test goes through the three moments of the
 * press, with a fresh Start before every pause.
 */
#include "abilities/AbilityTest.h"
#include "platform/time/Time.h"

namespace tarnwick {
namespace {

struct Shooter {
    const char* bird;
    bool inEggHunt = false;
};

constexpr std::array<Shooter, 32> Shooters{
    {{"VarnBird"}, {"SmallBlueBird"}, {"YellowBird"}, {"BlackBird"}, {"RedBigBird"}, {"BasicBird2"}, {"BoomerangBird"},
        {"GlobeBird"}, {"SpaceGlobeBird"}, {"PinkBird"}, {"PlovarBigBird"}, {"QuennaBird"}, {"TazzleBird"},
        {"FennickBird"}, {"IceBird"}, {"VedorozBird"}, {"SpaceVedorozBird"}, {"WemboThePig"}, {"GorlothThePig"},
        {"Bristo"}, {"LyveshThePig"}, {"BoomThePig"}, {"BelchyThePig"}, {"JetpackThePig"}, {"ZephrokSardine"},
        {"ZurirIdidiSardine"}, {"BirdAntennaEgg"}, {"EggHuntBoomThePig", true}, {"EggHuntBelchyThePig", true},
        {"EggHuntJetpackThePig", true}, {"EggHuntLyveshThePig", true}, {"Bristo", true}}};

/// From the press that fires the ability: at once, while it is still held, and after the release.
constexpr std::array Moments{"", "wait 0.4", "wait 0.1\nmouse left up\nwait 0.7"};

class InterruptionTest : public AbilityTest, public testing::WithParamInterface<Shooter> {
protected:
    /// Leaves the button as the moment has it.
    void PauseDuringAbility(std::string_view moment)
    {
        SCOPED_TRACE(moment);
        Start(GetParam().bird,
            {{"LightBeamPurple", {20.0f, 10.0f}}, {"WoodSquare4", {32.0f, 2.0f}}, {"StoneSquare4", {38.0f, 2.0f}}},
            GetParam().inEggHunt ? EggHunt : "");
        // The first two moments end with the button still held, so the callers release it
        // themselves, after resuming or before clicking in the menu.
        Play(fmt::format("sling 10 1\nwait 0.6\nmove 640 360\nmouse left down\n{}\nkey escape", moment));
        const Vec2 position = m_bird->GetPosition();
        Play("wait 1");
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_EQ(m_bird->GetPosition(), position);
    }

    /// A shot needs the camera back at the slingshot and the input free.
    void ExpectNormalPlay(int birdsLeftAfterShot)
    {
        Play("wait aimable");
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        Play(fmt::format("sling 60 1\nwait 0.2\nexpect birdsLeft == {}\nexpect errors == 0", birdsLeftAfterShot));
    }
};

TEST_P(InterruptionTest, PausingRestartingAndQuittingLeaveNothingBehind)
{
    for (const std::string_view moment : Moments) {
        PauseDuringAbility(moment);
        Play("key escape\nwait 0.5\nmouse left up");
        Play("wait settled");
        // The level gives two birds: after going on, the next shot is the last one, while after a
        // replay it is the first and leaves one.
        ExpectNormalPlay(0);

        PauseDuringAbility(moment);
        Play("mouse left up\nclick PauseMenu/Replay\nwait 3");
        ExpectNormalPlay(1);

        PauseDuringAbility(moment);
        Play("mouse left up\nclick PauseMenu/Menu\nwait 4\nexpect scene != GameScene\nexpect errors == 0");
        EXPECT_EQ(Time::TimeScale(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ability, InterruptionTest, testing::ValuesIn(Shooters), [](const auto& shooter) {
    const std::string bird = shooter.param.bird;
    // Test names must be unique, and Bristo is listed twice; the egg hunt entry becomes
    // EggHuntBristo, while names that already start with EggHunt stay as they are.
    return shooter.param.inEggHunt && !bird.starts_with("EggHunt") ? "EggHunt" + bird : bird;
});

} // namespace
} // namespace tarnwick
