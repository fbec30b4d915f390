#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/TournamentData.h"

#include <optional>

namespace tarnwick {

struct EpisodeItemData;

namespace Quests {

/// The winter event's challenge levels: five a week, whose stars open the week's costume.
class WeeklyChallengeController final : public Singleton<WeeklyChallengeController> {
public:
    static constexpr int LevelsPerWeek = 5;
    static constexpr int StarsPerLevel = 3;
    /// The stars that a week of finished quests adds to the game's maximum.
    static constexpr int StarsPerCompletedWeek = 15;

    const std::optional<ServerResponse::WeeklyChallengeConfig>& Config() const { return m_config; }
    /// Null for a week that the configuration lacks.
    const ServerResponse::WeeklyChallenge* GetWeekChallenge(int week) const;
    /// By the level file's name, in the week's order.
    OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> GetWeekLevels(int week) const;
    OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> GetAllLevels() const;
    std::vector<PlayerLevelScore> GetWeekScore(int week) const;
    int WeekStarsObtained(int week) const;
    int WeekStarsTotal(int week) const;
    bool IsWeekWithFullStars(int week) const { return WeekStarsObtained(week) >= WeekStarsTotal(week); }
    std::string RewardSkinId(int week) const;
    bool WeekSkinClaimed(int week) const;
    bool AnyGiftOpened() const;
    int MaximumCollectableStars() const;
    /// Registers the event's episode with the episode list when it is not there yet.
    std::shared_ptr<EpisodeItemData> GetEpisodeItemData() const;
    static void SetLoadingState(bool state);

private:
    void Start() override;
    static bool IsOwned(const std::string& skinId);

    std::optional<ServerResponse::WeeklyChallengeConfig> m_config;
};

} // namespace Quests

} // namespace tarnwick
