/*
 * Turns server configurations into daily level sets and answers which of those levels are
 * completed or already opened. Awake takes the configurations and builds episode data; Refresh
 * then fills m_sets from the UTC date, and must succeed before the set getters can be used. Each
 * set comes from a generator seeded with the date text, and each level gets a seed text that also
 * keys its score and its opened mark. Scores and marks stay with the network connection, so
 * completion is looked up on every query rather than stored here. Old marks are pruned when
 * unplayed levels are requested.
 */
#include "features/carnival/random/RandomLevelController.h"

#include "cloud/VuzController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "model/GameOptions.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick {

REGISTER_COMPONENT(RandomLevelController);

namespace {

// Shared by the opened marks and the prune cut-off, which must agree. The day comes first, so
// comparing two such strings as text does not give date order.
constexpr auto DateFormat = "dd.MM.yyyy";

/// The profile whose old marks were pruned in this run.
EngineLocal<std::optional<std::string>> prunedProfile;

const TournamentScores* ScoresOf(int episodeId)
{
    const LevelScores& scores = NetworkProvider::ConnectionMethods().CachedLevelScores();
    return scores.contains(episodeId) ? &scores.at(episodeId) : nullptr;
}

} // namespace

void RegionalBird::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("UnlockedByDefault", UnlockedByDefault);
}

void RegionalVudid::Describe(Fields& fields)
{
    fields.Add("Region", Region);
    fields.Add("Vudid", Vudid);
}

void RandomLevelController::Describe(Fields& fields)
{
    fields.Add("Fauna", m_fauna);
}

void RandomLevelController::Awake()
{
    SetSingletonName();
    m_configs = NetworkProvider::ConnectionMethods().GetAllRandomLevels();
    for (const auto& [key, config] : m_configs) {
        auto data = std::make_shared<EpisodeItemData>();
        data->EpisodeId = config.EpisodeId;
        data->FolderName = config.Folder;
        data->World = config.World;
        data->ShortTrajectory = 1;
        data->IsLocked = false;
        for (const ServerResponse::RandomLevels& entry : config.Levels) {
            data->Levels.push_back({entry.Level, entry.Theme});
        }
        m_episodes[key] = std::move(data);
    }
}

DateTime RandomLevelController::Clock()
{
    return ServerTimeManager::ApproximateRealUtcNow();
}

std::string RandomLevelController::TimeToSeed(const Config& /*config*/, DateTime time)
{
    // Converting first makes the day independent of the caller's zone: 23:00 at two hours behind
    // UTC is 01:00 on the next UTC day and takes that day's seed.
    return time.ToUniversalTime().Format("yyyyMMdd");
}

DateTime RandomLevelController::NextReset(const Config& /*config*/, DateTime time)
{
    return time.ToUniversalTime().Date().AddDays(1).WithKind(DateTimeKind::Utc);
}

std::vector<ServerResponse::RandomLevels> RandomLevelController::Pool(const Config& config, bool tutorial)
{
    std::vector<ServerResponse::RandomLevels> pool;
    std::ranges::copy_if(config.Levels, std::back_inserter(pool),
        [tutorial](const ServerResponse::RandomLevels& entry) { return entry.Tutorial == tutorial; });
    return pool;
}

RandomLevelSet RandomLevelController::GenerateSet(const Config& config, const std::string& baseSeed, bool withTutorial)
{
    RandomLevelSet set{.BaseSeed = baseSeed, .World = config.World, .Levels = {}, .IsTutorial = withTutorial};
    SeededRandom generator(StableStringHash(baseSeed));
    const std::vector<ServerResponse::RandomLevels> regular = Pool(config, false);
    // Regular pins are drawn before the tutorial level from one shared generator, so new and
    // returning players get identical regular levels; drawing the tutorial first would shift every
    // later draw. A LevelsPerDay of 3 gives pins 1 to 3, and the tutorial makes four levels with
    // pin 0 in front.
    for (int pin = 1; pin <= config.LevelsPerDay; ++pin) {
        set.Levels.push_back(GenerateLevel(baseSeed, generator, regular, pin));
    }
    if (withTutorial) {
        set.Levels.insert(set.Levels.begin(), GenerateLevel(baseSeed, generator, Pool(config, true), 0));
    }
    return set;
}

