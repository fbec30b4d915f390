#pragma once

#include "cloud/bridge/SavedGame.h"
#include "features/events/EventRewardsSO.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"
#include "platform/time/DateTime.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

struct EpisodeItemData;

namespace ManagedError {
struct ErrorData;
}

/// The live event: its weeks and levels, the stamps earned on them, the reward bundles that so many stamps open and
/// which of them are claimed, and the look of the main menu's event button. An event counts as running from the
/// moment it is asked about, so every week of it is open.
class EventController final : public Singleton<EventController> {
public:
    using PlayerLevelScore = TournamentScores::PlayerLevelScore;

    static constexpr int FirstRewardLimit = 3;
    static constexpr int SecondRewardLimit = 10;
    static constexpr int FirstEventEpisodeId = 100001;
    static constexpr int LastEventEpisodeId = 149999;
    static constexpr int DaysPerWeek = 7;
    /// The levels that a week of the egg hunt shows at most.
    static constexpr int LevelsPerWeek = 10;

    static const std::vector<std::string>& ActiveEvents();
    static const std::vector<std::string>& PastEvents();
    /// Every id, past ones first.
    static std::vector<std::string> KnownEvents();

    void Describe(Fields& fields) override;

    // Dates. Local dates of the device's zone; the largest date stands for an unknown one.
    static DateTime Clock();
    static bool IsEventStartingDateKnown(const std::string&) { return true; }
    /// The first moment that this run of the game asked for the event's dates.
    static DateTime EventStartDate(const std::string& eventId);
    /// Weeks count from 1.
    static DateTime WeekStartDate(const std::string& eventId, int week);
    DateTime EventEndDate(const std::string& eventId) const;
    int GetNumberOfWeeks(const std::string& eventId) const;
    static bool HasEventStarted(const std::string&) { return true; }
    static bool IsEventTimeOver(const std::string&) { return false; }
    static bool HasWeekStarted(const std::string&, int) { return true; }
    static bool IsEventActive(const std::string&) { return true; }
    static bool AllEventsOver() { return false; }
    /// Empty when no event is listed.
    static std::string GetActiveEvent();
    static std::string GetActiveOrUpcomingEvent() { return GetActiveEvent(); }

    // Configuration
    const ServerResponse::EventLevelConfig* GetLevels(const std::string& eventId) const;
    const EventRewards* GetRewards(const std::string& eventId) const;
    /// Registers the event's episode with the episode list when it is not there yet. Null, with an error, for an
    /// event without levels.
    std::shared_ptr<EpisodeItemData> GetEpisodeData(const std::string& eventId) const;
    /// The same without the error.
    std::shared_ptr<EpisodeItemData> TryGetEpisodeData(const std::string& eventId) const;
    static bool IsEggHuntEventEpisode(int episodeId)
    {
        return episodeId >= FirstEventEpisodeId && episodeId <= LastEventEpisodeId;
    }

    // Stamps and rewards. A week index counts from 0.
    static bool EarnedStamp(const PlayerLevelScore* score) { return score != nullptr && score->earnedStamp; }
    int GetStampsForWeek(const std::string& eventId, const TournamentScores& scores, int weekIndex) const;
    bool IsRewardClaimed(const RewardBundle& bundle) const;
    bool IsRewardLocked(const std::string& eventId, const RewardBundle& bundle) const;
    bool IsRewardClaimable(const std::string& eventId, const RewardBundle& bundle) const;
    /// Marks the bundle claimed at once, and asks the server to grant it. A refused claim makes the bundle claimable
    /// again and goes to `onFail`.
    void ClaimReward(
        const RewardBundle& bundle, Callback<> onSuccess = {}, Callback<const ManagedError::ErrorData&> onFail = {});
    /// With the first week that holds such a bundle, or -1.
    bool HasLockedRewards(const std::string& eventId, int& weekIndex) const;
    bool HasClaimableRewards(const std::string& eventId, int& weekIndex) const;
    /// Fetches the claimed bundles.
    void Synchronize();
    bool IsRewardLogFetched() const { return m_rewardLogFetched; }

    // The main menu and the profile's flags
    void ConfigureMainMenuButton();
    /// True while the event's menu has never been opened for this event and profile.
    static bool HasSecondWeekStartedShownOnce(const std::string& eventId);
    static void SecondWeekVisited(const std::string& eventId);
    static std::string EggHuntSecondWeekVisited(const std::string& eventId);

    /// The event's stage as far as the clock can be trusted: 0 before its first week, else the last week that has
    /// begun. With network time, or with the developers' stored event override, it moves on week by week against
    /// the event clock and is stored; otherwise the stored stage stands.
    int UpdateVerifiedStage(const std::string& eventId) const;
    static std::string VerifiedStageKey(const std::string& eventId) { return eventId + "_verified_stage"; }

    /// Reads each active event's start from the public records, else from its cached copy.
    void FetchStartDatesFromCloud(const SavedGames& records);
    static std::string CachedStartDateTimeKey(const std::string& eventId);
    static std::string CloudStartDateTimeKey(const std::string& eventId);
    const OrderedMap<std::string, DateTime>& CloudStartDateTimes() const { return m_cloudStartDateTimes; }

private:
    void Awake() override;
    void OnMainMenuOpen();
    void OnStampGained();
    int StampsForWeek(const std::string& eventId, int weekIndex) const;
    /// The bundle's place among all bundles of the event, or -1.
    int PositionOf(const std::string& eventId, const RewardBundle& bundle) const;

    Asset<EventRewardsSO> m_rewardConfig;
    OrderedMap<std::string, ServerResponse::EventLevelConfig> m_levelConfigs;
    OrderedMap<std::string, DateTime> m_cloudStartDateTimes;
    OrderedMap<std::string, bool> m_rewardLog;
    bool m_rewardLogFetched = false;
};

} // namespace tarnwick
