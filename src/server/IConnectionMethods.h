#pragma once

#include "server/ManagedError.h"
#include "server/ServerRequest.h"
#include "server/records/ServerResponse.h"

namespace tarnwick {

struct RewardBundle;
struct ShopItemData;

template <class Record>
using Answer = Callback<const Record&>;

using OnSuccessFetchLevelScoresAndEpisodeState
    = Callback<const ServerResponse::BirdIslandEpisodesState&, const LevelScores&>;

/// The game server, reached as `NetworkProvider::ConnectionMethods()`.
///
/// Callbacks run on the main thread, inside the call or later, and any of them may be left empty. A failure of the
/// store or of a stored document goes to `fail`; a missing or malformed configuration resource throws.
class IConnectionMethods {
public:
    virtual ~IConnectionMethods() = default;

    /// Runs `calls`, and what the operations that they start save is saved in one step: a claim and what it gives are
    /// kept together, or, after a failure or a kill, neither. A failure of one fails them all.
    virtual void InOneStep(const std::function<void()>& calls) = 0;

    // Inventory and shop
    virtual void UseItem(
        Answer<ServerResponse::Inventory> success, FailCallback fail, const PowerupRequest::RequestBody& requestBody)
        = 0;
    /// Throws when the shop does not know the product.
    virtual void PurchaseShopItemsWithVirtualCurrency(int apiVersion, Answer<ServerResponse::Purchase> success,
        FailCallback fail, const std::string& productId, const std::string& quantity, const std::string& purchaseType)
        = 0;
    virtual void PurchaseShopItemsWithVirtualCurrency(int apiVersion, Answer<ServerResponse::Purchase> success,
        FailCallback fail, const ShopItemData& data, const std::string& quantity, const std::string& purchaseType)
        = 0;
    virtual void GetShopListing(Answer<ServerResponse::ShopList> success, FailCallback fail) = 0;
    virtual void GetUserConfig(Answer<ServerResponse::GetUserConfig> success, FailCallback fail) = 0;
    virtual void GetInventory(Answer<ServerResponse::Inventory> success, FailCallback fail) = 0;
    virtual void AddBatchItems(
        const std::vector<ServerResponse::Inventory::BatchEntryItem>& items, Callback<> success, FailCallback fail)
        = 0;
    virtual void GetServerTime(Answer<ServerResponse::ServerTime> success, FailCallback fail) = 0;
    virtual void PurchaseBirdCoins(Answer<ServerResponse::Inventory> success, FailCallback fail, int coins) = 0;
    virtual void GrantItems(const std::string& itemId, int amount) = 0;
    virtual void SetActiveNonConsumable(const std::string& id, bool enable, Callback<> success, FailCallback fail) = 0;

    // Scores
    /// Pays the coins of stored results that an interrupted save kept from the inventory, and answers the inventory.
    virtual void PayOwedCoins(Answer<ServerResponse::Inventory> success, FailCallback fail) = 0;
    /// Answers the inventory with the coins earned, and the totals of stars and feathers.
    virtual void SubmitScore(Callback<const ServerResponse::Inventory&, int, int> success, FailCallback fail,
        const LevelSubmission& submission)
        = 0;
    virtual void SubmitCheatScores(
        int episodeId, Callback<int, int> success, FailCallback fail, const std::vector<LevelSubmission>& submissions)
        = 0;
    /// Also refreshes the cached scores from the document.
    virtual void GetOwnEpisodeScores(int tournamentId, Answer<TournamentScores> success, FailCallback fail) = 0;
    virtual void GetEpisodeScore(int tournamentId, Answer<TournamentScores> success, FailCallback fail) = 0;
    virtual int GetHighScoreOfCurrentLevel(int episodeId, const std::string& level) const = 0;
    virtual void GetLevelScoresAndEpisodeState(OnSuccessFetchLevelScoresAndEpisodeState success, FailCallback fail) = 0;
    virtual void ClearLocalLevelScores() = 0;
    /// Drops the cached results of those levels of an episode; the stored documents stay as they are.
    virtual void ForgetCachedLevelScores(int episodeId, const std::vector<std::string>& levelNames) = 0;
    virtual const LevelScores& CachedLevelScores() const = 0;
    /// Levels are counted from 1.
    virtual std::optional<PlayerLevelScore> GetLevelScore(int episodeId, int levelNumber) const = 0;
    /// Null when the episode has no scores.
    virtual const std::vector<PlayerLevelScore>* TryGetEpisodeScores(int episodeId) const = 0;
    /// The episode and level number of the latest score, for a profile that has no last played level.
    virtual std::pair<int, int> LastPlayedLevelOfOldPlayer() const = 0;