RandomEventLevel RandomLevelController::GenerateLevel(const std::string& baseSeed, SeededRandom& generator,
    const std::vector<ServerResponse::RandomLevels>& pool, int pinNumber)
{
    // The index range below would be empty. A tutorial set reaches this when the configuration has
    // no tutorial entries.
    if (pool.empty()) {
        throw std::out_of_range("A daily level is drawn from an empty pool");
    }
    const int index = generator.Next(0, static_cast<int>(pool.size()));
    const std::string& name = pool[static_cast<std::size_t>(index)].Level;
    // Draws do not exclude earlier ones, so one level can appear twice in a day; the pin number
    // keeps the texts apart. Base seed B, pin 2 and level L7 give B#2_L7.
    std::string seed = fmt::format("{}#{}_{}", baseSeed, pinNumber, name);
    Log::Info("[{}] Using seed {} = hash('{}')", pinNumber, StableStringHash(seed), seed);
    return {.LevelName = name, .Seed = std::move(seed)};
}

bool RandomLevelController::IsCompleted(const RandomEventLevel& level, const TournamentScores* scores)
{
    if (scores == nullptr) {
        return false;
    }
    // Scores are matched by seed text rather than level name, so stars earned in the same level on
    // another day or pin do not count.
    const auto score = std::ranges::find(scores->playerScores, level.Seed, &PlayerLevelScore::levelName);
    return score != scores->playerScores.end() && score->stars > 0;
}

void RandomLevelController::Synchronize(Callback<bool> callback)
{
    // Only the time is fetched here; callers still run Refresh to build the sets. The callback
    // gets false when no server time is known after the fetch.
    ServerTimeManager::FetchNewTime([callback = std::move(callback)] {
        if (callback) {
            callback(ServerTimeManager::HasServerTime());
        }
    });
}

bool RandomLevelController::Refresh()
{
    if (!ServerTimeManager::HasServerTime()) {
        return false;
    }
    const DateTime now = Clock();
    for (const auto& [key, config] : m_configs) {
        const std::string baseSeed = TimeToSeed(config, now);
        // A set is kept for its whole UTC day, so its tutorial choice stays put even after the
        // first score arrives. A new date replaces it.
        if (m_sets.contains(key) && m_sets.at(key).BaseSeed == baseSeed) {
            continue;
        }
        Log::Info("Regenerating random level set for '{}' with seed {}", key, baseSeed);
        const TournamentScores* scores = ScoresOf(config.EpisodeId);
        m_sets[key] = GenerateSet(config, baseSeed, scores == nullptr || scores->playerScores.empty());
    }
    return true;
}

EpisodeItemDataPtr RandomLevelController::GetEventData(const std::string& key) const
{
    return m_episodes.at(key);
}

const RandomLevelSet& RandomLevelController::GetLevels(const std::string& key) const
{
    return m_sets.at(key);
}

std::optional<DateTime> RandomLevelController::GetNextEventReset(const std::string& key) const
{
    if (!ServerTimeManager::HasServerTime()) {
        return std::nullopt;
    }
    return NextReset(m_configs.at(key), Clock());
}

bool RandomLevelController::IsDadaruRavudeUnlocked() const
{
    const TournamentScores* scores = ScoresOf(UnlockEpisodeId);
    if (scores == nullptr) {
        return false;
    }
    return std::ranges::any_of(scores->playerScores,
        [](const PlayerLevelScore& score) { return score.levelName == UnlockLevelName && score.stars != 0; });
}

bool RandomLevelController::HasPlayableDadaruRavudeLevels()
{
    // Refresh has to precede the level lookup because GetLevels throws without a set, and the key
    // check guards the lookups of both data and levels.
    if (!IsDadaruRavudeUnlocked() || !Refresh() || !m_configs.contains(DadaruRavude)) {
        return false;
    }
    const TournamentScores* scores = ScoresOf(GetDadaruRavudeData()->EpisodeId);
    return std::ranges::any_of(GetDadaruRavudeLevels().Levels,
        [scores](const RandomEventLevel& level) { return !IsCompleted(level, scores); });
}

std::vector<RandomEventLevel> RandomLevelController::GetUnplayedDadaruRavudeLevels()
{
    MaybePruneOpenedLevels();
    const std::vector<ServerResponse::RandomLevelOpened>* marks
        = NetworkProvider::ConnectionMethods().RandomLevelsOpened();
    std::vector<RandomEventLevel> unplayed;
    for (const RandomEventLevel& level : GetDadaruRavudeLevels().Levels) {
        // This tests the opened mark, not the stars: a level started but not won is left out here
        // while HasPlayableDadaruRavudeLevels still counts it. Without any marks, the whole set is
        // unplayed.
        const bool opened = marks != nullptr
            && std::ranges::any_of(
                *marks, [&](const ServerResponse::RandomLevelOpened& mark) { return mark.Seed == level.Seed; });
        if (!opened) {
            unplayed.push_back(level);
        }
    }
    return unplayed;
}

