/*
 * Manages the analytics session, the player's consent and the periodic flush of the event log.
 * StartNewSession loads the account preferences from the cloud or the local copy and merges the
 * two when they differ. Until that is done `m_accountPreferences` is empty: some methods then fall
 * back to a default, while others throw. Changes are saved locally and to the cloud, and a later
 * session start reconciles the copies if one save failed. Closing a session records its end,
 * flushes the log and restarts the flush timer.
 */
#include "server/analytics/AnalyticsController.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/ServerSettings.h"
#include "server/analytics/Analytics.h"
#include "server/analytics/AnalyticsPermissionPopup.h"
#include "server/records/RecordJson.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

using Preferences = AnalyticsController::Preferences;
using StartFlow = ServerResponse::StartFlowData;

// One day: 24 * 60 * 60.
constexpr double FlushIntervalSeconds = 86400;

// Empty or unreadable text gives no preferences instead of an error, so a damaged local copy
// cannot stop a session from starting.
std::optional<Preferences> LocalPreferences()
{
    const std::string text = SettingsManager::Instance()->GetString(SettingsManager::Setting::AccountPreferences);
    try {
        return text.empty() ? std::nullopt : std::optional(ParseRecord<Preferences>(text));
    } catch (const std::exception& exception) {
        Log::Warning("The local copy of the account preferences cannot be read: {}", exception.what());
        return std::nullopt;
    }
}

// Expects both sides to carry real dates; MergeAccountPreferences checks that. The result spans
// the earliest first session and the latest last one. Consent needs both sides, so true and false
// give false, while a flag for something already asked or shown is kept if either side has it.
Preferences MergeDated(Preferences merged, const Preferences& cloud)
{
    merged.FirstSession = std::min(merged.FirstSession, cloud.FirstSession);
    merged.LastSession = std::max(cloud.LastSession, merged.LastSession);
    merged.LastCarnivalVisit = std::max(merged.LastCarnivalVisit, cloud.LastCarnivalVisit);
    merged.AnalyticsEnabled &= cloud.AnalyticsEnabled;
    merged.AnalyticsRequested |= cloud.AnalyticsRequested;
    merged.StartFlow.ProfileTutorialShown |= cloud.StartFlow.ProfileTutorialShown;
    merged.StartFlow.FreshFlowStarted |= cloud.StartFlow.FreshFlowStarted;
    merged.StartFlow.FreshFlowEnded |= cloud.StartFlow.FreshFlowEnded;
    return merged;
}

} // namespace

REGISTER_COMPONENT(AnalyticsController);

void AnalyticsController::Start()
{
    m_eventLog.SetApplicationIds(ServerSettings::Get().AnalyticsAuthorization, ServerSettings::Get().AnalyticsEndpoint);
    // At least one profile is counted, even when loading reports 0.
    GameEvents::LoadingFlow::LoadingProfilesComplete.Add(this, [this](int count) { m_profiles = std::max(count, 1); });
    // The event brings only the kind of power-up, so the reason and the level stay empty.
    GameEvents::InventoryEvents::PowerUpUseSucceeded.Add(
        this, [](PowerupId powerup) { Analytics::LogPowerUpUsed(EnumName(powerup), -1, "", ""); });
}

void AnalyticsController::StartNewSession(Callback<> onDone)
{
    if (m_initialized) {
        // Must come before Reset, because the closing event reads the id of the session that is
        // ending.
        CloseSession();
        Reset();
    }
    m_isUnderaged = CloudKitConnectorProvider::PlayerZoneInstance()->IsPlayerUnderage();

    const std::optional<Preferences> local = LocalPreferences();
    // Both lambdas hold copies of `local` and `onDone`, since the cloud may answer after this
    // method has returned.
    const auto useLocal = [=, this] {
        m_accountPreferences = local.value_or(Preferences());
        onDone();
    };
    const auto useCloud = [=, this](const Preferences& cloud) {
        m_accountPreferences = cloud;
        // Only a difference is merged and written back. With no local copy, or an equal one, the
        // cloud's preferences are used and nothing is saved.
        if (local && *local != cloud) {
            m_accountPreferences = MergeAccountPreferences(local, cloud);
            UpdateAccountPreferences();
        }
        onDone();
    };
    if (VuzController::Instance()->OfflineMode()) {
        useLocal();
        return;
    }
    NetworkProvider::ConnectionMethods().GetAccountPreferences(useCloud, [useLocal](const ManagedError::ErrorData&) {
        Log::Info("Failed to fetch account preferences from the cloud, use local copy");
        useLocal();
    });
}

Preferences AnalyticsController::MergeAccountPreferences(
    const std::optional<Preferences>& local, const std::optional<Preferences>& cloud)
{
    // A local copy without real dates gives way to the cloud's, and is used only if the cloud has
    // none. A dated local copy is merged with a dated cloud copy, and otherwise stands alone.
    if (!local || local->IsDefaultDateTime()) {
        return cloud.value_or(local.value_or(Preferences()));
    }
    return cloud && !cloud->IsDefaultDateTime() ? MergeDated(*local, *cloud) : *local;
}

void AnalyticsController::UpdateAccountPreferences()
{
    // Throws std::bad_optional_access if no preferences have been loaded yet.
    Preferences& preferences = m_accountPreferences.value();
    if (m_session.IsFirstSession) {
        preferences.FirstSession = m_session.StartTimestamp.Date();
    }
    preferences.LastSession = m_session.StartTimestamp;
    // If the dates still look like the defaults, one second is added. Otherwise the merge would
    // take these preferences for undated ones and could discard them.
    if (preferences.IsDefaultDateTime()) {
        preferences.LastSession = preferences.LastSession.AddSeconds(1);
    }
    SavePreferences();
}

