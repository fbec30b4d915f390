#pragma once

#include "menus/episodes/EpisodeWorld.h"
#include "model/effects/EffectPool.h"
#include "model/level/LevelData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/time/Clock.h"
#include "server/records/TournamentData.h"
#include "vudid/eagle/EagleType.h"
#include "vudid/powerups/PowerupId.h"

#include <memory>
#include <optional>
#include <string>

namespace tarnwick {

enum class MultiStageLevelType { None, First, Intermediate, Last };

/// What play reads from the engine besides the level itself and its random numbers, as a run of the level begins: the
/// level's clocks, the pigs' turn to oink, and the effects already made.
struct LevelStartState {
    Clock::LevelClocks clocks;
    float lastOinkTime = 0.0f;
    /// The effects that a level makes and warms up as it begins draw random numbers.
    EffectPoolSizes effectPools;
    std::size_t warmedUpParticles = 0;
};

/// Everything that one run of a level is started with.
struct GameOptions {
    /// Without a seed one is drawn. `previousScore` may be null.
    static std::shared_ptr<GameOptions> Create(std::string levelName, std::shared_ptr<tarnwick::LevelData> levelData,
        int levelIndex, std::string defaultTheme, EpisodeWorld world, std::optional<int> levelSeed,
        const PlayerLevelScore* previousScore, int scoreMultiplier);
    /// For a level that is started outside any episode.
    static std::shared_ptr<GameOptions> Create(std::string levelName, std::shared_ptr<tarnwick::LevelData> levelData,
        std::optional<int> levelSeed, int playerLevel, bool isLevelTesting);
    static int NewRandomSeed();

    /// Takes the level file's own theme when there is such a theme.
    void CheckThemeOverride();

    // Older level files keep the behaviour that they were made for.
    LevelFormatVersion LevelVersion() const;
    bool UnbreakableJoints() const;
    bool UseBuggyDamage() const;
    bool UseCameraExtraBottom() const;
    bool UseBetterSpawnOffsets() const;
    bool ConsistentZephrok() const;
    bool DefaultBirdSorting() const;

    MultiStageLevelType MultiStageType() const;
    bool IsMultiStage() const;
    bool HasNextStage() const;

    bool PowerupsEnabled() const;
    bool IsGoldenEggsLevel() const;
    bool IsEggsteroidLevel() const;
    bool IsEventLevel() const;
    bool IsMissileCommander() const;
    bool IsEgghunt() const;
    bool IsPortalClamityMiddleBoss() const;
    bool IsPortalClamityMultiStageBoss() const;
    /// A space level without gravity.
    bool IsVacuumLevel() const;
    bool IsMirrorWorldsLevel() const;
    bool IsMwInterimBossLevel() const;
    bool IsMirrorWorldsBossLevel() const;
    bool IsMoonLightMayhamBossLevel() const;
    bool IsBonusLevel() const;
    bool IsEagleBonusLevel() const;
    bool AllSardines() const;
    bool IsLastLevelInEpisode() const;

    std::string MinimalLevelName() const;
    std::string LevelNameWithoutDotJson() const;
    const OrderedMap<std::string, WorldBlock>& BirdBlocks() const;

    std::shared_ptr<tarnwick::LevelData> LevelData;
    /// From 0, within the episode.
    int LevelIndex = 0;
    std::string LevelName;
    std::string LevelTheme;
    EpisodeWorld World{};
    /// The view activates it once the level's tutorials are done.
    PowerupId AutoActivatePowerup = PowerupId::Undefined;
    bool LevelRestart = false;
    /// Shown in place of the number of a bonus level.
    std::string LevelNumberOverride;
    int LevelSeed = 0;
    int PlayerLevel = 0;
    int LevelHighscore = 0;
    int ZephrokHighscore = 0;
    bool ZephrokFeather = false;
    int ScoreMultiplier = 1;
    int PointsFromPreviousStage = 0;
    EagleType AvailableEagle = EagleType::None;
    bool IsSpaceLevel = false;
    bool IsRoskLevel = false;
    bool IsRoskBlingLevel = false;
    bool IsSpaceHogs = false;
    bool IsDailyChallenge = false;
    /// Started from a test entry: no end prompt and no synchronised scene loads.
    bool IsTestingMode = false;
    bool IsDebugMenuLevel = false;
    bool NoPowerUpsMode = false;
    bool DisableNextLevelButton = false;
    bool SkipLevelEndScene = false;
    int StageNumber = 1;
    bool IsMultiStageEagleMode = false;
    /// The index of the choice that a spawn slot of that name must take.
    OrderedMap<std::string, int> SpawnChoices;
    /// Noted as the first run begins; a restart begins from it again, so that the same shots meet the same level.
    std::optional<LevelStartState> FirstStart;
};

} // namespace tarnwick
