/*
 * Turns game events into JSON records and adds them to the event log of AnalyticsController. The
 * Log methods build a map of text parameters and pass it to Record, which drops it unless
 * collection is allowed. MakeEvent then adds the event's name, the time, the session id and the
 * version. The only state kept here is whether the special ability was used, which LogLevelStart
 * clears and LogLevelEnd reports.
 */
#include "server/analytics/Analytics.h"

#include "features/carnival/AvatarsController.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "server/analytics/AnalyticsController.h"

#include <algorithm>

namespace tarnwick {
namespace {

using std::to_string;

// Indexed by the numeric value of EventId, so the order must match the enum exactly. LevelEnd, for
// instance, is 3 and gives "level_end". An entry inserted on one side alone would shift the names
// of all later events.
constexpr std::array EventNames{"session_start", "session_end", "level_start", "level_end", "appearance_changed",
    "recoverable_error", "daily_challenge_played", "powerup_gained", "powerup_used", "ticket_gained", "ticket_spent",
    "new_profile_created", "crash_report", "event_start", "event_progress", "item_gained", "sound_settings_opened",
    "sound_settings_changed", "vedurir_entry"};

constexpr const char* EventVersion = "1";

} // namespace

REGISTER_COMPONENT(Analytics);

void Analytics::Awake()
{
    SetSingletonName();
    // Any activation sets the flag, and it stays set until the next LogLevelStart.
    GameEvents::GamePlay::BirdSpecialActivated.Add(this, [this] { m_specialAbilityUsed = true; });
}

void Analytics::Record(EventId id, const Parameters& parameters)
{
    // Asked before the event is built, so a refused event needs no session. The parameters are
    // already evaluated by then.
    if (AnalyticsController::IsAnalyticsCollectionAllowed()) {
        AnalyticsController::Instance()->Events().Add(MakeEvent(id, parameters, EventVersion));
    }
}

Json Analytics::MakeEvent(EventId id, const Parameters& parameters, const std::string& version)
{
    // The session id is read at the moment of recording, so an event must be logged before its
    // session is reset. The timestamp is whole seconds, written as text.
    return Json::Object({{"event_id", EventName(id)}, {"event_timestamp", to_string(WallClock::UnixSeconds())},
        {"session_id", AnalyticsController::Instance()->Session().SessionId()}, {"event_version", version},
        {"event_data", ToJson(parameters)}});
}

std::string Analytics::EventName(EventId id)
{
    // `at` throws std::out_of_range for an id beyond the table.
    return EventNames.at(static_cast<std::size_t>(id));
}

std::string Analytics::LevelEndReason(GameEndReason reason)
{
    switch (reason) {
    case GameEndReason::OutOfVudid:
        return "failed";
    case GameEndReason::GoalsCompleted:
    case GameEndReason::DailyChallenge:
        return "completed";
    case GameEndReason::PlayerQuit:
        return "quit";
    default:
        // Separates a declared reason without a case of its own, which is reported as its
        // lower-case name, from a number cast to the enum, which throws.
        if (std::ranges::count(EnumValues<GameEndReason>(), reason) == 0) {
            throw std::invalid_argument("Unknown end of a level: " + EnumName(reason));
        }
        return Strings::ToLower(EnumName(reason));
    }
}

std::string Analytics::AvatarPurchaseId(const std::string& id)
{
    const std::vector<AvatarUIData>& avatars = AvatarsController::Instance()->AvatarData();
    const auto avatar = std::ranges::find(avatars, id, &AvatarUIData::avatarId);
    if (avatar == avatars.end()) {
        return "avatar_unknown";
    }
    // Takes the part after the last underscore and the avatar's place in the list, counted from 1:
    // "bird_Red" in third place gives "avatar_red_3". Without an underscore, rfind returns npos,
    // adding 1 wraps to 0, and the whole id is used. Reordering the avatar list changes these ids.
    return fmt::format("avatar_{}_{}", Strings::ToLower(id.substr(id.rfind('_') + 1)), avatar - avatars.begin() + 1);
}

void Analytics::LogLevelStart(const std::string& levelId)
{
    if (const Ref<Analytics> analytics = Find()) {
        // Cleared even when collection is not allowed, so that the flag does not carry over from
        // the level before.
        analytics->m_specialAbilityUsed = false;
    }
    Record(EventId::LevelStart, {{"level_id", levelId}});
}

void Analytics::LogLevelEnd(const std::string& levelId, GameEndReason result, int starCount)
{
    // LevelEndReason runs before Record asks for permission, so an invalid reason throws even
    // while nothing is collected. Without an instance the ability counts as unused.
    Record(EventId::LevelEnd,
        {{"level_id", levelId}, {"result", LevelEndReason(result)}, {"stars", to_string(starCount)},
            {"ability_used", fmt::to_string(Find() && Find()->m_specialAbilityUsed)}});
}

void Analytics::LogAppearanceChanged(const std::string& id)
{
    Record(EventId::AppearanceChanged, {{"id", id}});
}

void Analytics::LogRecoverableError(const std::string& error)
{
    Record(EventId::RecoverableError, {{"error", error}});
}

void Analytics::LogPowerUpGained(const std::string& powerUp, int delta, const std::string& reason)
{
    Record(EventId::PowerUpGained, {{"powerup", powerUp}, {"delta", to_string(delta)}, {"reason", reason}});
}

void Analytics::LogPowerUpUsed(
    const std::string& powerUp, int delta, const std::string& reason, const std::string& levelId)
{
    Record(EventId::PowerUpUsed,
        {{"powerup", powerUp}, {"delta", to_string(delta)}, {"reason", reason}, {"level_id", levelId}});
}

void Analytics::LogTicketGained(int ticketDelta, TicketsSource source)
{
    Record(EventId::TicketGained, {{"delta", to_string(ticketDelta)}, {"source", EnumName(source)}});
}

void Analytics::LogTicketSpent(
    int ticketDelta, const std::string& reason, const std::string& avatarId, const std::string& skinId)
{
    // The enumerator TickerSpent stands at the index of "ticket_spent", which is the name that is
    // recorded.
    Record(EventId::TickerSpent,
        {{"delta", to_string(ticketDelta)}, {"reason", reason}, {"avatar_id", avatarId}, {"skin_id", skinId}});
}

void Analytics::LogNewProfileCreated(int profileCount)
{
    Record(EventId::NewProfile, {{"profile_count", to_string(profileCount)}});
}

void Analytics::LogEventStart(const std::string& eventName, bool clicked)
{
    // fmt writes a bool as "true" or "false", where std::to_string would give "1" or "0".
    Record(EventId::EventStart, {{"event_name", eventName}, {"clicked", fmt::to_string(clicked)}});
}

void Analytics::LogEventProgress(
    const std::string& eventName, const std::string& roundType, int roundId, int goal, int completedRounds)
{
    Record(EventId::EventProgress,
        {{"event_name", eventName}, {"round_type", roundType}, {"round_id", to_string(roundId)},
            {"goal", to_string(goal)}, {"completed_rounds", to_string(completedRounds)}});
}

void Analytics::LogItemGained(const std::string& type, int num, const std::string& reason)
{
    Record(EventId::ItemGained, {{"type", type}, {"num", to_string(num)}, {"reason", reason}});
}

void Analytics::LogSoundSettingsChanged(const Volumes& oldValues, const Volumes& newValues, bool muteAllPressed)
{
    // Parameters hold only strings, so each set of volumes is stored as JSON text inside the
    // event's JSON.
    Record(EventId::SoundSettingsChanged,
        {{"old_values", ToJson(oldValues).Dump()}, {"new_values", ToJson(newValues).Dump()},
            {"mute_all_pressed", fmt::to_string(muteAllPressed)}});
}

void Analytics::LogVedurirEntry(VedurirEntry navigation)
{
    Record(EventId::VedurirEntry, {{"navigation", EnumName(navigation)}});
}

} // namespace tarnwick
