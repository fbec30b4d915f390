#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file)
{
    std::vector<std::string> lines = Strings::Split(Files::Read(file), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
    return lines;
}

/// How the level ended, and where every block came to lie, to the last bit. The birds that never flew are left out:
/// their idle hops are only looks, and a replay seats its first bird at once.
std::string Outcome(Driver& driver)
{
    const Json report = driver.Report();
    std::string outcome;
    for (const char* key : {"endReason", "score", "stars", "goalsLeft", "birdsLeft"}) {
        outcome += fmt::format("{}={} ", key, report.At(key).Dump());
    }
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    outcome += fmt::format("steps={}\n", model->PhysicsTime().count());
    for (const Ref<BlockObject>& block : model->Blocks()) {
        const Ref<Rigidbody2D> body = block ? block->Body() : nullptr;
        if (body) {
            outcome += fmt::format("{} {:a} {:a},{:a} {:a} {:a},{:a} {:a}\n", block->GetGameObject()->Name(),
                block->Strength(), body->Position().x, body->Position().y, body->Rotation(), body->LinearVelocity().x,
                body->LinearVelocity().y, body->AngularVelocity());
        }
    }
    return outcome;
}

/// Plays the lines after the level's start. Each shot is taken at the time of the same shot in `shotTimes`, or, when
/// that is empty, as soon as the slingshot can be pulled, and its time is added.
void PlayShots(Driver& driver, std::span<const std::string> lines, std::vector<Ticks>& shotTimes, bool noteTimes)
{
    std::size_t shot = 0;
    for (const std::string& line : lines) {
        if (line.starts_with("sling ")) {
            if (noteTimes) {
                driver.Run("wait aimable");
                shotTimes.push_back(LevelPlay::Model()->GameTime());
            } else {
                ASSERT_LT(shot, shotTimes.size());
                const Ticks time = shotTimes[shot];
                driver.WaitUntil("the time of the shot", [time] { return LevelPlay::Model()->GameTime() >= time; });
                EXPECT_EQ(LevelPlay::Model()->GameTime(), time) << "shot " << shot;
            }
            ++shot;
        }
        driver.Run(line);
    }
}

using ReplayTest = testing::TestWithParam<std::string_view>;

// A replay puts the first bird in the slingshot at once, where a fresh start makes it wait. The same shots at the
// same times must still meet the same level: the stored plays are recorded from fresh starts. Both runs draw the
// level's own random numbers from its loading on, whatever was drawn before it (on the menus, the results, the
// cover), and the waiting birds' idle hops, which the first bird's wait makes differ, draw on the cosmetic source.
TEST_P(ReplayTest, TheSameShotsEndAsAfterAFreshStart)
{
    Driver driver;
    const std::vector<std::string> lines = LinesOf(LevelPlay::PlayFile(GetParam()));
    ASSERT_FALSE(lines.empty());
    const std::span<const std::string> shots = std::span(lines).subspan(1);
    std::vector<Ticks> shotTimes;

    driver.Run(lines.front());
    PlayShots(driver, shots, shotTimes, true);
    const std::string fresh = Outcome(driver);

    const Ref<GameModelTarnwick> first = LevelPlay::Model();
    driver.Run("wait popup PostGameCompletePopup\nclick PostGameCompletePopup/Replay");
    driver.WaitUntil("the replay to start", [&first] {
        const Ref<GameModelTarnwick> model = LevelPlay::Model();
        return !first && model && model->State() == GameState::Running;
    });
    PlayShots(driver, shots, shotTimes, false);
    EXPECT_EQ(Outcome(driver), fresh);
}

INSTANTIATE_TEST_SUITE_P(Level, ReplayTest,
    testing::Values("Levels/BrambleMeadow/Level5", "Levels/BrambleMeadow/Level7", "Levels/AcornMoons/LevelAcorn_10",
        "Levels/RustyDunes/LevelDunes_03", "Levels/WindmillHills/Level248", "Levels/WindmillHills/Level255",
        "Levels/WindmillHills/Level256", "Levels/WindmillHills/Level258", "Levels/Abilities/Haunting",
        "Levels/MirroredAcornMoons/LevelMirrorAcorn_01"),
    [](const testing::TestParamInfo<std::string_view>& level) {
        return std::string(std::filesystem::path(level.param).filename());
    });

/// The stored play's shots, up to where it waits for the result.
std::string ShotsOf(std::string_view level)
{
    return fmt::format("shots {}\nwait settled", LevelPlay::PlayFile(level).string());
}

/// How the level's stored shots end when it is started alone and nothing is drawn: its outcome and its state hash.
std::pair<std::string, std::string> PlainEnd(std::string_view level)
{
    Driver driver;
    driver.Run(fmt::format("level {}\n{}", level, ShotsOf(level)));
    return {Outcome(driver), driver.Report().At("hash").Dump()};
}

// A level's first start begins as in a fresh run, whatever the level before it left: its pooled and warmed-up effects
// would draw other cosmetic numbers, the waiting birds would hop otherwise, and the solver's bounds, which remember
// the hops, would order the blocks' contacts otherwise. Here the stored play lost the level so, in one step at 6.9 s.
TEST(LevelAfterAnotherTest, EndsAsAfterAFreshStartToTheLastBit)
{
    constexpr std::string_view Before = "Levels/SpaceHog/AstroTrough";
    constexpr std::string_view Level = "Levels/SpaceHog/GravityWell";
    const auto [fresh, freshHash] = PlainEnd(Level);
    Driver driver;
    driver.Run(fmt::format("level {0}\n{1}\nlevel {2}\n{3}", Before, ShotsOf(Before), Level, ShotsOf(Level)));
    EXPECT_EQ(Outcome(driver), fresh);
    EXPECT_EQ(driver.Report().At("hash").Dump(), freshHash);
    EXPECT_THAT(fresh, testing::HasSubstr("stars=3"));
}

// Drawing every frame and mixing the sound, as a player's window does, changes nothing that the play decides: the
// pictures and the mix only read the model.
TEST(DrawingAndSoundTest, AStoredPlayEndsTheSameWithAndWithoutThem)
{
    for (const std::string_view level : {"Levels/BrambleMeadow/Level22", "Levels/WindmillHills/Level256"}) {
        const auto [bare, bareHash] = PlainEnd(level);
        Driver driver;
        SoundSystem::Get().StartRecording();
        int pictures = 0;
        driver.onDraw = [&pictures] {
            Graphics::DrawOffscreen();
            ++pictures;
            SoundSystem::Get().TakeRecording();
            SoundSystem::Get().TakeHeardVoices();
        };
        driver.Run(fmt::format("level {}\n{}", level, ShotsOf(level)));
        EXPECT_GT(pictures, 100) << level;
        EXPECT_EQ(Outcome(driver), bare) << level;
        EXPECT_EQ(driver.Report().At("hash").Dump(), bareHash) << level;
    }
}

} // namespace
} // namespace tarnwick
