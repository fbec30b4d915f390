#include "cloud/bridge/CloudKitConnector.h"

#include "cloud/bridge/InternetChecker.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace tarnwick {
namespace {

constexpr const char* DefaultZoneName = "_defaultZone";
/// After the last call has ended, its callback gets this long to ask for another.
constexpr float ShutDownLingerSeconds = 0.5f;

/// Carries one call's answer from the service's thread to the main thread. It belongs to that call alone, so an
/// answer that comes after the time-out reaches nobody.
class Mailbox {
public:
    void Put(std::function<void()> delivery)
    {
        const std::lock_guard lock(m_mutex);
        m_delivery = std::move(delivery);
    }

    std::function<void()> Take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_delivery, nullptr);
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_delivery;
};

Task<> WaitForPendingWork()
{
    while (CloudKitConnector::IsWorkPending()) {
        co_await While(CloudKitConnector::IsWorkPending);
        co_await RealSeconds(ShutDownLingerSeconds);
    }
}

} // namespace

struct CloudKitConnector::Call {
    const CloudKitConnector* owner = nullptr;
    std::function<void()> start;
    CloudErrorCallback error;
    /// Keeps the caller's success callback, which the service's thread must neither run nor destroy.
    std::shared_ptr<void> success;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    bool isRunning = false;
    /// Real time at which the present spell of waiting, or the call itself, began.
    double since = 0;
    int failedAttempts = 0;
    double runningTimeWhenAsked = 0;
};

CloudKitConnector::CloudKitConnector()
    : m_isServiceReachable(InternetChecker::CheckInternetConnectivity())
{
}

CloudKitConnector::~CloudKitConnector()
{
    std::erase_if(Calls(), [this](const auto& call) { return call->owner == this; });
}

std::deque<std::shared_ptr<CloudKitConnector::Call>>& CloudKitConnector::Calls()
{
    // Never destroyed, because connectors in static slots may outlive it.
    static auto* calls = new std::deque<std::shared_ptr<Call>>;
    return *calls;
}

bool CloudKitConnector::IsWorkPending()
{
    return !Calls().empty();
}

void CloudKitConnector::StartFirstCall()
{
    if (Calls().empty() || Calls().front()->isRunning) {
        return;
    }
    Call& call = *Calls().front();
    call.isRunning = true;
    call.since = Time::RealtimeSinceStartup();
    call.start();
}

template <class... Results, class Success, class Start>
void CloudKitConnector::Enqueue(Success success, CloudErrorCallback error, Start start)
{
    const auto call = std::make_shared<Call>();
    const auto onSuccess = std::make_shared<Success>(std::move(success));
    call->owner = this;
    call->error = std::move(error);
    call->success = onSuccess;
    call->since = Time::RealtimeSinceStartup();
    call->runningTimeWhenAsked = m_runningTime;

    // The delivery runs only while its call exists, so plain pointers into the call are safe.
    const ServiceCompletion<Results...> completion
        = [mailbox = call->mailbox, succeed = onSuccess.get(), fail = &call->error](
              ServiceStatus status, Results... results) {
              mailbox->Put([=] { status.code == 0 ? (*succeed)(results...) : (*fail)(status.code, status.message); });
          };
    call->start = [start, completion] { start(completion); };
    Calls().push_back(call);
    StartFirstCall();
}

bool CloudKitConnector::HasTimedOut(Call& call) const
{
    const double now = Time::RealtimeSinceStartup();
    if (call.isRunning) {
        return now - call.since >= WorkTimeout;
    }
    if (now - call.since < WaitTimeout) {
        return false;
    }
    call.since = now;
    return ++call.failedAttempts >= WaitAttempts || m_runningTime - call.runningTimeWhenAsked >= TotalTimeout;
}

