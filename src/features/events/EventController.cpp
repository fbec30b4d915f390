/*
 * Answers what an event consists of, which of its weeks have begun and whether a reward is locked,
 * claimed or claimable. Level lists are read once in Awake, and the claim log arrives through
 * Synchronize or a claim's reply. Locks are not stored: they are worked out at each call from the
 * cached level scores, while claims come from the log, and the main menu button's state is derived
 * from both. A claim is entered in the log before the server answers and taken back if it refuses.
 * Stored flags remember the verified week and whether the second week was visited.
 */
#include "features/events/EventController.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "debug/menu/DebugOverrides.h"
#include "features/events/QuestController.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/EggHuntButtonVisualizer.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/main/WinterEventButtonVisualizer.h"
#include "model/GameController.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(EventController);

namespace {

constexpr std::size_t BundlesPerWeek = EventRewardsSO::BundlesPerWeek;

// Serves as the last part of the second-week key, which keeps that flag separate for each profile.
// Without a selected profile it is empty, and the flag is then kept under the bare key.
std::string SelectedProfileName()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->OriginalName : std::string{};
}

// Each event starts at the first moment that this run of the game asks for it, so that every screen counts its weeks
// and its end from the same moment and a countdown seen on two screens at once agrees.
EngineLocal<std::map<std::string, DateTime>> eventStarts;

// Surrounding white space is tolerated, but text that is not an integer gives nullopt, which the
// caller treats as no date.
std::optional<std::int64_t> ParseUnixSeconds(const std::string& text)
{
    const std::optional<long long> value = Strings::ParseInteger(Strings::Trim(text));
    return value ? std::optional<std::int64_t>(*value) : std::nullopt;
}

} // namespace

// Order matters: GetActiveEvent returns the first entry.
const std::vector<std::string>& EventController::ActiveEvents()
{
    static const std::vector<std::string> ids = {"egg_hunt_4.7"};
    return ids;
}

const std::vector<std::string>& EventController::PastEvents()
{
    static const std::vector<std::string> ids = {"egg_hunt", "egg_hunt_3.17", "egg_hunt_3.19", "egg_hunt_3.21",
        "egg_hunt_3.23", "egg_hunt_3.25", "egg_hunt_4.0", "egg_hunt_4.1_1", "egg_hunt_4.1_2", "egg_hunt_4.2",
        "egg_hunt_4.3", "egg_hunt_4.4_1", "egg_hunt_4.4_2"};
    return ids;
}

std::vector<std::string> EventController::KnownEvents()
{
    std::vector<std::string> ids = PastEvents();
    ids.insert(ids.end(), ActiveEvents().begin(), ActiveEvents().end());
    return ids;
}

void EventController::Describe(Fields& fields)
{
    Singleton::Describe(fields);
    fields.Add("RewardConfig", m_rewardConfig);
}

void EventController::Awake()
{
    SetSingletonName();
    // GetLevels hands out pointers into this collection. It is filled before the menu and stamp
    // handlers are registered, so they find it ready.
    m_levelConfigs = NetworkProvider::ConnectionMethods().GetAllEventLevels();
    GameEvents::Lobby::MainManuOpened.Add(this, &EventController::OnMainMenuOpen);
    GameEvents::ScoreEvents::StampGained.Add(this, &EventController::OnStampGained);
}

DateTime EventController::Clock()
{
    return ServerTimeManager::ApproximateRealUtcNow();
}

DateTime EventController::EventStartDate(const std::string& eventId)
{
    // try_emplace stores the current time only if the event has no entry yet; later calls still
    // read the clock, but that value is dropped and the first one returned.
    return eventStarts->try_emplace(eventId, WallClock::Now()).first->second;
}

// Weeks count from 1 here, unlike the week indices used for stamps. Week 1 has an offset of 0 and
// week 3 an offset of two times DaysPerWeek.
DateTime EventController::WeekStartDate(const std::string& eventId, int week)
{
    return EventStartDate(eventId).AddDays(DaysPerWeek * week - DaysPerWeek);
}