void RandomLevelController::MarkRandomLevelOpened(const std::string& seed)
{
    if (seed.empty()) {
        Log::Warning("MarkRandomLevelOpened called with empty seed");
        return;
    }
    const bool isCurrent = std::ranges::any_of(m_sets, [&seed](const auto& entry) {
        return std::ranges::any_of(
            entry.second.Levels, [&seed](const RandomEventLevel& level) { return level.Seed == seed; });
    });
    if (!isCurrent) {
        Log::Warning("MarkRandomLevelOpened called with invalid seed");
        return;
    }
    IConnectionMethods& connection = NetworkProvider::ConnectionMethods();
    const std::vector<ServerResponse::RandomLevelOpened>* marks = connection.RandomLevelsOpened();
    if (marks != nullptr && std::ranges::any_of(*marks, [&seed](const auto& mark) { return mark.Seed == seed; })) {
        return;
    }
    ServerResponse::RandomLevelOpened mark;
    mark.Seed = seed;
    mark.Date = Clock().Format(DateFormat);
    // The error handler copies the seed because the caller's string may be gone when a late error
    // arrives. A failure is only logged.
    connection.SubmitRandomLevelOpened(
        nullptr,
        [seed](const ManagedError::ErrorData& error) {
            Log::Error("Failed to save opened level {}: {}", seed, error.errorMessage);
        },
        mark);
}

std::optional<std::string> RandomLevelController::ProfileToPrune(std::optional<std::string>& lastPruned)
{
    const Ref<VuzController> cloud = VuzController::Find();
    if (!cloud || !cloud->SelectedProfile() || cloud->SelectedProfile()->OriginalName.empty()
        || lastPruned == cloud->SelectedProfile()->OriginalName) {
        return std::nullopt;
    }
    // Noting the name before the request means a failed prune is not repeated for the same
    // profile. One name is remembered, so switching from A to B and back to A prunes three times.
    lastPruned = cloud->SelectedProfile()->OriginalName;
    return lastPruned;
}

std::string RandomLevelController::PruneCutOff(int retentionDays)
{
    return Clock().AddDays(-retentionDays).Format(DateFormat);
}

void RandomLevelController::MaybePruneOpenedLevels()
{
    if (!ProfileToPrune(*prunedProfile)) {
        return;
    }
    const std::string cutOff = PruneCutOff(OpenedLevelsRetentionDays);
    NetworkProvider::ConnectionMethods().PruneRandomLevelsOpened(
        nullptr,
        [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to prune opened levels: {}", error.errorMessage);
        },
        cutOff);
}

const std::vector<RegionalBird>& RandomLevelController::GetRegionalVudid(const GameOptions& options) const
{
    return GetRegionalVudid(options.World);
}

const std::vector<RegionalBird>& RandomLevelController::GetRegionalVudid(EpisodeWorld world) const
{
    const std::vector<RegionalBird>* birds = FindRegionalVudid(world);
    if (birds == nullptr) {
        throw std::out_of_range("No regional birds for the level's world");
    }
    return *birds;
}

const std::vector<RegionalBird>* RandomLevelController::FindRegionalVudid(EpisodeWorld world) const
{
    // The first entry for a world wins. The returned pointer leads into m_fauna and holds only
    // while that list is unchanged.
    const auto entry = std::ranges::find(m_fauna, world, &RegionalVudid::Region);
    return entry != m_fauna.end() ? &entry->Vudid : nullptr;
}

IIslandDailyLevels::Today RandomLevelController::Levels() const
{
    Today today;
    // No refresh happens here, so past midnight the counts describe the old set until Refresh
    // runs. Without a set the default value is returned.
    if (!m_sets.contains(DadaruRavude)) {
        return today;
    }
    const RandomLevelSet& set = GetDadaruRavudeLevels();
    const TournamentScores* scores = ScoresOf(GetDadaruRavudeData()->EpisodeId);
    today.levels = static_cast<int>(set.Levels.size());
    today.isTutorial = set.IsTutorial;
    today.open = static_cast<int>(std::ranges::count_if(
        set.Levels, [scores](const RandomEventLevel& level) { return !IsCompleted(level, scores); }));
    return today;
}

std::optional<TimeSpan> RandomLevelController::TimeUntilReset() const
{
    // The reset lookup uses at(), which would throw for a missing configuration. At 22:30 UTC the
    // result is one and a half hours.
    if (!m_configs.contains(DadaruRavude)) {
        return std::nullopt;
    }
    const std::optional<DateTime> reset = GetNextDadaruRavudeReset();
    if (!reset) {
        return std::nullopt;
    }
    return *reset - Clock();
}

} // namespace tarnwick
