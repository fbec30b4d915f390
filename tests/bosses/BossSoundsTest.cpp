#include "audio/AudioWrapper.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <map>

namespace tarnwick {
namespace {

/// A boss level, the tune of its fight, whether the fight silences the level's ambience (the first asteroid ship leaves
/// it on), and whether its win sounds the space level's clear.
struct BossFight {
    const char* level;
    std::string_view tune;
    bool silencesAmbience;
    bool spaceClear;
};

const BossFight Fights[] = {
    {"Levels/AcornMoons/LevelBossTheme1", "Music/Core/SpaceBossFight", true, false},
    {"Levels/FrostRings/LevelBossTheme2", "Music/Core/ColdCutsBossFight", false, false},
    {"Levels/FrostRings/LevelBossEggspansionTheory", "Music/Core/EggspansionTheoryBossFight", true, true},
    {"Levels/PuddingNebula/Theme10_level_13", "Music/Core/BrassHogsBossFight", true, false},
    {"Levels/OrchardOrbit/LevelBossTheme4", "Music/Core/UtopiaBossFight", true, false},
    {"Levels/RustyDunes/T5_Boss", "Music/Core/RedPlanetBossFight", true, false},
    {"Levels/OrchardOrbit/T6_Boss", "Music/Core/PigDipperBossFight", true, false},
    {"Levels/PuddingNebula/T7_Boss", "Music/Core/CosmicCrystalsBossFight", true, false},
    {"Levels/RustyDunes/Vareradudez_level_30", "Music/Core/VareradudezBossFight", true, true},
    {"Levels/VoziDereve/level_Miner20", "Music/Core/BeakImpactBossFight", true, true},
    {"Levels/VoziDereve/level_Miner40", "Music/Core/BeakImpactBossFight", true, true},
    {"Levels/WindmillHills/Level_MSM2_30", "Music/Core/MidsummerMayham2BossFight", true, false},
    {"Levels/WindmillHills/MSM3_level_45", "Music/Core/MidsummerMayham3BossFight", true, false},
};

std::string NameOf(const testing::TestParamInfo<BossFight>& fight)
{
    return std::filesystem::path(fight.param.level).filename();
}

/// The events of the sound bank that are sounding now and that the filter picks.
std::vector<std::string> Sounding(const std::function<bool(std::string_view)>& picks)
{
    std::vector<std::string> names;
    for (const auto& [name, event] : SoundSystem::Get().Bank().Events()) {
        if (picks(name) && SoundSystem::Get().IsActive(name)) {
            names.push_back(name);
        }
    }
    return names;
}

bool IsAmbience(std::string_view name)
{
    return name.starts_with("SFX/Ambiences/");
}

/// A boss's own loops, voices and tune.
bool IsBossSound(std::string_view name)
{
    return (name.starts_with("SFX/") && name.find("Boss") != std::string_view::npos)
        || name == "SFX/Gameplay/WindTurbine/Rotate" || name.ends_with("BossFight");
}

using BossSoundsTest = testing::TestWithParam<BossFight>;

// Over the stored play: the fight's tune from the start with the ambience silenced, the boss stinger once at the
// defeat, and nothing of the boss still sounding once another level has begun.
TEST_P(BossSoundsTest, TheFightTuneStartsWithTheLevelTheStingerPlaysOnceAndNothingOfTheBossOutlastsTheLevel)
{
    const BossFight& fight = GetParam();
    const std::vector<std::string> play = Strings::Split(Files::Read(LevelPlay::PlayFile(fight.level)), '\n');
    ASSERT_TRUE(play.front().starts_with("level "));
    Driver driver;
    driver.Run(play.front());
    std::map<std::string, int, std::less<>> starts;
    SoundSystem::Get().Posted.Add(AudioWrapper::Instance(),
        [&](const std::string& name, SoundCommand command) { starts[name] += command == SoundCommand::Play ? 1 : 0; });
    bool shot = false;
    for (auto line = play.begin() + 1; line != play.end(); ++line) {
        driver.Run(*line);
        if (!shot && line->starts_with("sling")) {
            shot = true;
            EXPECT_TRUE(SoundSystem::Get().IsActive(fight.tune));
            EXPECT_EQ(Sounding(IsAmbience).empty(), fight.silencesAmbience);
            EXPECT_EQ(starts["Music/Stingers/LevelEndBoss"], 0);
        }
    }
    EXPECT_TRUE(shot);
    driver.Run("wait popup PostGameCompletePopup");
    EXPECT_EQ(starts["Music/Stingers/LevelEndBoss"], 1);
    EXPECT_EQ(starts["UI/Level/SpaceLevelClear"], fight.spaceClear ? 1 : 0);

    driver.Run("level Levels/AcornMoons/LevelAcorn_01\nwait ready\nwait 1");
    EXPECT_EQ(Sounding(IsBossSound), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Level, BossSoundsTest, testing::ValuesIn(Fights), NameOf);

} // namespace
} // namespace tarnwick
