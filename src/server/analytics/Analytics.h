/*
 * Declares the analytics events and the static calls that record them. Callers use the Log methods
 * without holding an instance; these pass an EventId and text parameters to the private Record.
 * The instance exists to listen for the special ability during a level. MakeEvent, EventName and
 * the id helpers are public and work without recording anything.
 */
#pragma once

#include "framework/runtime/Singleton.h"
#include "model/GameEndReason.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

// The values are indexes into the table of event names in Analytics.cpp, so they must stay
// consecutive from 0 and in the same order as that table. A new event needs an entry at the same
// place in both.
enum class EventId {
    SessionStart,
    SessionEnd,
    LevelStart,
    LevelEnd,
    AppearanceChanged,
    RecoverableError,
    DailyChallenge,
    PowerUpGained,
    PowerUpUsed,
    TicketGained,
    TickerSpent,
    NewProfile,
    CrashReport,
    EventStart,
    EventProgress,
    ItemGained,
    SoundSettingsOpened,
    SoundSettingsChanged,
    VedurirEntry,
};

// Recorded by enumerator name, so renaming a value changes the recorded data. The same holds for
// VedurirEntry.
enum class TicketsSource { DailyChallenge, Vevizevur, Calendar, SpaceHog, VudiRiRidoz, WinterEvent };
enum class VedurirEntry { ManualNavigation, MainMenuElement, LocalNotification };

/// One call for each kind of analytics event. Collection is switched off (see `AnalyticsController`), so none of them
/// records anything.
class Analytics final : public Singleton<Analytics> {
public:
    using Parameters = OrderedMap<std::string, std::string>;
    using Volumes = OrderedMap<std::string, float>;

    static constexpr const char* WinterEventId = "winter_event";
    static constexpr const char* EggHuntId = "egg_hunt";
    static constexpr const char* EventRoundTypeQuestId = "quest";
    static constexpr const char* EventRoundTypeLevelId = "challenge_level";

    // Looks for the instance with Find, the same lookup that LogLevelStart uses to cope with its
    // absence.
    static bool IsInitialized() { return static_cast<bool>(Find()); }

    static void LogSessionStart() { Record(EventId::SessionStart); }
    static void LogSessionEnd() { Record(EventId::SessionEnd); }
    static void LogLevelStart(const std::string& levelId);
    static void LogLevelEnd(const std::string& levelId, GameEndReason result, int starCount);
    static void LogAppearanceChanged(const std::string& id);
    static void LogRecoverableError(const std::string& error);
    static void LogDailyChallenge() { Record(EventId::DailyChallenge); }
    static void LogPowerUpGained(const std::string& powerUp, int delta, const std::string& reason);
    // `delta` is recorded with the sign it is given; AnalyticsController passes -1 for one
    // power-up used.
    static void LogPowerUpUsed(
        const std::string& powerUp, int delta, const std::string& reason, const std::string& levelId);
    static void LogTicketGained(int ticketDelta, TicketsSource source);
    static void LogTicketSpent(
        int ticketDelta, const std::string& reason, const std::string& avatarId, const std::string& skinId);
    static void LogNewProfileCreated(int profileCount);
    static void LogEventStart(const std::string& eventName, bool clicked);
    static void LogEventProgress(
        const std::string& eventName, const std::string& roundType, int roundId, int goal, int completedRounds);
    static void LogItemGained(const std::string& type, int num, const std::string& reason);
    static void LogSoundSettingsOpened() { Record(EventId::SoundSettingsOpened); }
    // Takes the complete sets of volumes before and after the change, not just the difference.
    static void LogSoundSettingsChanged(const Volumes& oldValues, const Volumes& newValues, bool muteAllPressed);
    static void LogVedurirEntry(VedurirEntry navigation);

    // Does not ask whether collection is allowed; that check is in Record. It does need
    // AnalyticsController, for the session id.
    static Json MakeEvent(EventId id, const Parameters& parameters, const std::string& version);
    static std::string EventName(EventId id);
    /// Throws for a value that is no reason.
    static std::string LevelEndReason(GameEndReason reason);
    // Only adds a prefix, so "red" gives "skin_red" even if no such skin exists. AvatarPurchaseId
    // looks its id up instead.
    static std::string SkinPurchaseId(const std::string& id) { return "skin_" + id; }
    // Gives "avatar_unknown" for an id that is not in the avatar list.
    static std::string AvatarPurchaseId(const std::string& id);

private:
    void Awake() override;
    static void Record(EventId id, const Parameters& parameters = {});

    /// In the running level.
    bool m_specialAbilityUsed = false;
};

} // namespace tarnwick
