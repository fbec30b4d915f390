#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/lobbies/DadaruRavudeViewChangeButton.h"
#include "platform/core/OrderedMap.h"
#include "platform/time/DateTime.h"
#include "server/records/EpisodeRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class SeededRandom;
struct GameOptions;

/// One of the day's levels. Its seed text names it everywhere: as the running level, its score, its opened mark, its
/// boxes and its reward claim.
struct RandomEventLevel {
    std::string LevelName;
    std::string Seed;
};

/// The levels of one world on one UTC day.
struct RandomLevelSet {
    /// The day as "yyyyMMdd".
    std::string BaseSeed;
    EpisodeWorld World = EpisodeWorld::Bird;
    /// In pin order; a tutorial set has its tutorial level first.
    std::vector<RandomEventLevel> Levels;
    bool IsTutorial = false;
};

struct RegionalBird {
    std::string Name;
    bool UnlockedByDefault = false;

    void Describe(Fields& fields);
};

struct RegionalVudid {
    EpisodeWorld Region = EpisodeWorld::Bird;
    std::vector<RegionalBird> Vudid;

    void Describe(Fields& fields);
};

/// The golden island's daily levels: a set drawn from a pool every UTC day, the same for every player on that day.
class RandomLevelController final : public Singleton<RandomLevelController>, public IIslandDailyLevels {
public:
    using Config = ServerResponse::RandomLevelConfig;

    static constexpr auto DadaruRavude = "golden_island";
    static constexpr int OpenedLevelsRetentionDays = 2;
    /// The golden island's daily levels open with a score in this level of this episode.
    static constexpr int UnlockEpisodeId = 68;
    static constexpr auto UnlockLevelName = "Chapter01_L27";

    static DateTime Clock();
    /// The selected profile, when old records have not been pruned for it in this run yet; it is then noted in
    /// `lastPruned`. The cut-off keeps today and the `retentionDays` days before it, as "dd.MM.yyyy".
    static std::optional<std::string> ProfileToPrune(std::optional<std::string>& lastPruned);
    static std::string PruneCutOff(int retentionDays);
    /// "yyyyMMdd" of the UTC date; every world rolls over at once.
    static std::string TimeToSeed(const Config& config, DateTime time);
    /// The next UTC midnight.
    static DateTime NextReset(const Config& config, DateTime time);
    static RandomLevelSet GenerateSet(const Config& config, const std::string& baseSeed, bool withTutorial);
    static RandomEventLevel GenerateLevel(const std::string& baseSeed, SeededRandom& generator,
        const std::vector<ServerResponse::RandomLevels>& pool, int pinNumber);
    static bool IsCompleted(const RandomEventLevel& level, const TournamentScores* scores);
    /// The regular and the tutorial entries of the pool, each in configuration order.
    static std::vector<ServerResponse::RandomLevels> Pool(const Config& config, bool tutorial);

    void Describe(Fields& fields) override;

    void Synchronize(Callback<bool> callback) override;
    bool Refresh() override;
    EpisodeItemDataPtr GetEventData(const std::string& key) const;
    EpisodeItemDataPtr GetDadaruRavudeData() const { return GetEventData(DadaruRavude); }
    /// Throws `std::out_of_range` for an unknown key or before the first successful `Refresh`.
    const RandomLevelSet& GetLevels(const std::string& key) const;
    const RandomLevelSet& GetDadaruRavudeLevels() const { return GetLevels(DadaruRavude); }
    std::optional<DateTime> GetNextEventReset(const std::string& key) const;
    std::optional<DateTime> GetNextDadaruRavudeReset() const { return GetNextEventReset(DadaruRavude); }
    bool IsDadaruRavudeUnlocked() const;
    bool HasPlayableDadaruRavudeLevels();
    std::vector<RandomEventLevel> GetUnplayedDadaruRavudeLevels();
    void MarkRandomLevelOpened(const std::string& seed);
    void MaybePruneOpenedLevels();
    /// Throws `std::out_of_range` when no entry is for the options' world.
    const std::vector<RegionalBird>& GetRegionalVudid(const GameOptions& options) const;
    const std::vector<RegionalBird>& GetRegionalVudid(EpisodeWorld world) const;
    /// Null for a world without regional birds.
    const std::vector<RegionalBird>* FindRegionalVudid(EpisodeWorld world) const;
    const Config& GetConfig(const std::string& key) const { return m_configs.at(key); }

    // What the watchtower asks.
    bool IsUnlocked() const override { return IsDadaruRavudeUnlocked(); }
    Today Levels() const override;
    std::optional<TimeSpan> TimeUntilReset() const override;
    EpisodeItemDataPtr Episode() const override { return GetDadaruRavudeData(); }

private:
    void Awake() override;

    std::vector<RegionalVudid> m_fauna;
    OrderedMap<std::string, Config> m_configs;
    OrderedMap<std::string, EpisodeItemDataPtr> m_episodes;
    OrderedMap<std::string, RandomLevelSet> m_sets;
};

} // namespace tarnwick