// The same moment at which a week after the last would start. An event without levels has zero
// weeks and so ends when it starts.
DateTime EventController::EventEndDate(const std::string& eventId) const
{
    return EventStartDate(eventId).AddDays(DaysPerWeek * GetNumberOfWeeks(eventId));
}

int EventController::GetNumberOfWeeks(const std::string& eventId) const
{
    const ServerResponse::EventLevelConfig* levels = GetLevels(eventId);
    return levels != nullptr ? static_cast<int>(levels->Weeks.size()) : 0;
}

std::string EventController::GetActiveEvent()
{
    return ActiveEvents().empty() ? std::string{} : ActiveEvents().front();
}

const ServerResponse::EventLevelConfig* EventController::GetLevels(const std::string& eventId) const
{
    return m_levelConfigs.Find(eventId);
}

// Null both when no reward config is assigned and when the event isn't listed in it. The result
// points into the config, so callers must not keep it beyond the config's life.
const EventRewards* EventController::GetRewards(const std::string& eventId) const
{
    if (!m_rewardConfig) {
        return nullptr;
    }
    const auto found = std::ranges::find(m_rewardConfig->Events, eventId, &EventRewards::EventId);
    return found == m_rewardConfig->Events.end() ? nullptr : &*found;
}

// Same result as TryGetEpisodeData, but an unknown event is logged as an error. Use the other one
// where an unknown id is expected.
std::shared_ptr<EpisodeItemData> EventController::GetEpisodeData(const std::string& eventId) const
{
    if (GetLevels(eventId) == nullptr) {
        Log::Error("Unknown event key '{}'", eventId);
        return nullptr;
    }
    return TryGetEpisodeData(eventId);
}

// Builds a new object at each call, with the levels of all weeks joined in week order and each
// keeping its week's theme.
std::shared_ptr<EpisodeItemData> EventController::TryGetEpisodeData(const std::string& eventId) const
{
    const ServerResponse::EventLevelConfig* levels = GetLevels(eventId);
    if (levels == nullptr) {
        return nullptr;
    }
    auto episode = std::make_shared<EpisodeItemData>();
    episode->EpisodeId = levels->EpisodeId;
    episode->World = EpisodeWorld::Event;
    episode->ShortTrajectory = 1;
    episode->FolderName = levels->Folder;
    for (const ServerResponse::EventWeekLevels& week : levels->Weeks) {
        for (const std::string& level : week.Levels) {
            episode->Levels.push_back({level, week.Theme});
        }
    }
    if (const Ref<EpisodeController> episodes = EpisodeController::Find()) {
        // An episode already listed under this id is kept. The returned object can therefore be a
        // different one from that in the list, and changes to it would not show there.
        if (!episodes->EpisodeInfoList.contains(episode->EpisodeId)) {
            episodes->EpisodeInfoList[episode->EpisodeId] = episode;
        }
    }
    return episode;
}

// Counts from the given scores, with weekIndex starting at 0. An unknown event or an index outside
// the weeks gives 0, and a level without a score simply adds nothing.
int EventController::GetStampsForWeek(const std::string& eventId, const TournamentScores& scores, int weekIndex) const
{
    const ServerResponse::EventLevelConfig* levels = GetLevels(eventId);
    if (levels == nullptr || weekIndex < 0 || weekIndex >= std::ssize(levels->Weeks)) {
        return 0;
    }
    int stamps = 0;
    for (const std::string& level : levels->Weeks[static_cast<std::size_t>(weekIndex)].Levels) {
        // Scores are matched by the minimal form of the level name, so the configured name has to
        // be reduced before the search.
        const std::string name = LevelNameFormattingUtil::GetMinimalLevelName(level);
        const auto score = std::ranges::find(scores.playerScores, name, &PlayerLevelScore::levelName);
        if (score != scores.playerScores.end() && score->earnedStamp) {
            ++stamps;
        }
    }
    return stamps;
}

