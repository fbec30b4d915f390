/*
 * Implements the server interface on the device itself. Configurations come from JSON resources,
 * while the player's and the account's data live in cloud documents that m_documents reads and
 * writes. A typical change runs as a gated step, which reads the document, alters it, saves it and
 * then calls back. Scores, unpaid stars and the episodes' state are also held in memory, and the
 * state there follows its document only after a save, so that a failed one does not leave memory
 * ahead of storage.
 */
#pragma once

#include "server/IConnectionMethods.h"
#include "server/local/GameDocuments.h"

namespace tarnwick {

/// The game server that runs on the device. It answers from the resources under "Responses/" and keeps the player's
/// state in cloud documents. Each group of operations has a source file of its own in this folder.
class DummyConnectionMethods final : public IConnectionMethods {
public:
    /// Forgets what was read of the previous profile's documents.
    void ResetGameState() { m_documents.InvalidateGameStateCache(); }
    /// The coins for raising a level from one number of stars to another.
    static int CoinsReceived(int tournamentId, int newScoreLevel, int oldScoreLevel);

    // Left to m_documents, because the gated operations such as SaveAccountPreferences run through
    // that same object.
    void InOneStep(const std::function<void()>& calls) override { m_documents.InOneStep(calls); }

    // Inventory and shop
    void UseItem(Answer<ServerResponse::Inventory> success, FailCallback fail,
        const PowerupRequest::RequestBody& requestBody) override;
    // The two overloads differ in how they name the goods: by product id here, by ShopItemData in
    // the next. The quantity is text in both.
    void PurchaseShopItemsWithVirtualCurrency(int apiVersion, Answer<ServerResponse::Purchase> success,
        FailCallback fail, const std::string& productId, const std::string& quantity,
        const std::string& purchaseType) override;
    void PurchaseShopItemsWithVirtualCurrency(int apiVersion, Answer<ServerResponse::Purchase> success,
        FailCallback fail, const ShopItemData& data, const std::string& quantity,
        const std::string& purchaseType) override;
    // Answers from a resource before it returns, never calls `fail`, and reads nothing if
    // `success` is empty. GetUserConfig, GetBirdIslandEpisodes, GetGoldenEggs and
    // GetDailyChallengesConfig behave the same way.
    void GetShopListing(Answer<ServerResponse::ShopList> success, FailCallback fail) override;
    void GetUserConfig(Answer<ServerResponse::GetUserConfig> success, FailCallback fail) override;
    void GetInventory(Answer<ServerResponse::Inventory> success, FailCallback fail) override;
    void AddBatchItems(const std::vector<ServerResponse::Inventory::BatchEntryItem>& items, Callback<> success,
        FailCallback fail) override;
    void GetServerTime(Answer<ServerResponse::ServerTime> success, FailCallback fail) override;
    void PurchaseBirdCoins(Answer<ServerResponse::Inventory> success, FailCallback fail, int coins) override;
    // Has no callbacks, so the caller gets no word here of when the grant is stored or whether it
    // failed.
    void GrantItems(const std::string& itemId, int amount) override;
    void SetActiveNonConsumable(const std::string& id, bool enable, Callback<> success, FailCallback fail) override;

    // Scores
    void PayOwedCoins(Answer<ServerResponse::Inventory> success, FailCallback fail) override;
    void SubmitScore(Callback<const ServerResponse::Inventory&, int, int> success, FailCallback fail,
        const LevelSubmission& submission) override;
    void SubmitCheatScores(int episodeId, Callback<int, int> success, FailCallback fail,
        const std::vector<LevelSubmission>& submissions) override;
    void GetOwnEpisodeScores(int tournamentId, Answer<TournamentScores> success, FailCallback fail) override;
    void GetEpisodeScore(int tournamentId, Answer<TournamentScores> success, FailCallback fail) override;
    int GetHighScoreOfCurrentLevel(int episodeId, const std::string& level) const override;
    void GetLevelScoresAndEpisodeState(OnSuccessFetchLevelScoresAndEpisodeState success, FailCallback fail) override;
    void ClearLocalLevelScores() override;
    // Narrower than ClearLocalLevelScores: it is given one episode and the names of the levels
    // concerned.
    void ForgetCachedLevelScores(int episodeId, const std::vector<std::string>& levelNames) override;
    // Maps an episode id to that episode's scores, which are found by level name; AnalyticsSession
    // counts and searches them. The result is a reference, so copy what has to outlast a later
    // change of the scores.
    const LevelScores& CachedLevelScores() const override;
    // The optional holds a copy, which stays valid when the scores change, unlike the pointer from
    // TryGetEpisodeScores.
    std::optional<PlayerLevelScore> GetLevelScore(int episodeId, int levelNumber) const override;
    const std::vector<PlayerLevelScore>* TryGetEpisodeScores(int episodeId) const override;
    std::pair<int, int> LastPlayedLevelOfOldPlayer() const override;

