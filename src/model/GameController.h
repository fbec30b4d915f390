#pragma once

#include "cloud/bridge/SavedGame.h"
#include "framework/runtime/Singleton.h"
#include "model/GameEndReason.h"
#include "model/GameMode.h"
#include "model/GameOptions.h"
#include "model/events/InputEvent.h"
#include "model/spawn/LevelSpawnConfig.h"

namespace tarnwick {

class FPSAnalytics;
class GameModelTarnwick;
class GameViewBase;
enum class LoadSceneMode;
enum class SceneTag;
struct LevelingUpBonusConfigSO;
struct PlayerLevelConfigSO;

class IGameController {
public:
    virtual ~IGameController() = default;
    virtual void OnGoBackToMenuSelected(bool sync) = 0;
    /// With `sync` the next scene waits for the cloud.
    virtual void QuitGame(bool loadNextScene, bool sync) = 0;
};

/// Where a level sits and how it is entered: what the menus know about it besides its file.
struct LevelSetup {
    int episodeId = -1;
    std::string levelName{};
    std::string defaultTheme{};
    EpisodeWorld world{};
    int levelIndex = 0;
    /// Read only during the call.
    const PlayerLevelScore* previousScore = nullptr;
    int scoreMultiplier = 1;
    bool isRestart = false;
    bool isTesting = false;
    bool isBonusLevel = false;
    std::string levelNumberOverride{};
    std::optional<int> levelSeed{};
};

/// Runs one level at a time, and is the only way into its model. It outlives scenes: the menus hand it a level's
/// options, and the game scene starts the level from them.
class GameController final : public Singleton<GameController>, public IGameController {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int XPperStar = 25;

    GameController();
    ~GameController() override;
    void Describe(Fields& fields) override;

    // Setting a level up. False, with an error and no options held, for a level that cannot be read.

    bool SetupOptions(const LevelSetup& setup, std::string_view levelJSON);
    bool SetupOptions(const LevelSetup& setup, std::shared_ptr<LevelData> levelData);
    bool SetupMultiOptions(
        const LevelSetup& setup, std::string_view levelJSON, int stageNumber, int prevStagePoints, bool isEagleMode);
    /// Null between levels.
    const std::shared_ptr<GameOptions>& Options() const { return m_options; }
    void SetOptions(std::shared_ptr<GameOptions> options);
    bool GameInProgress() const { return m_options != nullptr; }
    tarnwick::GameMode GameMode() const { return m_gameMode; }
    void SetGameMode(tarnwick::GameMode mode);

    static bool IsSpaceLevel(std::string_view theme);
    static bool IsRoskLevel(std::string_view theme);
    static bool IsRoskBlingLevel(std::string_view theme);
    static bool IsSpaceHogs(EpisodeWorld world);
    static bool IsDadaruRavudeLevel(EpisodeWorld world);
    static EagleType SelectEagle(EpisodeWorld world, std::string_view theme);

    // Running it

    void StartGame();
    /// Stamps the event with the game time and hands it to the model: `DispatchEvent(InputActivateBirdPower())`.
    template <std::derived_from<InputEvent> EventType>
    void DispatchEvent(EventType event)
    {
        DispatchEvent(std::make_shared<EventType>(std::move(event)));
    }
    void DispatchEvent(std::shared_ptr<InputEvent> event);
    /// Every event dispatched since the level started.
    const std::vector<std::shared_ptr<InputEvent>>& InputEvents() const { return m_inputEvents; }
    /// False when the level refuses to be paused or resumed just now.
    bool SetGamePaused(bool paused);
    void RestoreTimeScale();

    /// Empty between levels.
    Ref<GameModelTarnwick> GameModel() const;
    Ref<GameViewBase> View() const { return m_view; }
    void SetView(Ref<GameViewBase> view);

    int GetScoreLevel() const;
    int GetScoreLevel(int score) const;
    bool IsStampCollected(int score) const;
    std::vector<std::string> GetUsedConsumables() const;
    bool AllVudidFired() const;
    void RefreshCachedHighscore(int score);
    void RefreshCachedZephrokHighscore(int score);
    bool NeedToUpdateLastPlayedLevelStateAtGameStart() const;
    bool NeedToUpdateLastPlayedLevelStateAtGameEnd(GameEndReason reason) const;