// Works from the cached scores only and asks the server for nothing. With no cache the count is 0,
// which keeps rewards locked as long as the limits are above zero.
int EventController::StampsForWeek(const std::string& eventId, int weekIndex) const
{
    const ServerResponse::EventLevelConfig* levels = GetLevels(eventId);
    if (levels == nullptr) {
        Log::Warning("Level configuration missing for event '{}'", eventId);
        return 0;
    }
    const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(levels->EpisodeId);
    return scores != nullptr ? GetStampsForWeek(eventId, *scores, weekIndex) : 0;
}

// Counts bundles straight through the weeks and matches them by UniqueId. With two bundles in each
// week, the first bundle of the second week is at position 2. An unknown event or bundle gives -1.
int EventController::PositionOf(const std::string& eventId, const RewardBundle& bundle) const
{
    const EventRewards* rewards = GetRewards(eventId);
    if (rewards == nullptr) {
        return -1;
    }
    int position = 0;
    for (const EventWeekRewards& week : rewards->Weeks) {
        for (const RewardBundle& candidate : week.RewardBundles) {
            if (candidate.UniqueId == bundle.UniqueId) {
                return position;
            }
            ++position;
        }
    }
    return -1;
}

bool EventController::IsRewardClaimed(const RewardBundle& bundle) const
{
    const bool* claimed = m_rewardLog.Find(bundle.UniqueId);
    // A missing entry and an entry of false both mean unclaimed; a refused claim leaves the latter
    // behind.
    return claimed != nullptr && *claimed;
}

bool EventController::IsRewardLocked(const std::string& eventId, const RewardBundle& bundle) const
{
    const int position = PositionOf(eventId, bundle);
    if (position < 0) {
        // A bundle that isn't in the event's rewards is judged like the second reward of the first
        // week.
        return StampsForWeek(eventId, 0) < SecondRewardLimit;
    }
    // Even positions are a week's first reward and odd ones its second, which relies on every week
    // holding exactly BundlesPerWeek bundles. With two in a week, position 3 is odd, so it needs
    // SecondRewardLimit stamps in week index 3 / 2 = 1.
    const int limit = position % 2 == 0 ? FirstRewardLimit : SecondRewardLimit;
    return StampsForWeek(eventId, position / static_cast<int>(BundlesPerWeek)) < limit;
}

bool EventController::IsRewardClaimable(const std::string& eventId, const RewardBundle& bundle) const
{
    return !IsRewardLocked(eventId, bundle) && !IsRewardClaimed(bundle);
}

// When the bundle is already claimed, neither callback is called, so a caller must not wait for
// one. This also covers a second claim made while the first is still on its way.
void EventController::ClaimReward(
    const RewardBundle& bundle, Callback<> onSuccess, Callback<const ManagedError::ErrorData&> onFail)
{
    if (IsRewardClaimed(bundle)) {
        Log::Warning("Trying to reclaim reward {} which has already been claimed", bundle.UniqueId);
        return;
    }
    // A missing log only causes a warning; the claim is sent all the same and the server decides.
    if (!m_rewardLogFetched) {
        Log::Warning("Claiming reward without up-to-date reward log!");
    }
    // Set before the request goes out, so IsRewardClaimed and the menu state change at once.
    m_rewardLog[bundle.UniqueId] = true;
    const auto claimed = [this, onSuccess](const ServerResponse::EventsRewardLog& log) {
        // A filled log replaces the local one entirely. An empty one is ignored, because taking it
        // over would erase the mark just set above.
        if (!log.Rewards.empty()) {
            m_rewardLog = log.Rewards;
        }
        m_rewardLogFetched = true;
        if (onSuccess) {
            onSuccess();
        }
    };
    // The reply comes after this method may have returned, so the callback keeps its own copy of
    // the id and not the reference to the bundle.
    const std::string id = bundle.UniqueId;
    const auto refused = [this, id, onFail](const ManagedError::ErrorData& error) {
        m_rewardLog[id] = false;
        Log::Warning("Failed to retrieve event reward log during reward claiming: {}", error.ToString());
        if (onFail) {
            onFail(error);
        }
    };
    NetworkProvider::ConnectionMethods().AddEventsRewards({bundle}, Guarded(this, claimed), Guarded(this, refused));
}

