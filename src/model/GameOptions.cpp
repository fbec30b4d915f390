/*
 * Builds the settings of one level run and derives from them which rules and features apply to it.
 * Both ways of creating options end in the same long form, which applies the level's own theme
 * last. The queries compute their answer on each call, so they follow later changes to the fields.
 * Those about format version, level type, gravity or birds read the level data without a null
 * check and need it to be set.
 */
#include "model/GameOptions.h"

#include "framework/helpers/EnumExt.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "platform/Engine.h"

namespace tarnwick {

std::shared_ptr<GameOptions> GameOptions::Create(std::string levelName, std::shared_ptr<tarnwick::LevelData> levelData,
    int levelIndex, std::string defaultTheme, EpisodeWorld world, std::optional<int> levelSeed,
    const PlayerLevelScore* previousScore, int scoreMultiplier)
{
    auto options = std::make_shared<GameOptions>();
    options->LevelData = std::move(levelData);
    options->LevelIndex = levelIndex;
    options->LevelName = std::move(levelName);
    options->LevelTheme = std::move(defaultTheme);
    options->World = world;
    options->ScoreMultiplier = scoreMultiplier;
    // Presence is tested, not the value, so a given seed of 0 is kept. Without a seed each run
    // draws its own.
    options->LevelSeed = levelSeed ? *levelSeed : NewRandomSeed();
    // Without a previous score the three record fields keep their defaults.
    if (previousScore != nullptr) {
        options->LevelHighscore = previousScore->points;
        options->ZephrokHighscore = previousScore->eagleHighscore;
        options->ZephrokFeather = previousScore->totalDestruction;
    }
    // Needs the level data, the name and the default theme in place: it may replace the theme, and
    // it logs the name.
    options->CheckThemeOverride();
    return options;
}

std::shared_ptr<GameOptions> GameOptions::Create(std::string levelName, std::shared_ptr<tarnwick::LevelData> levelData,
    std::optional<int> levelSeed, int playerLevel, bool isLevelTesting)
{
    // The default theme is empty here, so the theme stays empty unless the level data names a
    // valid one.
    auto options = Create(std::move(levelName), std::move(levelData), 1, "", EpisodeWorld::Bird, levelSeed, nullptr, 1);
    options->PlayerLevel = playerLevel;
    options->IsTestingMode = isLevelTesting;
    return options;
}

int GameOptions::NewRandomSeed()
{
    return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void GameOptions::CheckThemeOverride()
{
    // Missing level data or a blank theme leaves the default theme standing, as does an unknown
    // theme, which is also logged.
    if (!LevelData || Strings::IsBlank(LevelData->theme)) {
        return;
    }
    if (BundleManager::Instance()->IsValidTheme(LevelData->theme)) {
        LevelTheme = LevelData->theme;
    } else {
        Log::Error("Unknown level theme override ({}) for {}", LevelData->theme, LevelName);
    }
}

LevelFormatVersion GameOptions::LevelVersion() const
{
    return LevelData->LevelVersion();
}

bool GameOptions::UnbreakableJoints() const
{
    // Inclusive: a level in format 0.9 itself still has unbreakable joints.
    return LevelVersion() <= LevelData::Version_0_9;
}

bool GameOptions::UseBuggyDamage() const
{
    return LevelVersion() <= LevelData::Version_0_10;
}

bool GameOptions::UseCameraExtraBottom() const
{
    // The exact opposite of UseBetterSpawnOffsets: a level in format 1.1 loses the extra bottom
    // and gains the better offsets.
    return LevelVersion() < LevelData::Version_1_1;
}

bool GameOptions::UseBetterSpawnOffsets() const
{
    return LevelVersion() >= LevelData::Version_1_1;
}

bool GameOptions::ConsistentZephrok() const
{
    return LevelVersion() >= LevelData::Version_1_2;
}

bool GameOptions::DefaultBirdSorting() const
{
    // A level in format 1.2 already has the consistent behaviour above, but not yet this sorting.
    return LevelVersion() >= LevelData::Version_1_3;
}

MultiStageLevelType GameOptions::MultiStageType() const
{
    return EnumExt::ToMultiStage(LevelData->levelType);
}

bool GameOptions::IsMultiStage() const
{
    return MultiStageType() != MultiStageLevelType::None;
}

bool GameOptions::HasNextStage() const
{
    // The last stage is still multi-stage, but nothing follows it.
    return IsMultiStage() && MultiStageType() != MultiStageLevelType::Last;
}

bool GameOptions::PowerupsEnabled() const
{
    // Golden-egg levels refuse power-ups whatever NoPowerUpsMode says.
    return !IsGoldenEggsLevel() && !NoPowerUpsMode;
}

bool GameOptions::IsGoldenEggsLevel() const
{
    return World == EpisodeWorld::GoldenEgg;
}

bool GameOptions::IsEggsteroidLevel() const
{
    return IsGoldenEggsLevel() && GameController::IsSpaceLevel(LevelTheme);
}

bool GameOptions::IsEventLevel() const
{
    return World == EpisodeWorld::Event;
}

bool GameOptions::IsMissileCommander() const
{
    return LevelData->levelType == LevelType::MissileCommander;
}

bool GameOptions::IsEgghunt() const
{
    return LevelData->levelType == LevelType::Egghunt;
}

bool GameOptions::IsPortalClamityMiddleBoss() const
{
    // The name must match exactly, suffix included, so renaming the level changes the answer.
    return IsMultiStage() && LevelName == "PortalClamity_level_multiphase_05";
}

bool GameOptions::IsPortalClamityMultiStageBoss() const
{
    // Stages 01, 05 and 09 count; 05 comes in through the middle-boss query.
    return IsPortalClamityMiddleBoss()
        || (IsMultiStage()
            && (LevelName == "PortalClamity_level_multiphase_01" || LevelName == "PortalClamity_level_multiphase_09"));
}

bool GameOptions::IsVacuumLevel() const
{
    // Gravity has to be exactly zero; a very weak one does not make a vacuum. Outside space levels
    // the gravity is not looked at.
    return IsSpaceLevel && LevelData->worldGravity == 0.0f;
}

bool GameOptions::IsMirrorWorldsLevel() const
{
    return World == EpisodeWorld::MirrorWorldArea;
}

bool GameOptions::IsMwInterimBossLevel() const
{
    constexpr int BossIndex = 19;
    // Indices start at 0, as IsLastLevelInEpisode shows, so this is the twentieth level.
    return LevelTheme == "pkv_mirrorworlds_beakimpact_2025" && LevelIndex == BossIndex;
}

bool GameOptions::IsMirrorWorldsBossLevel() const
{
    // The interim boss is recognized by theme and index alone, so the world is checked here for
    // both cases.
    return IsMirrorWorldsLevel() && (IsLastLevelInEpisode() || IsMwInterimBossLevel());
}

bool GameOptions::IsMoonLightMayhamBossLevel() const
{
    constexpr int FirstBossIndex = 44;
    // An open range: the level with index 44 and all later ones of this theme are boss levels.
    return LevelTheme == "pkv_moonlightmayham_2025" && LevelIndex >= FirstBossIndex;
}

bool GameOptions::IsBonusLevel() const
{
    // There is no flag of its own for a bonus level; it is known by these four settings together,
    // so changing one of them also changes IsEagleBonusLevel.
    return NoPowerUpsMode && DisableNextLevelButton && SkipLevelEndScene && World == EpisodeWorld::SpaceArea;
}

bool GameOptions::IsEagleBonusLevel() const
{
    return IsBonusLevel() && AllSardines();
}

bool GameOptions::AllSardines() const
{
    // Looks at the keys of the bird map, not at the blocks. An empty map gives true, so a bonus
    // level without birds passes as an eagle bonus level.
    return std::ranges::all_of(BirdBlocks(), [](const auto& bird) { return Strings::Contains(bird.first, "Sardine"); });
}

bool GameOptions::IsLastLevelInEpisode() const
{
    // Without the menu controller the episode's length is unknown and the answer is false. With 15
    // current levels, index 14 is the last.
    const Ref<BirdIslandController> menus = BirdIslandController::Find();
    return menus && LevelIndex + 1 == std::ssize(menus->CurrentLevels());
}

std::string GameOptions::MinimalLevelName() const
{
    return LevelNameFormattingUtil::GetMinimalLevelName(LevelName);
}

std::string GameOptions::LevelNameWithoutDotJson() const
{
    return LevelNameFormattingUtil::GetNameWithoutDotJson(LevelName);
}

const OrderedMap<std::string, WorldBlock>& GameOptions::BirdBlocks() const
{
    // A reference into the level data, valid only as long as that data lives.
    return LevelData->Vudid;
}

} // namespace tarnwick