bool CloudKitConnector::DeliverOneAnswer()
{
    StartFirstCall();
    for (auto position = Calls().begin(); position != Calls().end(); ++position) {
        const std::shared_ptr<Call> call = *position;
        if (call->owner != this) {
            continue;
        }
        const std::function<void()> delivery = call->mailbox->Take();
        if (!delivery && !HasTimedOut(*call)) {
            continue;
        }

        Calls().erase(position);
        StartFirstCall();
        if (delivery) {
            delivery();
        } else {
            call->error(static_cast<int>(VuzError::WorkerTimeout), Errors::Map().at(VuzError::WorkerTimeout));
        }
        return true;
    }
    return false;
}

void CloudKitConnector::Update()
{
    const CloudConnectorPtr keepAlive = shared_from_this();
    m_runningTime += Time::DeltaTime();
    if (!m_forceNotReachable) {
        SetReachable(InternetChecker::IsInternetReachable());
    }
    while (DeliverOneAnswer()) {}
}

void CloudKitConnector::SetReachable(bool reachable)
{
    if (std::exchange(m_isServiceReachable, reachable) != reachable) {
        OnServiceReachabilityChange.Raise(reachable);
    }
}

void CloudKitConnector::ToggleForceServiceNotReachable(bool active)
{
    m_forceNotReachable = active;
    if (active) {
        SetReachable(false);
    }
}

void CloudKitConnector::Initialize(Callback<> success, CloudErrorCallback, bool, bool, VuzDatabaseType databaseType)
{
    if (m_contextId.empty()) {
        m_contextId = Services::Records().Initialize(static_cast<int>(databaseType));
    }
    Services::Records().SetOperationTimeout(WorkTimeout - 1);
    success();
}

void CloudKitConnector::FetchUserId(Callback<const std::string&> success, CloudErrorCallback error)
{
    Enqueue<std::string>(success, error, [](auto done) { Services::Records().FetchUserId(done); });
}

void CloudKitConnector::AdoptUserId(
    const std::string& userId, Callback<const std::string&> success, CloudErrorCallback error)
{
    Enqueue<std::string>(success, error, [userId](auto done) { Services::Records().AdoptUserId(userId, done); });
}

void CloudKitConnector::FetchAllZones(Callback<const std::vector<ZoneInfo>&> success, CloudErrorCallback error)
{
    Enqueue<std::vector<ZoneInfo>>(
        success, error, [this](auto done) { Services::Records().FetchAllZones(m_contextId, done); });
}

void CloudKitConnector::SaveZone(const std::string& zoneName, Callback<> success, CloudErrorCallback error)
{
    Enqueue(success, error, [this, zoneName](auto done) { Services::Records().SaveZone(m_contextId, zoneName, done); });
}

void CloudKitConnector::DeleteZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error)
{
    Enqueue(success, error, [this, zone](auto done) { Services::Records().DeleteZone(m_contextId, zone.name, done); });
}

void CloudKitConnector::SelectZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error)
{
    const auto selected = [this, zone, success] {
        m_selectedZone = zone;
        m_zoneSelection.TrySetResult();
        success();
    };
    Enqueue(selected, error, [this, zone](auto done) { Services::Records().SelectZone(m_contextId, zone.name, done); });
}

void CloudKitConnector::UnselectZone()
{
    m_selectedZone.reset();
    m_zoneSelection = {};
}

void CloudKitConnector::LoadGames(Callback<const SavedGames&> success, CloudErrorCallback error, bool)
{
    Enqueue<SavedGames>(success, error, [this](auto done) { Services::Records().LoadRecords(m_contextId, done); });
}

void CloudKitConnector::SaveGame(const std::string& saveName, const std::string& content, Callback<double> success,
    CloudErrorCallback error, CloudErrorCallback)
{
    Enqueue<double>(success, error, [this, saveName, content](auto done) {
        Services::Records().SaveRecord(m_contextId, saveName, content, std::nullopt, done);
    });
}

/// The store saves them in one transaction; a failure of the later upload cannot happen here, since there is none.
void CloudKitConnector::SaveGames(
    const SavedGames& games, Callback<double> success, CloudErrorCallback error, CloudErrorCallback)
{
    if (games.empty()) {
        success(0);
        return;
    }
    std::vector<RecordStore::Upload> uploads;
    for (const SavedGame& game : games) {
        uploads.push_back({game.name, game.content, std::nullopt});
    }
    Enqueue<double>(
        success, error, [this, uploads](auto done) { Services::Records().SaveRecords(m_contextId, uploads, done); });
}