// Finds the first week with a locked bundle and reports its index, counted from 0. weekIndex is -1
// whenever the result is false, which is also the answer for an event without rewards.
bool EventController::HasLockedRewards(const std::string& eventId, int& weekIndex) const
{
    weekIndex = -1;
    const EventRewards* rewards = GetRewards(eventId);
    for (std::size_t week = 0; rewards != nullptr && week < rewards->Weeks.size(); ++week) {
        for (const RewardBundle& bundle : rewards->Weeks[week].RewardBundles) {
            if (IsRewardLocked(eventId, bundle)) {
                weekIndex = static_cast<int>(week);
                return true;
            }
        }
    }
    return false;
}

// Searches in the same order as HasLockedRewards, so the earliest week with something to collect
// is reported.
bool EventController::HasClaimableRewards(const std::string& eventId, int& weekIndex) const
{
    weekIndex = -1;
    const EventRewards* rewards = GetRewards(eventId);
    for (std::size_t week = 0; rewards != nullptr && week < rewards->Weeks.size(); ++week) {
        for (const RewardBundle& bundle : rewards->Weeks[week].RewardBundles) {
            if (IsRewardClaimable(eventId, bundle)) {
                weekIndex = static_cast<int>(week);
                return true;
            }
        }
    }
    return false;
}

void EventController::Synchronize()
{
    // Unlike the reply to a claim, an empty log is taken over here. On failure the old log and the
    // fetched flag stay as they were.
    const auto fetched = [this](const ServerResponse::EventsRewardLog& log) {
        m_rewardLog = log.Rewards;
        m_rewardLogFetched = true;
    };
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Warning("Failed to retrieve event reward log: {}", error.ToString());
    };
    NetworkProvider::ConnectionMethods().GetEventsRewardLog(Guarded(this, fetched), failed);
}

void EventController::ConfigureMainMenuButton()
{
    const Ref<MainMenuButtonsPopup> menu = PopupHost::Get<MainMenuButtonsPopup>();
    // The winter button is handled on its own, before the check for the egg hunt button, so it is
    // updated even when the latter is missing.
    if (const Ref<WinterEventButtonVisualizer> winter = menu ? menu->WinterEventButton() : nullptr) {
        winter->SetVisualState(QuestController::m_EventId, WinterEventButtonVisualizer::CurrentStatus());
    }
    const Ref<EggHuntButtonVisualizer> button = menu ? menu->EventButton() : nullptr;
    if (!button) {
        return;
    }
    const std::string id = GetActiveOrUpcomingEvent();
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->SetActive(true);
    using Status = EggHuntButtonVisualizer::ButtonStatus;
    int week = -1;
    Status status = Status::EggHuntFinished;
    // The first match wins, so the order is the priority. If a reward can be collected but the
    // second week's flag is unset, the button shows NewWeekAvailable. EggHuntFinished remains when
    // nothing is claimable or locked. The week index is only needed for the calls.
    if (!MainMenuButtonsPopup::IsEventUnlocked()) {
        status = Status::NotUnlocked;
    } else if (EggHuntEventTutorialPopup::ShouldShow()) {
        status = Status::Introduction;
    } else if (HasSecondWeekStartedShownOnce(id)) {
        status = Status::NewWeekAvailable;
    } else if (HasClaimableRewards(id, week)) {
        status = Status::CollectReward;
    } else if (HasLockedRewards(id, week)) {
        status = Status::EggsLeft;
    }
    button->SetVisualState(id, status);
}

// Stores how many weeks are known to have started, and the number only ever goes up. With stage 1
// of 3 stored and the clock between the starts of weeks 2 and 3, the loop moves to 2 and stops.
int EventController::UpdateVerifiedStage(const std::string& eventId) const
{
    int stage = KeyValueStore::GetInt(VerifiedStageKey(eventId), 0);
    // Without server time, or a custom setting from the debug menu, the stored stage is returned
    // and nothing is written.
    if ((!ServerTimeManager::HasServerTime() && !DebugEventDropdown::IsCustomSet()) || GetLevels(eventId) == nullptr) {
        return stage;
    }
    const int weeks = GetNumberOfWeeks(eventId);
    // The week's start is read before the clock: it is "now" at each reading.
    while (stage < weeks) {
        // A stage counts finished checks from 0 while weeks count from 1, so stage 0 asks about
        // week 1.
        const DateTime start = WeekStartDate(eventId, stage + 1);
        if (WallClock::Now() < start) {
            break;
        }
        ++stage;
    }
    KeyValueStore::SetInt(VerifiedStageKey(eventId), stage);
    return stage;
}