    // Episodes and golden eggs. The cached lists are null until the episodes' state has been fetched.
    virtual void GetBirdIslandEpisodes(Answer<ServerResponse::BirdIslandEpisodes> success, FailCallback fail) = 0;
    virtual void GetEpisodesState(Answer<ServerResponse::BirdIslandEpisodesState> success, FailCallback fail) = 0;
    virtual void UnlockNextEpisode(int nextEpisodeId, Callback<> success, FailCallback fail) = 0;
    virtual const std::vector<ServerResponse::EpisodeCurrentState>* CachedEpisodeCurrentStates() const = 0;
    virtual void GetGoldenEggs(Answer<ServerResponse::GoldenEggsConfig> success, FailCallback fail) = 0;
    virtual void SubmitAcquisition(
        Callback<> success, FailCallback fail, const ServerResponse::GoldenEggAcquisition& acquisition)
        = 0;
    virtual const std::vector<ServerResponse::GoldenEggAcquisition>* GoldenEggAcquisitions() const = 0;

    // Event levels and random levels. Dates are "dd.MM.yyyy".
    virtual OrderedMap<std::string, ServerResponse::EventLevelConfig> GetAllEventLevels() const = 0;
    virtual std::optional<ServerResponse::EventLevelConfig> GetEventLevels(const std::string& eventKey) const = 0;
    virtual OrderedMap<std::string, ServerResponse::RandomLevelConfig> GetAllRandomLevels() const = 0;
    virtual std::optional<ServerResponse::RandomLevelConfig> GetRandomLevels(const std::string& eventKey) const = 0;
    virtual void SubmitRandomLevelBlockAcquisition(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelBlockAcquisition& acquisition)
        = 0;
    virtual const std::vector<ServerResponse::RandomLevelBlockAcquisition>* RandomLevelBlockAcquisitions() const = 0;
    virtual void PruneRandomLevelBlockAcquisitions(
        Callback<> success, FailCallback fail, const std::string& oldestValidDate)
        = 0;
    virtual void SubmitRandomLevelRewardClaimed(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelRewardClaimed& rewardClaimed)
        = 0;
    virtual const std::vector<ServerResponse::RandomLevelRewardClaimed>* RandomLevelRewardsClaimed() const = 0;
    virtual void PruneRandomLevelRewardsClaimed(
        Callback<> success, FailCallback fail, const std::string& oldestValidDate)
        = 0;
    virtual void SubmitRandomLevelOpened(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelOpened& openedLevel)
        = 0;
    virtual const std::vector<ServerResponse::RandomLevelOpened>* RandomLevelsOpened() const = 0;
    virtual void PruneRandomLevelsOpened(Callback<> success, FailCallback fail, const std::string& oldestValidDate) = 0;

    // What the profiles of the account share
    virtual void LoadLevelLeaderboard(Answer<LevelLeaderboardData> success, FailCallback fail) = 0;
    virtual void SaveLevelLeaderboard(const LevelLeaderboardData& leaderboard, Callback<> success, FailCallback fail)
        = 0;
    virtual void RemoveFromLevelLeaderboard(const std::string& playerId, Callback<> success, FailCallback fail) = 0;
    virtual void SaveCompetitionBoard(
        const CompetitionLeaderboardData& leaderboardData, Callback<> success, FailCallback fail)
        = 0;
    virtual void LoadCompetitionBoard(Answer<CompetitionLeaderboardData> success, FailCallback fail) = 0;
    /// Answers true when the achievement is new and has not been reported yet.
    virtual void SaveUnlockedAchievements(
        const ServerResponse::AchievementData& achievement, Callback<bool> success, FailCallback fail)
        = 0;
    virtual void UpdateAchievementStatus(
        const std::string& achievement, bool status, Callback<> success, FailCallback fail)
        = 0;
    virtual void GetUnlockedAchievements(Answer<ServerResponse::SavedAchievements> success, FailCallback fail) = 0;
    virtual void UpdateReminderStatus(bool status, Callback<> success, FailCallback fail) = 0;
    virtual void GetAccountPreferences(Answer<ServerResponse::AccountPreferences> success, FailCallback fail) = 0;
    virtual void SaveAccountPreferences(
        const ServerResponse::AccountPreferences& prefs, Callback<> success, FailCallback fail)
        = 0;