// Requires loaded preferences, as the optional is dereferenced unchecked. The local copy is
// written first, so a failed cloud save is only logged and the local copy keeps the change.
void AnalyticsController::SavePreferences() const
{
    SettingsManager::Instance()->SetString(
        SettingsManager::Setting::AccountPreferences, RecordText(*m_accountPreferences));
    NetworkProvider::ConnectionMethods().SaveAccountPreferences(
        *m_accountPreferences, {}, [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to save account preferences: {}", error.ToString());
        });
}

StartFlow AnalyticsController::StartFlowData() const
{
    return m_accountPreferences ? m_accountPreferences->StartFlow : StartFlow();
}

// Sets the flag that the member pointer selects, and never clears one. Before the preferences are
// loaded the call does nothing. It saves directly, so the session dates stay untouched.
void AnalyticsController::ChangeStartFlow(bool StartFlow::*flag, bool isDue)
{
    std::optional<Preferences>& preferences = Instance()->m_accountPreferences;
    if (isDue && preferences) {
        preferences->StartFlow.*flag = true;
        Instance()->SavePreferences();
    }
}

void AnalyticsController::SetProfileTutorialShown()
{
    // Due only the first time, which avoids saving again on later calls.
    ChangeStartFlow(&StartFlow::ProfileTutorialShown, !Instance()->StartFlowData().ProfileTutorialShown);
}

void AnalyticsController::SetFreshFlowStarted()
{
    ChangeStartFlow(&StartFlow::FreshFlowStarted, true);
}

void AnalyticsController::SetFreshFlowEnded()
{
    // An end counts only after a start, and only once.
    ChangeStartFlow(&StartFlow::FreshFlowEnded, Instance()->StartFlowData().FlowStartedButNotEnded());
}

void AnalyticsController::ToggleAnalyticsSettings(Callback<> callback)
{
    // `callback` runs only after the choice has been changed and saved. Turning analytics off
    // takes effect at once, while turning it on first needs a confirmation in the popup.
    const auto setConsent = [this, callback](bool enabled) {
        m_accountPreferences.value().AnalyticsEnabled = enabled;
        UpdateAccountPreferences();
        callback();
    };
    if (IsPermissionGranted()) {
        setConsent(false);
        return;
    }
    const auto confirmed = [setConsent] {
        // Consent comes first, because Record drops events while collection is not allowed.
        setConsent(true);
        Analytics::LogSessionStart();
    };
    PopupHost::Show<AnalyticsPermissionPopup>(AnalyticsPermissionPopup::AnalyticsPermissionContent{confirmed});
}

void AnalyticsController::EnableAnalyticsCollection()
{
    m_accountPreferences.value().AnalyticsEnabled = true;
    m_accountPreferences->AnalyticsRequested = true;
    UpdateAccountPreferences();
}

void AnalyticsController::DisableAnalyticsCollection()
{
    // Discards the events gathered before the refusal, so that a later flush cannot send them.
    m_eventLog.Clear();
    m_accountPreferences.value().AnalyticsEnabled = false;
    m_accountPreferences->AnalyticsRequested = true;
    UpdateAccountPreferences();
}

void AnalyticsController::MayShowPermissionRequest()
{
    if (CanShowPermissionRequest() && HasNoAgeRestrictions() && !WasPermissionRequested()) {
        // Either answer sets AnalyticsRequested as well as the choice itself.
        PopupHost::Show<AnalyticsPermissionPopup>(AnalyticsPermissionPopup::AnalyticsPermissionContent{
            [this] { EnableAnalyticsCollection(); }, [this] { DisableAnalyticsCollection(); }});
    }
}

std::string AnalyticsController::FirstSessionDate() const
{
    // Day first. Unlike IsCarnivalVisitedSince, this throws while no preferences are loaded.
    return m_accountPreferences.value().FirstSession.Format("dd/MM/yyyy");
}

bool AnalyticsController::IsCarnivalVisitedSince(DateTime challengeStart) const
{
    // A visit at the very moment of the start counts. Without loaded preferences the answer is
    // false.
    return m_accountPreferences && m_accountPreferences->LastCarnivalVisit >= challengeStart;
}

void AnalyticsController::CloseSession()
{
    // Logged before the flush, so that the closing event is part of it.
    Analytics::LogSessionEnd();
    ProcessEvents(false);
}

void AnalyticsController::Reset()
{
    m_session.Reset();
    m_accountPreferences.reset();
}

void AnalyticsController::ProcessEvents(bool periodic)
{
    m_eventLog.Flush(!IsAnalyticsPostingAllowed());
    // A flush from the timer must not restart the timer, since that would stop the very routine it
    // is running in. Any other flush does, so the next periodic one is a full interval away.
    if (!periodic) {
        RestartPeriodicEventProcessing();
    }
}

void AnalyticsController::RestartPeriodicEventProcessing()
{
    // Stopping the old routine first keeps two loops from flushing side by side.
    StopPeriodicEventProcessing();
    m_periodicFlushRoutine = StartRoutine(FlushPeriodically());
}

Routine AnalyticsController::FlushPeriodically()
{
    while (true) {
        // Waits before the first flush, so starting the routine sends nothing by itself.
        co_await Seconds(FlushIntervalSeconds);
        ProcessEvents(true);
    }
}

} // namespace tarnwick
