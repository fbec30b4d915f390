#pragma once

#include "framework/runtime/Singleton.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace tarnwick {

struct EpisodeItemData;
struct GameOptions;
struct ThemedLevel;

namespace ManagedError {
struct ErrorData;
}

/// The golden eggs hidden in levels: which object of which level hides one, which reward level it opens, and which the
/// player has found. Every find is written to the episodes' state; a write that fails is kept and tried again until it
/// has been stored.
class GoldenEggsController final : public Singleton<GoldenEggsController> {
public:
    using Entry = ServerResponse::GetGoldenEggsEntry;
    using Acquisition = ServerResponse::GoldenEggAcquisition;

    /// What the acquisition popup shows for a mooncake.
    struct MooncakeInfo {
        int acquired = 0;
        int total = 0;
    };

    /// Seconds before a failed write is tried again.
    static constexpr float ResubmitAcquisitionDelay = 3.0f;
    /// Failures that are retried without a word; later ones ask the player.
    static constexpr int SilentFailures = 2;
    static constexpr int MooncakeStartId = 20;
    static constexpr int MooncakeEndId = 27;
    static constexpr int HolidayCalendarLevelStartId = 29;
    static constexpr int HolidayCalendarLevelEndId = 36;
    /// The egg number of the egg that opens once every mooncake is found.
    static constexpr int MooncakeEggNumber = 20;
    /// The mooncake level whose acquisition carries the mooncake egg's played mark.
    static constexpr std::string_view MooncakeEggLevel = "LevelMC_462";

    static constexpr std::array<std::string_view, 8> MooncakeLevels{"LevelMC_462", "LevelMC_537", "LevelMC_541",
        "LevelMC_450", "LevelMC_453", "LevelMC_534", "LevelMC_531", "LevelMC_456"};
    static constexpr std::array<std::string_view, 12> GoldenEggBlocks{"BLOCKS_ROVER_VIKING_1",
        "BLOCKS_ROVER_PATHFINDER_1", "BLOCKS_ROVER_SPIRIT_1", "BLOCKS_ROVER_PHOENIX_1", "BLOCK_EGGSTEROID",
        "ExtraGoldenEgg", "ExtraSuperBowl", "GoldenMoonCake_1", "BLOCK_MINER_NASAGEAR2_INGAME",
        "BLOCK_MINER_NASAGEAR3_INGAME", "BLOCK_MINER_NASAGEAR4_INGAME", "BLOCK_MINER_NASAGEAR5_INGAME"};

    /// The page of the golden eggs' screen to reopen on, or -1.
    static int LastActiveLevelsPage();
    static void SetLastActiveLevelsPage(int page);
    /// From the controller's creation to its removal.
    static bool IsInitialized();

    /// The stored finds, with those still waiting to be written.
    static std::vector<Acquisition> AcquiredGoldenEggs();

    const std::vector<Entry>& GoldenEggLevels() const { return m_goldenEggLevels; }
    /// 1-based; nothing outside the list.
    std::optional<Entry> GetEntryByIndex(int index) const;
    std::optional<Entry> GetEntryByEggNumber(int eggNumber) const;
    /// The id of the reward level of the egg hidden in a level; 0, with an error, when the level hides none.
    int GetEggsteroidLevelIdToPlay(std::string_view playedLevelName) const;
    std::optional<std::string> GetThemeForLevel(std::string_view rewardLevelName) const;
    /// 3 for a space level, 1 for another theme, 0 without a theme.
    static int GetStarCount(const ThemedLevel& level);
    /// The stars that a golden-egg episode's scores earn: each level counts what it is worth at most, however many its
    /// score reached, and a score of a level the episode does not list counts none.
    static int CountStars(const EpisodeItemData& episode, const std::vector<PlayerLevelScore>& scores);

    static bool IsGoldenEggAcquiredOnLevel(std::string_view levelName);
    bool IsGoldenEggAcquiredForReward(std::string_view rewardLevelName) const;
    static bool IsMooncakeLevel(std::string_view levelName);
    static int TotalMooncakeLevels() { return static_cast<int>(MooncakeLevels.size()); }
    static int UnlockedMooncakeLevelsCount();
    static bool MooncakeGoldenEggUnlocked();
    static bool IsGoldenEggBlock(std::string_view definition);
    /// The objects that belong with a mooncake level's mooncake; false, with an empty set, for other levels.
    static bool MooncakeConnectedByBlock(std::string_view levelName, std::set<std::string>& names);
    static bool IsHolidayCalendarLevel(int id);
    /// A found egg whose reward level has not been started yet.
    static bool AnyGoldenEggUnplayed();

    /// A block of the running level has been destroyed: finds the egg it hides.
    void CheckInGameHit(const GameOptions& options, std::string_view objectName, Vec2 position);
    void SaveAcquiredGoldenEgg(const std::string& levelName, bool played);
    void SaveGoldenEggForHolidayCalendar(const std::string& levelName, bool played);
    /// A reward level has been started: the egg that opened it counts as played.
    void SetGoldenEggPlayedOnce(std::string_view rewardLevelName);
    void StopResubmitAcquisitionRoutine();

    /// Finds that have not been written yet, oldest first.
    const std::vector<Acquisition>& PendingAcquisitions() const { return m_pending; }
    bool IsSubmitAcquisitionInProgress() const { return m_isSubmitAcquisitionInProgress; }
    int SubmissionFailures() const { return m_submissionFailure; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ApplyRewardLevelThemes() const;
    void CheckGoldenEggAcquisition(const Entry& entry, const GameOptions& options, Vec2 position);
    void Enqueue(Acquisition acquisition);
    void SubmitNext();
    void OnSubmitted(const Acquisition& acquisition);
    void OnSubmitAcquisitionFail(const ManagedError::ErrorData& error);
    void ResubmitLater();
    static void OnAcquisitionAnimationShown();
    const Entry* FindBySource(std::string_view levelName) const;
    const Entry* FindByReward(std::string_view rewardLevelName) const;

    std::vector<Entry> m_goldenEggLevels;
    std::vector<Acquisition> m_pending;
    bool m_isSubmitAcquisitionInProgress = false;
    bool m_wasRetried = false;
    int m_submissionFailure = 0;
    RoutineHandle m_resubmitAcquisitionRoutine;
};

} // namespace tarnwick