// Incomplete by itself: both users append the profile name, as in
// "event_egg_hunt_4.7_second_week_visited_" followed by the name. Changing the text would orphan
// flags already stored.
std::string EventController::EggHuntSecondWeekVisited(const std::string& eventId)
{
    return "event_" + eventId + "_second_week_visited_";
}

// True until SecondWeekVisited has been called for this event and profile. It reads nothing but
// the stored flag, and a missing flag counts as 0.
bool EventController::HasSecondWeekStartedShownOnce(const std::string& eventId)
{
    return KeyValueStore::GetInt(EggHuntSecondWeekVisited(eventId) + SelectedProfileName()) == 0;
}

void EventController::SecondWeekVisited(const std::string& eventId)
{
    KeyValueStore::SetInt(EggHuntSecondWeekVisited(eventId) + SelectedProfileName(), 1);
}

std::string EventController::CachedStartDateTimeKey(const std::string& eventId)
{
    return eventId + "_cached_start_datetime_";
}

std::string EventController::CloudStartDateTimeKey(const std::string& eventId)
{
    return eventId + "_start_timestamp";
}

// Sources are tried in order: the cloud record, a date already in memory, the cached seconds of an
// earlier run, and at last DateTime::MaxValue, which lies after any real date.
void EventController::FetchStartDatesFromCloud(const SavedGames& records)
{
    for (const std::string& id : ActiveEvents()) {
        const std::string key = CloudStartDateTimeKey(id);
        if (const SavedGame* record = FindGame(records, key); record == nullptr) {
            Log::Warning("{} not found in the public cloud database", key);
        } else if (const std::optional<std::int64_t> seconds = ParseUnixSeconds(record->content)) {
            const DateTime start = DateTime::FromUnixSeconds(*seconds).ToLocalTime();
            m_cloudStartDateTimes[id] = start;
            // The raw seconds are cached and not the local time, so the value stays right if the
            // time zone changes between runs.
            KeyValueStore::SetString(CachedStartDateTimeKey(id), std::to_string(*seconds));
            Log::Info("{} = {}", key, start.ToIso());
        } else {
            Log::Error("Failed to parse timestamp from {} content", key);
        }
        // Reached with an entry after a successful read above or an earlier call, so a failed
        // fetch does not overwrite a date already known. A later successful fetch still replaces
        // the fallback.
        if (!m_cloudStartDateTimes.contains(id)) {
            const std::optional<std::int64_t> cached
                = ParseUnixSeconds(KeyValueStore::GetString(CachedStartDateTimeKey(id)));
            m_cloudStartDateTimes[id]
                = cached ? DateTime::FromUnixSeconds(*cached).ToLocalTime() : DateTime::MaxValue();
        }
    }
}

void EventController::OnMainMenuOpen()
{
    // Drawn at once with what is known, since the time arrives later. The callback then updates
    // the stage and draws the button a second time.
    ConfigureMainMenuButton();
    ServerTimeManager::FetchNewTime(Guarded(this, [this] {
        if (const std::string id = GetActiveEvent(); !id.empty()) {
            UpdateVerifiedStage(id);
        }
        ConfigureMainMenuButton();
    }));
}

// Changes no state: it only logs an error if a stamp is gained in a running game while the list of
// active events is empty.
void EventController::OnStampGained()
{
    const Ref<GameController> game = GameController::Find();
    if (game && game->GameModel() && GetActiveEvent().empty()) {
        Log::Error("OnStampGained called while no event was active!");
    }
}

} // namespace tarnwick