    // The features' configurations
    virtual void GetDailyChallengesConfig(Answer<ServerResponse::DailyChallengeConfig> success, FailCallback fail) = 0;
    virtual ServerResponse::WeeklyChallengeConfig GetWeeklyChallengesConfig() const = 0;
    virtual ServerResponse::FortuneWheelConfiguration GetFortuneWheelConfiguration() const = 0;
    virtual ServerResponse::HolidayCalendarConfig GetHolidayCalendarRewardsConfig() const = 0;
    virtual ServerResponse::VudiriRidozConfig GetVudiriRidozConfig() const = 0;
    virtual ServerResponse::SpaceHogConfig GetSpaceHogConfig() const = 0;
    virtual ServerResponse::LeaderboardRewardConfig GetLeaderboardRewardConfig() const = 0;

    // Eagle powers
    virtual void GetZephrokState(Answer<ServerResponse::ZephrokState> success, FailCallback fail) = 0;
    /// Answers the state that now holds, which is the stored one when `state` is out of date.
    virtual void UpdateZephrokState(
        const ServerResponse::ZephrokState& state, Answer<ServerResponse::ZephrokState> success, FailCallback fail)
        = 0;

    // Reward logs. Adding to one refuses a second claim, gives the reward's items and answers the new log.
    virtual void GetFortuneWheelLog(Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail) = 0;
    virtual void AddFortuneWheelReward(const ServerResponse::FortuneWheelPastReward& reward,
        Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail)
        = 0;
    virtual void AddFortuneWheelTickets(int count, Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail)
        = 0;
    /// Records that the bonus of reaching a player level was paid; asked for in one step with the payment. Refused with
    /// CodeBadRequest when that level's bonus, or a later one, was paid already.
    virtual void ClaimLevelingUpBonus(int level, Callback<> success, FailCallback fail) = 0;
    virtual void AddCurrencyBoxTickets(int count, Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail)
        = 0;
    virtual void GetHolidayCalendarLog(Answer<ServerResponse::HolidayCalendarLog> success, FailCallback fail) = 0;
    virtual void AddHolidayCalendarLog(const ServerResponse::CalendarReward& reward,
        Answer<ServerResponse::HolidayCalendarLog> success, FailCallback fail)
        = 0;
    virtual void GetVudiriRidozLog(Answer<ServerResponse::VudiriridozLog> success, FailCallback fail) = 0;
    virtual void AddVudiriRidozLog(const ServerResponse::VudiriridozLevelSet& levelSet,
        Answer<ServerResponse::VudiriridozLog> success, FailCallback fail)
        = 0;
    virtual void GetSpaceHogLog(Answer<ServerResponse::SpaceHogLog> success, FailCallback fail) = 0;
    virtual void UpdateSpaceHogZapTime(std::int64_t timestamp, int level, Callback<> success, FailCallback fail) = 0;
    virtual void AddSpaceHogReward(
        const ServerResponse::SpaceHogReward& reward, Answer<ServerResponse::SpaceHogLog> success, FailCallback fail)
        = 0;
    virtual void GetQuestProgress(Answer<ServerResponse::QuestsProgress> success, FailCallback fail) = 0;
    virtual void SaveQuestsProgress(const ServerResponse::QuestsProgress& progress,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail, bool overrideTargets)
        = 0;
    virtual void SaveQuestReward(const std::string& questId, const ServerResponse::QuestProgress& data,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail)
        = 0;
    /// Marks the quests' rewards claimed, as `SaveQuestReward` does, but pays nothing: for a claim whose payment is
    /// asked for beside it in one step. Refused when any of them was claimed already.
    virtual void ClaimQuestRewards(const ServerResponse::QuestsProgress& claimed,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail)
        = 0;
    virtual void ResetQuestsProgress(Answer<ServerResponse::QuestsProgress> success, FailCallback fail) = 0;
    virtual void GetLeaderboardsRewardLog(Answer<ServerResponse::LeaderboardsRewardLog> success, FailCallback fail) = 0;
    virtual void AddLeaderboardsReward(const ServerResponse::LeaderboardsRewardEntry& reward,
        const std::vector<ServerResponse::LeaderboardRewardVariationItem>& items,
        Answer<ServerResponse::LeaderboardsRewardLog> success, FailCallback fail)
        = 0;
    virtual void GetEventsRewardLog(Answer<ServerResponse::EventsRewardLog> success, FailCallback fail) = 0;
    virtual void AddEventsRewards(
        const std::vector<RewardBundle>& rewards, Answer<ServerResponse::EventsRewardLog> success, FailCallback fail)
        = 0;
    virtual void GetMilestonesRewardLog(Answer<ServerResponse::MilestonesRewardLog> success, FailCallback fail) = 0;
    virtual void AddMilestonesReward(const ServerResponse::MilestonesRewardEntry& reward,
        Answer<ServerResponse::MilestonesRewardLog> success, FailCallback fail)
        = 0;
};

} // namespace tarnwick
