#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/time/Task.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

struct EpisodeUIData;
struct EpisodeUIDataSO;
struct VisualizationConfig;
struct VisualizationSetup;

/// Owns the list of episodes, which every login builds anew, and knows which episodes and areas are open.
class EpisodeController final : public Singleton<EpisodeController> {
public:
    static constexpr int LevelsPerTheme = 15;

    static bool IsInitialized() { return static_cast<bool>(Find()); }

    void Describe(Fields& fields) override;
    /// The backdrops of the menus.
    static const tarnwick::VisualizationSetup& VisualizationSetup();
    const EpisodeUIDataSO& UIData() const { return *m_UIData; }
    /// Null for an episode without a look of its own.
    const EpisodeUIData* GetData(int episodeId) const;

    /// Fetches the episodes and the player's progress in them. Fails when the episodes cannot be fetched.
    Task<> GetEpisodeDataAsync();
    void ProcessData(const ServerResponse::BirdIslandEpisodes& data);
    void SetEpisodeLockedStates(const ServerResponse::BirdIslandEpisodesState& state, const LevelScores& levelScores);
    /// Writes the saved stars and feathers into the record; the second form also decides its lock.
    static void TakeProgress(EpisodeItemData& episode, const ServerResponse::BirdIslandEpisodesState& state);
    void TakeProgressAndLock(EpisodeItemData& episode, const ServerResponse::BirdIslandEpisodesState& state,
        const LevelScores& levelScores) const;
    /// Counts a multi-stage level once.
    static int GetProperLevelCount(int episodeId, const std::vector<ServerResponse::LevelName>& levels);
    /// `levelIndex` counts from 0.
    static std::string GetThemeForLevel(const ServerResponse::EpisodeInfo& episode, int levelIndex);

    /// Null for an id that is not in the list.
    EpisodeItemDataPtr FindEpisode(int episodeId) const;
    std::vector<EpisodeItemDataPtr> GetEpisodesFor(EpisodeWorld world) const;
    int CurrentEpisode() const { return m_currentEpisode; }
    void SetCurrentEpisode(int id) { m_currentEpisode = id; }
    EpisodeWorld GetCurrentWorld() const;
    /// The current world for an id that is not in the list.
    EpisodeWorld GetEpisodeWorld(int episodeId) const;
    bool IsMirrorWorlds(int episodeId) const;
    bool ShortTrajectoryActive() const;

    bool IsEpisodeUnlocked(int episodeId) const;
    /// Whether both the episode, which must be in the list, and its area are open.
    bool IsEpisodeAccessible(int episodeId) const;
    bool IsAreaAccessible(EpisodeWorld area) const;
    bool IsEagleIslandUnlocked() const { return IsAreaAccessible(EpisodeWorld::Eagle); }

    int PlayerReceivedStars() const;
    int PlayerReceivedFeathers() const;
    int MaximumStars() const { return SumOf(&EpisodeItemData::TotalStars); }
    int MaximumFeathers() const { return SumOf(&EpisodeItemData::TotalFeathers); }
    int MaximumAllStars() const;
    int GetTotalSpaceAreaUnlockedStars() const;
    static bool PieHard1Completed();
    static bool PieHard2Completed();
    static bool PieHardOneAndTwoCompleted() { return PieHard1Completed() && PieHard2Completed(); }

    /// In the order of the configuration; the controllers of the timed features append their own episodes.
    OrderedMap<int, EpisodeItemDataPtr> EpisodeInfoList;
    /// Raised by whoever shows the progress towards the eagle island, each time it updates.
    Event<> OnEagleIslandLockUpdate;

    // The stars that open each area. Those of the mirror worlds are counted in the space area only.
    int RequiredEagleIslandStars = 0;
    int SpecialAreaUnlockStars = 0;
    int SpaceAreaUnlockStars = 0;
    int MirrorWorldAreaUnlockStars = 0;
    int DadaruRavudeUnlockStars = 0;
    int CarnivalUnlockStars = 0;
    int CompetitionUnlockStars = 0;
    int EventUnlockStars = 0;
    /// The episode whose title the secret area's unlock dialog quotes.
    int SpecialAreaEpisodeToPlayId = 1;
    int PlayNowEpisodeId = -1;

private:
    void TakeThresholds(const ServerResponse::BirdIslandEpisodes& data);
    EpisodeItemDataPtr MakeEpisode(const ServerResponse::EpisodeInfo& info) const;
    bool HasCompleted(int episodeId, const LevelScores& levelScores) const;
    int SumOf(int EpisodeItemData::*value) const;

    Asset<EpisodeUIDataSO> m_UIData;
    Asset<VisualizationConfig> m_visualizationConfig;
    int m_currentEpisode = 0;
};

} // namespace tarnwick