    // Episodes and golden eggs
    void GetBirdIslandEpisodes(Answer<ServerResponse::BirdIslandEpisodes> success, FailCallback fail) override;
    void GetEpisodesState(Answer<ServerResponse::BirdIslandEpisodesState> success, FailCallback fail) override;
    void UnlockNextEpisode(int nextEpisodeId, Callback<> success, FailCallback fail) override;
    // Null while no states are cached, which callers must allow for: the analytics then use the
    // profile's CurrentStars. The vector stays the property of this object.
    const std::vector<ServerResponse::EpisodeCurrentState>* CachedEpisodeCurrentStates() const override;
    // The fixed configuration of the eggs; the player's own acquisitions are submitted and read
    // through the two methods below.
    void GetGoldenEggs(Answer<ServerResponse::GoldenEggsConfig> success, FailCallback fail) override;
    void SubmitAcquisition(
        Callback<> success, FailCallback fail, const ServerResponse::GoldenEggAcquisition& acquisition) override;
    const std::vector<ServerResponse::GoldenEggAcquisition>* GoldenEggAcquisitions() const override;

    // Event levels and random levels
    OrderedMap<std::string, ServerResponse::EventLevelConfig> GetAllEventLevels() const override;
    // Looks up one key in the map that GetAllEventLevels reads, and gives nothing for an unknown
    // key. GetRandomLevels does the same for random levels.
    std::optional<ServerResponse::EventLevelConfig> GetEventLevels(const std::string& eventKey) const override;
    OrderedMap<std::string, ServerResponse::RandomLevelConfig> GetAllRandomLevels() const override;
    std::optional<ServerResponse::RandomLevelConfig> GetRandomLevels(const std::string& eventKey) const override;
    void SubmitRandomLevelBlockAcquisition(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelBlockAcquisition& acquisition) override;
    const std::vector<ServerResponse::RandomLevelBlockAcquisition>* RandomLevelBlockAcquisitions() const override;
    void PruneRandomLevelBlockAcquisitions(
        Callback<> success, FailCallback fail, const std::string& oldestValidDate) override;
    void SubmitRandomLevelRewardClaimed(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelRewardClaimed& rewardClaimed) override;
    const std::vector<ServerResponse::RandomLevelRewardClaimed>* RandomLevelRewardsClaimed() const override;
    void PruneRandomLevelRewardsClaimed(
        Callback<> success, FailCallback fail, const std::string& oldestValidDate) override;
    void SubmitRandomLevelOpened(
        Callback<> success, FailCallback fail, const ServerResponse::RandomLevelOpened& openedLevel) override;
    const std::vector<ServerResponse::RandomLevelOpened>* RandomLevelsOpened() const override;
    void PruneRandomLevelsOpened(Callback<> success, FailCallback fail, const std::string& oldestValidDate) override;

