#pragma once

#include "framework/runtime/Singleton.h"
#include "server/analytics/AnalyticsSession.h"
#include "server/analytics/EventLog.h"
#include "server/records/AccountRecords.h"

namespace tarnwick {

/// Keeps the account's preferences, in the cloud and in a local copy, and holds the switches of the analytics.
/// Those are off: no session is opened, and no event is recorded or sent.
class AnalyticsController final : public Singleton<AnalyticsController> {
public:
    using Preferences = ServerResponse::AccountPreferences;

    static constexpr bool IsAnalyticsCollectionAllowed() { return false; }
    static constexpr bool IsAnalyticsPostingAllowed() { return false; }
    static constexpr bool CanShowPermissionRequest() { return false; }
    static constexpr bool CanToggleAnalyticsCollection() { return true; }

    /// Fetches the preferences. `onDone` runs in any case.
    void StartNewSession(Callback<> onDone);
    static Preferences MergeAccountPreferences(
        const std::optional<Preferences>& local, const std::optional<Preferences>& cloud);

    /// Nothing before the first login.
    const std::optional<Preferences>& AccountPreferences() const { return m_accountPreferences; }
    ServerResponse::StartFlowData StartFlowData() const;
    static void SetProfileTutorialShown();
    static void SetFreshFlowStarted();
    static void SetFreshFlowEnded();

    bool IsPermissionGranted() const { return m_accountPreferences && m_accountPreferences->AnalyticsEnabled; }
    bool WasPermissionRequested() const { return m_accountPreferences && m_accountPreferences->AnalyticsRequested; }
    bool HasNoAgeRestrictions() const { return !m_isUnderaged; }
    /// Withdraws the player's consent, or asks for it.
    void ToggleAnalyticsSettings(Callback<> callback);
    void EnableAnalyticsCollection();
    void DisableAnalyticsCollection();
    void MayShowPermissionRequest();

    AnalyticsSession& Session() { return m_session; }
    EventLog& Events() { return m_eventLog; }
    int AccountProfilesNumber() const { return m_profiles; }
    std::string FirstSessionDate() const;
    bool IsCarnivalVisitedSince(DateTime challengeStart) const;

    void CloseSession();
    void Reset();
    void ProcessEvents(bool periodic);
    void RestartPeriodicEventProcessing();
    void StopPeriodicEventProcessing() { m_periodicFlushRoutine.Stop(); }

private:
    void Start() override;
    Routine FlushPeriodically();
    static void ChangeStartFlow(bool ServerResponse::StartFlowData::*flag, bool isDue);
    void UpdateAccountPreferences();
    void SavePreferences() const;

    std::optional<Preferences> m_accountPreferences;
    AnalyticsSession m_session;
    EventLog m_eventLog;
    RoutineHandle m_periodicFlushRoutine;
    bool m_isUnderaged = false;
    /// A session is open, which only an allowed collection does.
    bool m_initialized = false;
    int m_profiles = 1;
};

} // namespace tarnwick
