#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/time/Task.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

enum class SceneTag;
struct LevelData;
struct LevelSetup;

/// A level that can be loaded. Its text is read at the first request and then kept.
class LevelResource {
public:
    LevelResource() = default;
    LevelResource(std::string levelPath, std::string levelTheme);

    const std::string& LevelPath() const { return m_levelPath; }
    const std::string& LevelTheme() const { return m_levelTheme; }
    /// Nothing when the level cannot be read.
    const std::optional<std::string>& LevelJSON() const;

private:
    std::string m_levelPath;
    std::string m_levelTheme;
    mutable std::optional<std::string> m_text;
};

/// Holds the selected episode, and starts levels: every way into a level leads through here.
/// Level numbers count from 1. A start that fails shows a message and returns false.
class BirdIslandController final : public Singleton<BirdIslandController> {
public:
    /// The page of the golden eggs' screen that holds the eggs found in space.
    static constexpr int EggsteroidLevelsPage = 2;
    static bool IsInitialized() { return static_cast<bool>(Find()); }

    void SetEpisodeInfo(EpisodeItemDataPtr episode);
    /// Throws for an id that is not in the episode list.
    void SetEpisodeByIndex(int episodeId);
    /// For an episode that a timed feature has built.
    void SetCustomEpisodeData(EpisodeItemDataPtr episode) { SetEpisodeInfo(std::move(episode)); }
    /// Selects no episode, as when a timed feature has none today.
    void ClearEpisodeSelection();
    /// Null before the first selection.
    const EpisodeItemDataPtr& EpisodeData() const { return m_episodeData; }
    int EpisodeID() const { return m_episodeData ? m_episodeData->EpisodeId : 0; }
    tarnwick::EpisodeWorld EpisodeWorld() const;
    /// By level name, in play order.
    const OrderedMap<std::string, LevelResource>& CurrentLevels() const { return m_currentLevels; }
    static bool IsBeakImpact();
    static bool IsMirrorWorldsBeakImpact();

    /// Tells the player that a level cannot be started.
    static void ShowLevelUnavailable();
    /// The name under which a level's score is kept.
    static std::string ShortLevelName(std::string_view level);
    /// True for every stage of a multi-stage level that ends its episode.
    static bool IsLastLevelOfEpisode(int episodeNumber, int levelNumber);
    /// Also selects the episode. Throws when the level cannot be read.
    LevelData GetLevelData(int episodeNumber, int levelNumber);

    /// Completes when the selected episode's scores have arrived, or when a level is started.
    Task<> FirstScoreQueryTask() const { return m_firstScoreQuery.GetTask(); }
    void ScoreQueryReset() { m_firstScoreQuery = {}; }
    std::optional<PlayerLevelScore> GetPlayerLevelScore(std::string_view levelName) const;
    Task<std::optional<PlayerLevelScore>> FetchPlayerLevelScore(std::string levelName);

    /// With `eggsteroid` the scene changes with the transition that leads back from a golden egg's level.
    bool LoadLevelDirect(int episodeNumber, int levelNumber, bool eggsteroid);
    /// Starts the bonus level of that number, which comes after the episode's regular levels.
    bool LoadBonusLevel(int episodeNumber, int levelNumber);
    bool LoadNextMultiPartLevel(
        int episodeNumber, int levelNumber, int prevScore, int stage, bool eagleMode, bool levelRestart);
    /// Leaves the given level for a golden egg's, from which `GetBackToEggsteroidUnlockLevel` returns.
    bool LoadGoldenEggLevel(int oldEpisode, int oldLevel, int levelNumber);
    bool GetBackToEggsteroidUnlockLevel();

    // An episode without levels is ignored.
    void OpenBirdIslandMenu(EpisodeItemDataPtr episode);
    void OpenGoldenEggMenu(EpisodeItemDataPtr episode);
    void OpenHolidayCalender(EpisodeItemDataPtr episode);
    static void OpenDailyChallengeMenu();

    /// From the start of a golden egg's level that was reached from another level, until the player leaves it.
    bool EggsteroidTransitionFromGameplay = false;
    int LastPlayedEpisode = -1;
    int LastPlayedLevel = -1;

private:
    using Setup = std::function<bool(LevelSetup& setup, std::string_view levelJSON)>;

    void Awake() override;
    void OnScoreQueryComplete(const TournamentScores& scores);
    void OpenMenu(EpisodeItemDataPtr episode, SceneTag scene);
    const LevelResource& ResourceOf(int levelNumber) const;
    bool SetUpLevel(int episodeNumber, int levelNumber, int scoredLevelNumber, const Setup& setUp);

    TournamentScores m_scores;
    OrderedMap<std::string, LevelResource> m_currentLevels;
    EpisodeItemDataPtr m_episodeData;
    TaskCompletionSource<> m_firstScoreQuery;
};

} // namespace tarnwick