    // What the profiles of the account share
    void LoadLevelLeaderboard(Answer<LevelLeaderboardData> success, FailCallback fail) override;
    // Merges and does not replace. A player stored with 900 on a level who comes in with 700 keeps
    // the 900, and players missing from `leaderboard` stay in the document.
    void SaveLevelLeaderboard(const LevelLeaderboardData& leaderboard, Callback<> success, FailCallback fail) override;
    // Changes the stored document only, not the board that LevelLeaderboardManager holds.
    // `success` also runs when no board is stored.
    void RemoveFromLevelLeaderboard(const std::string& playerId, Callback<> success, FailCallback fail) override;
    // Merges by the higher score like the level board, and passes the result on to
    // LeaderboardsController.
    void SaveCompetitionBoard(
        const CompetitionLeaderboardData& leaderboardData, Callback<> success, FailCallback fail) override;
    void LoadCompetitionBoard(Answer<CompetitionLeaderboardData> success, FailCallback fail) override;
    // Achievements are told apart by name, and saving one twice stores it once. The flag for
    // `success` tells whether it was new and still incomplete.
    void SaveUnlockedAchievements(
        const ServerResponse::AchievementData& achievement, Callback<bool> success, FailCallback fail) override;
    void UpdateAchievementStatus(
        const std::string& achievement, bool status, Callback<> success, FailCallback fail) override;
    void GetUnlockedAchievements(Answer<ServerResponse::SavedAchievements> success, FailCallback fail) override;
    // The flag has a document of its own, apart from the list of achievements.
    void UpdateReminderStatus(bool status, Callback<> success, FailCallback fail) override;
    void GetAccountPreferences(Answer<ServerResponse::AccountPreferences> success, FailCallback fail) override;
    void SaveAccountPreferences(
        const ServerResponse::AccountPreferences& prefs, Callback<> success, FailCallback fail) override;

    // The features' configurations
    void GetDailyChallengesConfig(Answer<ServerResponse::DailyChallengeConfig> success, FailCallback fail) override;
    // This group returns records by value and goes back to the resource on each call, so a caller
    // that needs one often should keep it.
    ServerResponse::WeeklyChallengeConfig GetWeeklyChallengesConfig() const override;
    ServerResponse::FortuneWheelConfiguration GetFortuneWheelConfiguration() const override;
    ServerResponse::HolidayCalendarConfig GetHolidayCalendarRewardsConfig() const override;
    ServerResponse::VudiriRidozConfig GetVudiriRidozConfig() const override;
    ServerResponse::SpaceHogConfig GetSpaceHogConfig() const override;
    ServerResponse::LeaderboardRewardConfig GetLeaderboardRewardConfig() const override;

    // Eagle powers
    void GetZephrokState(Answer<ServerResponse::ZephrokState> success, FailCallback fail) override;
    // The answer carries a state again, so the caller can take it over without a second request.
    void UpdateZephrokState(const ServerResponse::ZephrokState& state, Answer<ServerResponse::ZephrokState> success,
        FailCallback fail) override;

    // Reward logs
    void GetFortuneWheelLog(Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail) override;
    // Answers with a log and not merely with success, which saves the caller another
    // GetFortuneWheelLog.
    void AddFortuneWheelReward(const ServerResponse::FortuneWheelPastReward& reward,
        Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail) override;
    void AddFortuneWheelTickets(int count, Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail) override;
    // Unlike the ticket methods around it, this one reports success without a log.
    void ClaimLevelingUpBonus(int level, Callback<> success, FailCallback fail) override;
    // Answers with a FortuneWheelLog, the same record that AddFortuneWheelTickets gives.
    void AddCurrencyBoxTickets(int count, Answer<ServerResponse::FortuneWheelLog> success, FailCallback fail) override;
    void GetHolidayCalendarLog(Answer<ServerResponse::HolidayCalendarLog> success, FailCallback fail) override;
    void AddHolidayCalendarLog(const ServerResponse::CalendarReward& reward,
        Answer<ServerResponse::HolidayCalendarLog> success, FailCallback fail) override;
    void GetVudiriRidozLog(Answer<ServerResponse::VudiriridozLog> success, FailCallback fail) override;
    void AddVudiriRidozLog(const ServerResponse::VudiriridozLevelSet& levelSet,
        Answer<ServerResponse::VudiriridozLog> success, FailCallback fail) override;
    void GetSpaceHogLog(Answer<ServerResponse::SpaceHogLog> success, FailCallback fail) override;
    void UpdateSpaceHogZapTime(std::int64_t timestamp, int level, Callback<> success, FailCallback fail) override;
    void AddSpaceHogReward(const ServerResponse::SpaceHogReward& reward, Answer<ServerResponse::SpaceHogLog> success,
        FailCallback fail) override;
    void GetQuestProgress(Answer<ServerResponse::QuestsProgress> success, FailCallback fail) override;
    void SaveQuestsProgress(const ServerResponse::QuestsProgress& progress,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail, bool overrideTargets) override;
    void SaveQuestReward(const std::string& questId, const ServerResponse::QuestProgress& data,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail) override;
    void ClaimQuestRewards(const ServerResponse::QuestsProgress& claimed,
        Answer<ServerResponse::QuestsProgress> success, FailCallback fail) override;
    void ResetQuestsProgress(Answer<ServerResponse::QuestsProgress> success, FailCallback fail) override;
    void GetLeaderboardsRewardLog(Answer<ServerResponse::LeaderboardsRewardLog> success, FailCallback fail) override;
    void AddLeaderboardsReward(const ServerResponse::LeaderboardsRewardEntry& reward,
        const std::vector<ServerResponse::LeaderboardRewardVariationItem>& items,
        Answer<ServerResponse::LeaderboardsRewardLog> success, FailCallback fail) override;
    void GetEventsRewardLog(Answer<ServerResponse::EventsRewardLog> success, FailCallback fail) override;
    void AddEventsRewards(const std::vector<RewardBundle>& rewards, Answer<ServerResponse::EventsRewardLog> success,
        FailCallback fail) override;
    void GetMilestonesRewardLog(Answer<ServerResponse::MilestonesRewardLog> success, FailCallback fail) override;
    void AddMilestonesReward(const ServerResponse::MilestonesRewardEntry& reward,
        Answer<ServerResponse::MilestonesRewardLog> success, FailCallback fail) override;

private:
    /// The stars between which a level's coins are still owed, because no attempt to save them has succeeded. The
    /// stored inventory keeps the same record, which outlives the process.
    struct UnpaidStars {
        // A level raised from 1 star to 3 has 1 here and 3 in `reached`, so the coins for its
        // second and third star are owed. Equal numbers, such as the initial zeros, owe nothing.
        int before = 0;
        int reached = 0;
    };

