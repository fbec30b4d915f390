/*
 * Picks the day's levels, tracks when that day ends and adds up the ticket balance. Start requests
 * the configured days, and until they arrive there is no current challenge. GetCurrentChallenge
 * matches that list against Today, and the level, episode and completion queries build on its
 * result. The balance is not stored here: each request recomputes it from the cached level scores
 * and from what the other controllers report as gained or spent. The end of the day lives in
 * KeyValueStore and is updated after the server time has been refreshed.
 */
#include "features/carnival/DailyChallengeController.h"

#include "debug/menu/DebugOverrides.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/ChallengeEpisodes.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/events/QuestController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "features/shop/HolidayCalendarController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "model/events/OutputEvents.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

#include <cmath>

namespace tarnwick {
namespace {

// Today formats with this pattern and ChallengeOn compares the result as text with the configured
// dates, so both must use the same pattern, leading zeros included.
constexpr auto DateFormat = "dd.MM.yyyy";
constexpr auto StreakEndTimeKey = "dc_streakendtime";
constexpr float RestoreDelay = 0.2f;
constexpr float FetchDelay = 0.1f;

/// The text after the last path separator; "unknown" for a level without a path.
} // namespace

REGISTER_COMPONENT(DailyChallengeController);

bool DailyChallengeController::PlayedStreak = false;

void DailyChallengeController::Awake()
{
    SetSingletonName();
}

void DailyChallengeController::Start()
{
    NetworkProvider::ConnectionMethods().GetDailyChallengesConfig(
        [this](const ServerResponse::DailyChallengeConfig& config) { m_dailyChallengeData = config.DailyChallenges; },
        nullptr);
    // The balance depends on the cached scores, so the end of a level is passed on as a ticket
    // update for listeners to read the balance again.
    GameEvents::GamePlay::LevelEnded.Add(this, &DailyChallengeController::LevelCompleted);
}

void DailyChallengeController::LevelCompleted()
{
    GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
}

void DailyChallengeController::Synchronize()
{
    FetchNewChallengeTime();
}

// The remaining time is worked out inside the server time callback, because it is measured from
// the last known server time and would otherwise rest on an old value.
void DailyChallengeController::FetchNewChallengeTime(Callback<> callback)
{
    ServerTimeManager::FetchNewTime(
        [callback] {
            // Must run before the stored end is read below, since this call may replace it.
            const TimeSpan remaining = CalculateRemainingTimeOfTheDay();
            const std::int64_t end = ActiveStreakEndTime();
            Log::Info("@@ Remaining seconds in day :{}", remaining.TotalSeconds());
            Log::Info("@@ StreakEndTime epoch :{}", end);
            Log::Info("@@ StreakEndTime local time :{}", DateTime::FromUnixSeconds(end).ToLocalTime().ToIso());
            callback();
        },
        false);
}

// Measures up to the server's midnight, then stores that moment on the WallClock scale.
// RemainingTime subtracts WallClock again, so a constant offset between the two clocks cancels
// out. With the server at 22:30:00, 5400 seconds remain and the candidate is WallClock plus 5400.
TimeSpan DailyChallengeController::CalculateRemainingTimeOfTheDay()
{
    const DateTime serverNow = DateTime::FromUnixSeconds(ServerTimeManager::LastServerUtcInSeconds());
    const TimeSpan remaining = TimeSpan::FromDays(1) - serverNow.TimeOfDay();
    const auto candidate = WallClock::UnixSeconds() + static_cast<std::int64_t>(std::trunc(remaining.TotalSeconds()));
    const std::int64_t stored = ActiveStreakEndTime();
    // A stored end that is equal or later stays, so repeated calls within a day do not pull the
    // end back.
    if (stored == 0 || stored < candidate) {
        SetActiveStreakEndTime(candidate);
    }
    return remaining;
}

std::int64_t DailyChallengeController::ActiveStreakEndTime()
{
    const std::string text = KeyValueStore::GetString(StreakEndTimeKey, "0");
    try {
        // std::stoll throws both for text that does not start with a number and for one out of
        // range; either case then reads as if nothing was stored.
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void DailyChallengeController::SetActiveStreakEndTime(std::int64_t seconds)
{
    KeyValueStore::SetString(StreakEndTimeKey, std::to_string(seconds));
}

// Depends on an end having been stored: with none, the end counts as 0 and the result is far below
// zero.
TimeSpan DailyChallengeController::RemainingTime()
{
    return TimeSpan::FromSeconds(static_cast<double>(ActiveStreakEndTime() - WallClock::UnixSeconds()));
}

void DailyChallengeController::SetLoadingState(bool loading)
{
    FetchingConfigurationPopup::ShowWhileBusy(loading);
}

std::optional<DateTime> DailyChallengeController::ConvertToDateTime(const std::string& date)
{
    return DateTime::ParseExact(date, DateFormat);
}

// Keeps the entries whose id lies in the daily challenge range, both limits included, so scores of
// other episodes pay no bird toss tickets.
LevelScores DailyChallengeController::DailyChallengeScores(const LevelScores& scores)
{
    LevelScores days;
    for (const auto& [id, day] : scores) {
        if (IsDailyChallengeEpisode(id)) {
            days[id] = day;
        }
    }
    return days;
}

// These are the running sums of m_pointsPerLevel: 1, then 1 + 2 = 3, then 1 + 2 + 3 = 6. The two
// must be changed together, or the announced gain and the balance drift apart. A count of zero or
// less pays nothing.
int DailyChallengeController::PointsForStrike(int count)
{
    // A day's fourth level pays nothing, and must not take away what its first three paid.
    constexpr int DaysPaidLevels = 3;
    constexpr int PaidForWholeDay = 6;
    switch (count) {
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return count >= DaysPaidLevels ? PaidForWholeDay : 0;
    }
}

std::string DailyChallengeController::Today()
{
    // A date chosen in the debug menu replaces the server's day for every query that goes through
    // GetCurrentChallenge.
    if (std::optional<std::string> chosen = DebugBirdTossDropdown::ActiveDate()) {
        return std::move(*chosen);
    }
    return DateTime::FromUnixSeconds(ServerTimeManager::LastServerUtcInSeconds()).Format(DateFormat);
}

std::optional<ServerResponse::DailyChallenge> DailyChallengeController::ChallengeOn(
    const std::vector<DailyChallenge>& days, const std::string& today)
{
    if (days.empty()) {
        return std::nullopt;
    }
    // Exact text match; the dates are parsed only when no configured day matches.
    const auto configured = std::ranges::find(days, today, &DailyChallenge::Date);
    if (configured != days.end()) {
        return *configured;
    }
    // The last entry serves as the latest day, so the list has to be in date order for the
    // continuation below.
    const DailyChallenge& last = days.back();
    const std::optional<DateTime> lastDate = ConvertToDateTime(last.Date);
    const std::optional<DateTime> todayDate = ConvertToDateTime(today);
    if (!lastDate || !todayDate) {
        Log::Warning("A daily challenge's date {} or today's {} is no date", last.Date, today);
        return std::nullopt;
    }
    // A day before the last configured one that is not configured itself has no challenge.
    const int d = (*todayDate - *lastDate).Days();
    if (d <= 0) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(days.size());
    // Ids keep counting past the last day while the levels start over. With three configured days
    // whose last id is 10003, the fourth day after it gets id 10007 and index (4 - 1) % 3 = 0, the
    // first day's levels. The new id gives a repeated day its own score entry.
    return DailyChallenge{today, last.Id + d, days[static_cast<std::size_t>((d - 1) % count)].Levels};
}

std::optional<ServerResponse::DailyChallenge> DailyChallengeController::GetCurrentChallenge() const
{
    return m_dailyChallengeData ? ChallengeOn(*m_dailyChallengeData, Today()) : std::nullopt;
}

OrderedMap<std::string, ServerResponse::DailyChallengeLevel> DailyChallengeController::GetCurrentLevels() const
{
    const std::optional<DailyChallenge> challenge = GetCurrentChallenge();
    return challenge ? ChallengeEpisodes::LevelsByFileName(challenge->Levels)
                     : OrderedMap<std::string, DailyChallengeLevel>{};
}

std::shared_ptr<EpisodeItemData> DailyChallengeController::GetEpisodeItemData() const
{
    // The challenge id is passed on as the episode id, and it is also the key under which the
    // day's scores are looked up.
    const std::optional<DailyChallenge> challenge = GetCurrentChallenge();
    return challenge ? ChallengeEpisodes::EpisodeOf(challenge->Levels, EpisodeWorld::DailyChallenge, challenge->Id)
                     : nullptr;
}

bool DailyChallengeController::CurrentDayLevelsCompleted() const
{
    const std::optional<DailyChallenge> challenge = GetCurrentChallenge();
    if (!challenge) {
        return false;
    }
    // A day without any score has no entry at all, which counts as not completed. Otherwise the
    // number of scored levels is compared with the number configured, without matching names.
    const TournamentScores* day = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(challenge->Id);
    return day != nullptr && day->playerScores.size() == challenge->Levels.size();
}

int DailyChallengeController::DailyChallengeLevelsCount() const
{
    const std::optional<DailyChallenge> challenge = GetCurrentChallenge();
    return challenge ? static_cast<int>(challenge->Levels.size()) : DefaultDailyChallengeLevels;
}

int DailyChallengeController::PointsForPosition(std::size_t position) const
{
    return position < m_pointsPerLevel.size() ? m_pointsPerLevel[position] : 0;
}

// Counts the scored levels of each day rather than which ones they were. One day with two and
// another with three give 3 + 6 = 9 tickets.
int DailyChallengeController::DailyChallengeEarnedTickets() const
{
    int tickets = 0;
    for (const auto& [id, day] : DailyChallengeScores(NetworkProvider::ConnectionMethods().CachedLevelScores())) {
        tickets += PointsForStrike(static_cast<int>(day.playerScores.size()));
    }
    return tickets;
}

int DailyChallengeController::GetRawTicketBalance() const
{
    // Takes a pointer to a controller's member function and deduces the controller type from it. A
    // controller that does not exist contributes 0, so the sum works in scenes that lack some of
    // them.
    const auto termOf = []<class Controller>(int (Controller::*term)() const) {
        const Ref<Controller> controller = Controller::Find();
        return controller ? ((*controller).*term)() : 0;
    };
    int balance = DailyChallengeEarnedTickets();
    balance += termOf(&FortuneWheelController::TicketsGained);
    balance += termOf(&HolidayCalendarController::TicketsGained);
    balance += termOf(&VudiriRidozRewardsController::TicketsGained);
    balance += termOf(&SpaceHogController::TicketsGained);
    balance += termOf(&QuestController::TicketsGained);
    balance += termOf(&EpisodeMilestonesController::TicketsGained);
    balance -= termOf(&SkinsController::TicketsSpent);
    balance -= termOf(&AvatarsController::TicketsSpent);
    return balance;
}

// Covers the six controllers whose gains GetRawTicketBalance adds. One that does not exist counts
// as loaded, because its term is 0 anyway. The two spending controllers are left out, as an unread
// spending log does not push the balance down. A new earning term needs a check here too.
bool DailyChallengeController::AllTermsLoaded()
{
    const Ref<FortuneWheelController> wheel = FortuneWheelController::Find();
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Find();
    const Ref<SpaceHogController> spaceHog = SpaceHogController::Find();
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Find();
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    const Ref<QuestController> quests = QuestController::Find();
    return (!wheel || wheel->IsSynchronized()) && (!sets || sets->IsSynchronized())
        && (!spaceHog || spaceHog->IsSynchronized()) && (!calendar || calendar->IsSynchronized())
        && (!milestones || milestones->IsSynchronized()) && (!quests || quests->IsSynchronized());
}

// A negative balance reads as 0 for the caller. If the logs are loaded, it also triggers a
// one-time refill: with 9 tickets gained and 12 spent, the raw balance is -3, this returns 0 and
// asks for 3 tickets. The refill comes later, so the current call still returns 0.
int DailyChallengeController::GetTicketsAmount()
{
    const int balance = GetRawTicketBalance();
    if (balance >= 0) {
        return balance;
    }
    // A log that could not be read counts as empty, and makes the balance look short without being so.
    if (!AllTermsLoaded()) {
        Log::Warning("Negative balance of tickets {} while an earnings log is not loaded", balance);
        return 0;
    }
    Log::Error("Something went wrong, negative balance of tickets: {}", balance);
    RequestTicketsBalanceRestore(balance);
    return 0;
}

void DailyChallengeController::RequestTicketsBalanceRestore(int balance)
{
    if (m_triedRestoreBalance) {
        return;
    }
    const int missing = std::abs(balance);
    Log::Info("Add {} tickets to inventory to fix negative balance", missing);
    // Set before the delay starts, so that further balance queries during the wait do not queue
    // the same refill again. Nothing here clears it, which limits the refill to one per
    // controller.
    m_triedRestoreBalance = true;
    RoutineRunner::DoAfterRealtimeDelay(RestoreDelay, [missing] {
        // Looked up when the delay is over, since the wheel's controller may be gone by then; in
        // that case no tickets are added.
        if (const Ref<FortuneWheelController> wheel = FortuneWheelController::Find()) {
            wheel->AddExtraCarnivalTickets(missing);
        }
    });
}

void DailyChallengeController::FetchNewConfigFromLobby(Callback<std::shared_ptr<EpisodeItemData>> callback)
{
    SetLoadingState(true);
    RoutineRunner::DoAfterRealtimeDelay(this, FetchDelay, [this, callback] {
        FetchNewChallengeTime([this, callback] {
            // The waiting popup is closed before the episode is handed over, so the callback can
            // open its own screen. The episode may be null when there is no challenge today.
            SetLoadingState(false);
            callback(GetEpisodeItemData());
        });
    });
}

// Works out what the finished level pays and keeps it for LastTicketsGained. Every path writes the
// value, so the gain of an earlier level does not linger. It has to run before the new score
// enters the cache, otherwise a first win would look like a replay.
void DailyChallengeController::CacheTicketsGained(const OutputGameFinished& finished)
{
    const std::optional<DailyChallenge> challenge = GetCurrentChallenge();
    if (!challenge) {
        m_lastTicketsGained = 0;
        return;
    }
    const auto level = std::ranges::find_if(challenge->Levels,
        [&](const DailyChallengeLevel& entry) { return entry.LevelPath.ends_with(finished.levelName); });
    if (level == challenge->Levels.end()) {
        m_lastTicketsGained = 0;
        return;
    }
    const std::string name = LevelNameFormattingUtil::GetMinimalLevelName(finished.levelName);
    const TournamentScores* day = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(challenge->Id);
    const bool replayed = day != nullptr && day->Find(name) != nullptr;
    // The place in the day's list sets the pay: the second level has index 1 and gains 2 tickets
    // on its first win, 0 on a replay.
    m_lastTicketsGained = replayed ? 0 : PointsForPosition(static_cast<std::size_t>(level - challenge->Levels.begin()));
    Log::Info("Daily challenge level ({}) {}, {} ticket(s) gained", finished.levelName,
        replayed ? "replayed" : "completed for the first time", m_lastTicketsGained);
}

} // namespace tarnwick