void CloudKitConnector::SaveGamesBasedOn(
    const SavedGames& games, const std::vector<double>& basedOn, Callback<double> success, CloudErrorCallback error)
{
    if (games.empty()) {
        success(0);
        return;
    }
    std::vector<RecordStore::Upload> uploads;
    for (size_t index = 0; index < games.size(); ++index) {
        uploads.push_back({games[index].name, games[index].content, basedOn.at(index)});
    }
    Enqueue<double>(
        success, error, [this, uploads](auto done) { Services::Records().SaveRecords(m_contextId, uploads, done); });
}

void CloudKitConnector::SaveGameBasedOn(const std::string& saveName, const std::string& content, double basedOn,
    Callback<double> success, CloudErrorCallback error)
{
    Enqueue<double>(success, error, [this, saveName, content, basedOn](auto done) {
        Services::Records().SaveRecord(m_contextId, saveName, content, basedOn, done);
    });
}

void CloudKitConnector::DeleteGame(const std::string& saveName, Callback<> success, CloudErrorCallback error)
{
    Enqueue(
        success, error, [this, saveName](auto done) { Services::Records().DeleteRecord(m_contextId, saveName, done); });
}

void CloudKitConnector::ResolveConflict(const SavedGames&, Callback<>, CloudErrorCallback)
{
    throw std::logic_error("A connector without a cache cannot resolve conflicts");
}

void CloudKitConnector::LoadAchievements(
    Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error)
{
    Enqueue<std::vector<AchievementInfo>>(success, error, [](auto done) { Services::Game().LoadAchievements(done); });
}

void CloudKitConnector::ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback error)
{
    // Here the service's flag decides, whatever the code, so the whole status travels as the result.
    const auto judge = [success, error](const ServiceStatus& status, bool accepted) {
        accepted ? success() : error(status.code, status.message);
    };
    Enqueue<ServiceStatus, bool>(judge, error, [identifier](auto done) {
        Services::Game().ReportAchievement(
            identifier, [done](ServiceStatus status, bool accepted) { done({}, status, accepted); });
    });
}

void CloudKitConnector::ResetAchievements(Callback<> success, CloudErrorCallback error)
{
    Enqueue(success, error, [](auto done) { Services::Game().ResetAchievements(done); });
}

void CloudKitConnector::AccessPointToggle(bool isActive, int position)
{
    Services::Game().ToggleAccessPoint(isActive, position);
}

void CloudKitConnector::TriggerAccessPoint()
{
    Services::Game().TriggerAccessPoint();
}

bool CloudKitConnector::IsPresentingGameCenter() const
{
    return Services::Game().IsPresenting();
}

bool CloudKitConnector::IsPlayerUnderage() const
{
    return Services::Game().IsPlayerUnderage();
}

Task<> CloudKitConnector::ShutDownGracefully()
{
    Update();
    return WaitForPendingWork();
}

void CloudKitConnector::WipeCloud(Callback<> onSuccess, CloudErrorCallback onFail)
{
    const auto deleteAll = [this, onSuccess, onFail](const std::vector<ZoneInfo>& zones) {
        for (const ZoneInfo& zone : zones) {
            if (zone.name != DefaultZoneName) {
                DeleteZone(zone, {}, onFail);
            }
        }
        onSuccess();
    };
    FetchAllZones(deleteAll, onFail);
}

NoCacheCloudKitConnector::NoCacheCloudKitConnector()
{
    OnServiceReachabilityChange.Add(this, &NoCacheCloudKitConnector::CheckConnectivity);
}

void NoCacheCloudKitConnector::CheckConnectivity() const
{
    if (!IsServiceReachable()) {
        throw ServerNotReachableException();
    }
}

} // namespace tarnwick
