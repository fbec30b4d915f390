#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"

#include <optional>

namespace tarnwick {

/// Records the achievements that the player earns: certain levels, the last level of an episode, three stars on every
/// level of an episode, and the eagle island. The first time one enters the record, a dialog tells of it.
class AchievementsController final : public Singleton<AchievementsController> {
public:
    enum class GameCenterAchievements {
        Sharpshooter,
        Popper,
        Royalty,
        Hero,
        Diver,
        HotPursuitEpisodeCompleted,
        WhenVudidFlyEpisodeCompleted,
        PartyCrashersEpisodeCompleted,
        BeaconBeachEpisodeCompleted,
        BamboomForestEpisodeCompleted,
        WrecksTheCityEpisodeCompleted,
        PigsInABanquetEpisodeCompleted,
        DezadozorEpisodeCompleted,
        OffTheMenuEpisodeCompleted,
        PieHardEpisodeCompleted,
        VossenPiggiesEpisodeCompleted,
        MidsummerMayhamEpisodeCompleted,
        MoonFestivalEpisodeCompleted,
        VididezoEpisodeCompleted,
        Vididezo2EpisodeCompleted,
        PieHard2EpisodeCompleted,
        TheSwineAndDineTourEpisodeCompleted,
        HotPursuitEpisodeCompletedThreeStars,
        WhenVudidFlyEpisodeCompletedThreeStars,
        PartyCrashersEpisodeCompletedThreeStars,
        BeaconBeachEpisodeCompletedThreeStars,
        BamboomForestEpisodeCompletedThreeStars,
        WrecksTheCityEpisodeCompletedThreeStars,
        PigsInABanquetEpisodeCompletedThreeStars,
        DezadozorEpisodeCompletedThreeStars,
        OffTheMenuEpisodeCompletedThreeStars,
        PieHardEpisodeCompletedThreeStars,
        VossenPiggiesEpisodeCompletedThreeStars,
        MidsummerMayhamEpisodeCompletedThreeStars,
        MoonFestivalEpisodeCompletedThreeStars,
        VididezoEpisodeCompletedThreeStars,
        Vididezo2EpisodeCompletedThreeStars,
        PieHard2EpisodeCompletedThreeStars,
        TheSwineAndDineTourEpisodeCompletedThreeStars,
    };

    static const std::string& AchievementsIds(GameCenterAchievements achievement);
    /// Every identifier, in the table's order.
    static std::vector<std::string> AchievementIdentifiers();
    static const OrderedMap<std::string, std::string>& LevelToAchievement();
    static const OrderedMap<std::string, std::string>& LastLevelOfEpisodeAchievement();
    /// None for an episode without one.
    static std::optional<std::string> GetThreeStarsAchievementId(int episodeId);

    /// Records the achievement, and shows the reminder when it is new.
    static void ReportAchievement(const std::string& achievementName);
    static void LevelCompleted(const std::string& levelName, int episodeId);
    static void OnEagleIslandUnlocked();
    static void OnVersionUpdate();
    static void CheckForUnreportedAchievements();
    static void CheckForUnlockedAchievements() {}

    const OrderedMap<int, int>& LevelsPerEpisode() const { return m_levelsPerEpisode; }

private:
    void Awake() override;
    void OnSceneLoaded(const std::string& scene);
    static void RecordMissing(std::vector<std::string> earned);

    OrderedMap<int, int> m_levelsPerEpisode;
};

} // namespace tarnwick