    void UpdateLocalScore(const LevelSubmission& submission);
    // Returns the new document and leaves saving it to the caller, whereas MergeScores works on
    // the document it is given.
    Json MakeNewScores(const GatedStep& step, int episodeId, const std::vector<std::string>& levelNames);
    void MergeScores(Json& document, int episodeId, const std::vector<std::string>& levelNames);
    // Joins the caller's step instead of opening one of its own. `level` has the form of the keys
    // of m_unpaidStars: the episode's id, then the level's name.
    void PayForStars(GatedStep& step, const std::pair<int, std::string>& level);
    std::pair<int, int> TotalStarsAndFeathers() const;
    /// The stars of a golden-egg episode, counted from its scores; nothing for another episode.
    std::optional<int> GoldenEggStars(int episodeId) const;
    /// Counts the golden-egg episodes' stars in the state in memory again from their scores, since older saves stored
    /// every star that such a level's score reached.
    void RecountGoldenEggStars();

    /// Throws while none has been fetched.
    ServerResponse::BirdIslandEpisodesState& EpisodesState();
    /// The episodes' document with the episode's stars and feathers as its scores give them; the state in memory takes
    /// them once the step is saved.
    Json MakeNewEpisodesState(GatedStep& step, int episodeId);
    // Belongs after the save of that episode. If it ran earlier, a failed save would leave stars
    // in memory that no document has.
    void TakeEpisodeIntoMemory(const ServerResponse::EpisodeCurrentState& saved);
    void RaiseProfileTotals() const;
    /// Makes the same change to the state in memory and to its document, which starts from memory when none is stored.
    /// The change is made to memory once the document is saved, so it must come to the same when made twice.
    using EpisodesStateChange = std::function<void(ServerResponse::BirdIslandEpisodesState& memory, Json& document)>;
    // A `change` that sets a count to 5, or raises it to at least 5, fits the rule above; one that
    // adds 5 would add 10 where both runs meet the same data. `label` names the operation, as the
    // one given to RunGated does.
    void ChangeEpisodesState(const char* label, Callback<> success, FailCallback fail, EpisodesStateChange change);

    // ResetGameState reaches this member alone; the scores, unpaid stars and episodes' state below
    // are held apart from its cache.
    GameDocuments m_documents;
    // By episode id, each entry holding its scores by level name.
    LevelScores m_levelScores;
    /// By episode id and level name.
    std::map<std::pair<int, std::string>, UnpaidStars> m_unpaidStars;
    // Empty until the state has been fetched, which is when EpisodesState throws. That differs
    // from a fetched state that has no episodes in it.
    std::optional<ServerResponse::BirdIslandEpisodesState> m_episodesState;
};

} // namespace tarnwick