    // These are false while there is no controller.
    static bool IsGamePaused();
    static bool IsGameFinished();
    /// The end of the level has been accepted.
    static bool IsGameEnding();
    static bool IsDailyChallenge();
    static bool IsVudiriRidoz();
    static bool IsSpaceHog();
    static bool IsWeeklyEvent();
    static bool IsRandomLevel();
    static bool IsMirrorWorld();
    static bool IsSpaceOrMirrorWorld();

    // Ending it

    void QuitGame(bool loadNextScene, bool sync) override;
    void OnGoBackToMenuSelected(bool sync) override;
    void RestartGame(bool sync);
    void GoToEggsteroidLevel(int eggsteroidLevelId);
    void HideSlingAndVudidOnMultiPhaseLevelTransition();
    /// Forgets model, view and options.
    void Clear();
    static SceneTag NextSceneOnGameQuit(tarnwick::GameMode mode);
    /// Hooks for whoever wants to count attempts.
    void LogLevelQuitIfApplicable() {}
    void OnLevelAttemptEnded() {}

    // What outlives a level

    const OrderedMap<std::string, LevelSpawnSlot>& SpawnConfigs() const { return m_levelSpawnDict; }
    const std::vector<LevelSpawnLimit>& SpawnLimits() const { return m_levelSpawnLimits; }
    const Asset<PlayerLevelConfigSO>& PlayerLevelConfig() const { return m_playerLevelConfig; }
    const Asset<LevelingUpBonusConfigSO>& LevelingUpBonusConfig() const { return m_levelingUpBonusConfig; }
    int CurrentPlayerXp() const;
    int CurrentPlayerLevel() const;
    static int LastLevelPlayed();
    static void SetLastPlayedLevelNumber(int number);
    bool EnableNewFirstEpisode() const { return m_enableNewFirstEpisode; }
    int FirstEpisodeId() const;
    void FetchFirstEpisodeConfig(const std::vector<SavedGame>& publicRecords);

    int LastSelectedEpisodeId = -1;
    int NextSelectedEpisodeId = -1;
    bool IsShopOpen = false;
    bool IsProfileSelectionOpen = false;
    bool IsMessagePopUpOpen = false;
    int ModalPopupsOpen = 0;
    bool OutOfVudidPopupShownOnce = false;

private:
    /// A scene change that another request overtook can leave a started level's scene behind without its quit: the
    /// level then ends as its quit would end it, so that the next level's options take its place.
    void EndLevelLeftBehind(const std::string& scene, LoadSceneMode mode);
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void AdvanceModel(GameModelTarnwick& model);
    /// A restart begins where the level's first run began, with the same random numbers, clocks and oinks; any other
    /// start begins as in a fresh run and notes them.
    static void BeginRun(GameOptions& options);
    Ref<GameViewBase> GenerateGameViewByMode(tarnwick::GameMode mode);

    Asset<LevelSpawnConfigList> m_levelSpawnConfigs;
    Asset<PlayerLevelConfigSO> m_playerLevelConfig;
    Asset<LevelingUpBonusConfigSO> m_levelingUpBonusConfig;
    Ref<FPSAnalytics> m_fpsAnalytics;
    OrderedMap<std::string, LevelSpawnSlot> m_levelSpawnDict;
    std::vector<LevelSpawnLimit> m_levelSpawnLimits;

    Ref<GameViewBase> m_view;
    std::shared_ptr<GameOptions> m_options;
    tarnwick::GameMode m_gameMode = tarnwick::GameMode::Core;
    /// Shared with the call that is running it, since the model's events can end the level.
    std::shared_ptr<GameModelTarnwick> m_model;
    std::vector<std::shared_ptr<InputEvent>> m_inputEvents;
    bool m_hasFinished = false;

    int m_lastLevelPlayed = -1;
    bool m_enableNewFirstEpisode = false;
};

} // namespace tarnwick
