/*
 * Works out which challenge week the clock is in, and runs the zap as a cycle of four modes:
 * ready, waiting for a level, active, cooling down. Start loads the weeks, and Synchronize then
 * fetches the server's log, from which the zap's mode, the claimed flags and the ticket total are
 * derived. Between fetches, clicks and claims change that state locally. Time limits are compared
 * with the clock when a method is called, not by a timer, so an expired mode stays until something
 * such as OnPopupOpen moves it on.
 */
#include "features/carnival/SpaceHogController.h"

#include "cloud/VuzController.h"
#include "features/carnival/ChallengeEpisodes.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/tutorials/TutorialType.h"
#include "hud/tutorials/TutorialsController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/Analytics.h"

namespace tarnwick {
namespace {

constexpr auto DateFormat = "dd.MM.yyyy";

// A date that can't be parsed becomes the earliest possible one, so ChallengeAt takes that week
// for long past and skips it.
DateTime StartOf(const ServerResponse::SpaceHogChallenge& challenge)
{
    return DateTime::ParseExact(challenge.Date, DateFormat).value_or(DateTime::MinValue());
}

} // namespace

REGISTER_COMPONENT(SpaceHogController);

// The kind is dropped here as it is for the zap's time in RefreshCached, so both sides of the
// comparisons are plain local times.
DateTime SpaceHogController::Now()
{
    return WallClock::Now().WithKind(DateTimeKind::Unspecified);
}

// Expects the weeks in ascending order, since the first one that hasn't ended wins; before the
// first week starts, that first week is the answer. A week's end is exclusive: at exactly seven
// days after its start the next one applies.
std::optional<ServerResponse::SpaceHogChallenge> SpaceHogController::ChallengeAt(
    const std::vector<SpaceHogChallenge>& weeks, DateTime now)
{
    for (const SpaceHogChallenge& week : weeks) {
        if (now < StartOf(week).AddDays(ChallengeLengthDays)) {
            return week;
        }
    }
    // Has to come before front() and the modulo below, which both need at least one week.
    if (weeks.empty()) {
        return std::nullopt;
    }
    const DateTime anchor = StartOf(weeks.front());
    // Whole weeks since the first start. With two weeks starting on 01.01. and 08.01., the 24.01.
    // is 23 days on, so weeksSince is 3: the week starts on 22.01., has id 4 and takes the second
    // week's levels, as 3 % 2 is 1. Such ids continue the configured ones only if those count up
    // from 1 without gaps.
    const int weeksSince = (now - anchor).Days() / ChallengeLengthDays;
    return SpaceHogChallenge{anchor.AddDays(ChallengeLengthDays * weeksSince).Format(DateFormat), weeksSince + 1,
        weeks[static_cast<std::size_t>(weeksSince) % weeks.size()].Levels};
}

int SpaceHogController::TicketsOf(const std::vector<ServerResponse::SpaceHogReward>& rewards)
{
    int tickets = 0;
    // Log entries carry ids with the offset, so 50025 is the last week whose rewards count
    // whatever the item, and from 50026 on the item has to match.
    for (const ServerResponse::SpaceHogReward& reward : rewards) {
        // Rewards of the first weeks were counted as tickets whatever they were.
        if (reward.ChallengeId < FirstChallengeOfTicketRewardsOnly
            || reward.ItemId == Constants::Inventory::CarnivalCurrency) {
            tickets += reward.ItemCount;
        }
    }
    return std::max(tickets, 0);
}

void SpaceHogController::Awake()
{
    SetSingletonName();
}

void SpaceHogController::Start()
{
    SetSpaceHogChallengeData(NetworkProvider::ConnectionMethods().GetSpaceHogConfig().WeeklyChallenges);
    // Forgets for each listed profile that the unlocking animations were shown, so those marks
    // don't outlast the next start of this controller.
    for (const PlayerProfilePtr& profile : VuzController::Instance()->ListedProfiles()) {
        for (const RewardId id : {RewardId::First, RewardId::Second, RewardId::Last}) {
            KeyValueStore::DeleteKey(GetRewardKey(id, profile->OriginalName));
        }
    }
}

void SpaceHogController::SetSpaceHogChallengeData(std::vector<SpaceHogChallenge> data)
{
    // The weeks have to be stored first, because the end of the cycle and the current id below are
    // computed from them.
    m_challenges = std::move(data);
    m_zapModeEndTime = Now();
    m_endOfCycle = GetEndOfChallengeDate();
    m_flagsChallengeId = CurrentChallengeId();
}

std::optional<ServerResponse::SpaceHogChallenge> SpaceHogController::GetCurrentChallenge() const
{
    return ChallengeAt(m_challenges, Now());
}

// Week 3 becomes 50003. Zero means that no weeks are configured.
int SpaceHogController::CurrentChallengeId() const
{
    const std::optional<SpaceHogChallenge> challenge = GetCurrentChallenge();
    return challenge ? challenge->Id + ChallengeIdOffset : 0;
}

// Without any week the start is the present moment, which puts the end of the challenge seven days
// from now.
DateTime SpaceHogController::GetStartOfCurrentChallengeDateTime() const
{
    const std::optional<SpaceHogChallenge> challenge = GetCurrentChallenge();
    return challenge ? StartOf(*challenge) : Now();
}

OrderedMap<std::string, ServerResponse::SpaceHogLevel> SpaceHogController::GetCurrentLevels() const
{
    const std::optional<SpaceHogChallenge> challenge = GetCurrentChallenge();
    return challenge ? ChallengeEpisodes::LevelsByFileName(challenge->Levels)
                     : OrderedMap<std::string, SpaceHogLevel>{};
}

std::shared_ptr<EpisodeItemData> SpaceHogController::GetEpisodeItemData() const
{
    const std::optional<SpaceHogChallenge> challenge = GetCurrentChallenge();
    return challenge ? ChallengeEpisodes::EpisodeOf(challenge->Levels, EpisodeWorld::SpaceHog, CurrentChallengeId())
                     : nullptr;
}

int SpaceHogController::GetCurrentChallengeEarnedPoints() const
{
    int points = 0;
    if (const std::optional<TournamentScores>& scores = TournamentNetworkHandler::CurrentTournamentScores()) {
        for (const PlayerLevelScore& score : scores->playerScores) {
            points += score.points;
        }
    }
    return points;
}

// Each failure uses up one retry, so numRetries of 2 allows three requests in all. The callback
// runs once, with nothing on success or with the last error, and IsSynchronized() stays false
// after a failure.
void SpaceHogController::Synchronize(SyncCallback callback, int numRetries)
{
    m_isSynchronized = false;
    const auto fetched = [this, callback](const ServerResponse::SpaceHogLog& log) {
        m_rewardsLog = log.Rewards;
        m_lastZapTimestampUtcLog = log.LastZapTimeStamp();
        m_zapLevelNumberLog = log.LastZapLevel;
        // Comes before the event and the callback, so that both find the new mode, flags and
        // tickets.
        RefreshCached();
        m_isSynchronized = true;
        GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
        callback(std::nullopt);
    };
    const auto failed = [this, callback, numRetries](const ManagedError::ErrorData& error) {
        if (numRetries >= 1) {
            Log::Warning("Retrying Space Hog reward log fetching due to error: {}", error.ToString());
            Synchronize(callback, numRetries - 1);
            return;
        }
        Log::Error("Failed to retrieve Space Hog reward log: {}", error.ToString());
        // Even without a new log the state is derived again from the last known one, as time has
        // passed.
        RefreshCached();
        callback(error);
    };
    NetworkProvider::ConnectionMethods().GetSpaceHogLog(fetched, failed);
}

// Derives the mode from the zap's time alone. For a zap at 12:00 it is active before 12:10, cools
// down up to and including 14:10, and is ready after that. WaitingForLevelSelection is never a
// result, so a selection under way is dropped. The mode is set without raising
// ZapModeStateChanged.
void SpaceHogController::RefreshCached()
{
    const DateTime now = Now();
    const DateTime zapped
        = DateTime::FromUnixMilliseconds(m_lastZapTimestampUtcLog).ToLocalTime().WithKind(DateTimeKind::Unspecified);
    const DateTime coolDownEnd = zapped.AddMinutes(ZapModeMinLength + ZapCoolDownMinLength);
    // A timestamp of 0 stands for no zap at all.
    if (m_lastZapTimestampUtcLog == 0 || coolDownEnd < now) {
        m_zapMode = ZapModeState::ReadyToActivate;
        m_zapModeEndTime = now;
        m_zapLevelNumberLog = 0;
    } else if (zapped.AddMinutes(ZapModeMinLength) > now) {
        m_zapMode = ZapModeState::ActiveForLevel;
        m_zapModeEndTime = zapped.AddMinutes(ZapModeMinLength);
    } else {
        m_zapMode = ZapModeState::CoolingDown;
        m_zapModeEndTime = coolDownEnd;
    }
    RefreshClaimedFlags();
    // Summed anew from the whole log rather than added to, so synchronizing twice doesn't count a
    // reward twice.
    m_ticketsGained = TicketsOf(m_rewardsLog);
}

// Only entries of the current week count, so the flags fall back to false when a new week begins.
// The index into the flags is the RewardId's number. The flags, their week's id and the end of the
// cycle are updated together, since FollowCurrentWeek relies on that id to tell whether they are
// stale.
void SpaceHogController::RefreshClaimedFlags()
{
    const int challengeId = CurrentChallengeId();
    for (int id = 0; id < std::ssize(m_claimedRewards); ++id) {
        m_claimedRewards[static_cast<std::size_t>(id)]
            = std::ranges::any_of(m_rewardsLog, [&](const ServerResponse::SpaceHogReward& reward) {
                  return reward.ChallengeId == challengeId && reward.RewardId == id;
              });
    }
    m_flagsChallengeId = challengeId;
    m_endOfCycle = GetEndOfChallengeDate();
}

bool SpaceHogController::FollowCurrentWeek()
{
    if (CurrentChallengeId() == m_flagsChallengeId) {
        return false;
    }
    RefreshClaimedFlags();
    return true;
}

// The mode is stored before the event, so listeners that ask for it see the new one. Callers set
// the level and the end time before calling this for the same reason.
void SpaceHogController::SetZapMode(ZapModeState state)
{
    m_zapMode = state;
    ZapModeStateChanged->Raise(state);
}

// The end time is checked as well, because the mode can remain ActiveForLevel after its ten
// minutes have run out.
bool SpaceHogController::IsZapModeActive(int levelNum) const
{
    return levelNum == m_zapLevelNumberLog && m_zapMode == ZapModeState::ActiveForLevel && m_zapModeEndTime >= Now();
}

// Answers the mode after the click. A click while a level is awaited or zapped changes nothing,
// and during the cooldown it only announces the remaining time.
SpaceHogController::ZapModeState SpaceHogController::OnZapClicked(Ref<GameObject> zapButton)
{
    switch (m_zapMode) {
    case ZapModeState::ReadyToActivate:
        SetZapMode(ZapModeState::WaitingForLevelSelection);
        break;
    case ZapModeState::CoolingDown:
        ZapCooldownInProgress->Raise(
            TimeUtil::FormatTimeLeftVerbose(ZapModeRemainingTime(), TimeUtil::TimeFormatType::Generic), zapButton);
        break;
    default:
        break;
    }
    Log::Info("Zap mode: {}", EnumName(m_zapMode));
    return m_zapMode;
}

// Works only after OnZapClicked has started a selection; otherwise it answers false and changes
// nothing. The zap takes effect at once, before the server has answered, and a failure to store it
// is only logged.
bool SpaceHogController::TryActivateZapMode(int levelNum, Ref<GameObject> button)
{
    if (m_zapMode != ZapModeState::WaitingForLevelSelection) {
        return false;
    }
    m_zapLevelNumberLog = levelNum;
    m_zapModeEndTime = Now().AddMinutes(ZapModeMinLength);
    SetZapMode(ZapModeState::ActiveForLevel);
    // Follows the change of mode: the birdie first queues its blast and then learns its target,
    // which it needs only when the shot leaves.
    ZapLevelSelected->Raise(button);
    const auto failed
        = [](const ManagedError::ErrorData& error) { Log::Error("Failed to store the zap: {}", error.ToString()); };
    // The server gets the time in UTC, while the end time above is local; RefreshCached converts
    // it back.
    NetworkProvider::ConnectionMethods().UpdateSpaceHogZapTime(
        WallClock::UtcNow().ToUnixMilliseconds(), levelNum, nullptr, failed);
    return true;
}

// Moves an expired mode one step on, so a zap that has run out starts its cooldown here and
// becomes ready at a later opening at the earliest. An unfinished level selection is taken back
// without an event.
void SpaceHogController::OnPopupOpen()
{
    switch (m_zapMode) {
    case ZapModeState::WaitingForLevelSelection:
        m_zapMode = ZapModeState::ReadyToActivate;
        break;
    case ZapModeState::ActiveForLevel:
        if (ZapModeRemainingTime() <= TimeSpan::Zero()) {
            ActivateCoolDownMode();
        }
        break;
    case ZapModeState::CoolingDown:
        if (ZapModeRemainingTime() <= TimeSpan::Zero()) {
            CompleteCoolDownMode();
        }
        break;
    default:
        break;
    }
}

void SpaceHogController::ActivateCoolDownMode()
{
    if (m_zapMode != ZapModeState::ActiveForLevel) {
        Log::Warning("Cooldown mode can't be activated");
        return;
    }
    m_zapLevelNumberLog = 0;
    // The cooldown counts from this call: one at 12:15 lasts until 14:15.
    m_zapModeEndTime = Now().AddMinutes(ZapCoolDownMinLength);
    SetZapMode(ZapModeState::CoolingDown);
}

void SpaceHogController::CompleteCoolDownMode()
{
    if (m_zapMode != ZapModeState::CoolingDown) {
        Log::Warning("Cooldown mode can't be completed");
        return;
    }
    m_zapModeEndTime = Now();
    SetZapMode(ZapModeState::ReadyToActivate);
}

// Nothing changes locally until the server accepts the claim. The id is also the index into
// RewardsConfig and the claimed flags, so their order has to match RewardId.
void SpaceHogController::SetRewardClaimed(RewardId id, FailCallback onFail)
{
    const RewardConfig& config = RewardsConfig[static_cast<std::size_t>(id)];
    const ServerResponse::SpaceHogReward reward{
        CurrentChallengeId(), static_cast<int>(id), EnumName(config.Type), config.Amount};
    const auto claimed = [this, id, config](const ServerResponse::SpaceHogLog& log) {
        m_rewardsLog = log.Rewards;
        m_claimedRewards[static_cast<std::size_t>(id)] = true;
        // Raised before the tickets are added below, so a listener that reads TicketsGained() here
        // gets the total without this reward.
        ZapRewardClaimed->Raise(id);
        // The first reward is 200 of the other currency and leaves the tickets alone; the second
        // adds 4 and the last 8.
        if (config.Type == RewardType::CarnivalCurrency) {
            Analytics::LogTicketGained(config.Amount, TicketsSource::SpaceHog);
            m_ticketsGained += config.Amount;
        }
    };
    const auto failed = [onFail](const ManagedError::ErrorData& error) {
        Log::Error("Failed to claim a Space Hog reward: {}", error.ToString());
        onFail(error);
    };
    NetworkProvider::ConnectionMethods().AddSpaceHogReward(reward, claimed, failed);
}

// For a player named Bob and RewardId::Last this gives "Bob_SpaceHogRewardAnim_2". The
// enumerator's number is part of the stored key, so renumbering RewardId would lose the saved
// marks.
std::string SpaceHogController::GetRewardKey(RewardId id, const std::string& playerId)
{
    return fmt::format("{}_SpaceHogRewardAnim_{}", playerId, static_cast<int>(id));
}

bool SpaceHogController::IsRewardUnlockingAnimationShown(RewardId id) const
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return KeyValueStore::GetInt(GetRewardKey(id, profile ? profile->OriginalName : "")) != 0;
}

// Stored under the selected profile's name, so each player sees the animation for themselves.
void SpaceHogController::SetRewardUnlockingAnimationShown(RewardId id)
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    KeyValueStore::SetInt(GetRewardKey(id, profile ? profile->OriginalName : ""), 1);
}

bool SpaceHogController::IsTutorialShown()
{
    return TutorialsController::IsTutorialShown(TutorialType::SpaceHog);
}

void SpaceHogController::SetTutorialShown()
{
    TutorialsController::SetTutorialShown(TutorialType::SpaceHog);
    VuzController::Instance()->UpdateTutorialShownState();
}

void SpaceHogController::OnTutorialComplete()
{
    // The tutorial is marked as shown before the event, so a listener that asks IsTutorialShown()
    // finds it done.
    SetTutorialShown();
    ZapTutorialCompleted->Raise();
}

} // namespace tarnwick
