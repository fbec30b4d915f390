#include "cloud/bridge/CachingCloudKitConnector.h"

#include "cloud/bridge/CloudKitConnector.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

/// The leaderboards, whose readers start them anew when they cannot be read; they hold no progress.
bool IsStartedAnewWhenUnreadable(std::string_view name)
{
    return name == "level_leaderboard" || name == "competition_leaderboard";
}

/// Times closer than this many seconds are the very same.
constexpr double SameInstant = 0.0001;

double NowInWholeSeconds()
{
    return static_cast<double>(WallClock::UnixSeconds());
}

bool IsSameInstant(double first, double second)
{
    return std::abs(first - second) < SameInstant;
}

bool AreApart(double first, double second)
{
    return std::abs(first - second) > CachingCloudKitConnector::ModificationTolerance;
}

/// A failed write leaves the files as they were, so it is reported without marking the cache for a wipe.
bool WriteCache(const std::function<void()>& write, const CloudErrorCallback& error)
{
    std::string failure;
    try {
        write();
        return true;
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    Errors::InvokeByVuzError(error, VuzError::CorruptedCache, failure);
    return false;
}

/// Waits for several cloud calls, then reports success or one of their failures.
class CallGroup {
public:
    CallGroup(Callback<> success, CloudErrorCallback error)
        : m_state(std::make_shared<State>(State{std::move(success), std::move(error)}))
    {
    }

    /// `start` is given the success and the error callback for one call.
    template <class Start>
    void Add(const std::string& label, Start start, Callback<> onSuccess = {})
    {
        ++m_state->open;
        start(
            [state = m_state, onSuccess](auto...) {
                onSuccess();
                state->CloseOne();
            },
            [state = m_state, label](int code, const std::string& description) {
                // A save over another device's newer copy is refused on purpose, and merged.
                if (code == RecordStore::RecordChanged) {
                    Log::Info("{} was refused: {}", label, description);
                } else {
                    Log::Warning("{} encountered error ({}):{}", label, code, description);
                }
                state->failure = ServiceStatus{code, description};
                state->CloseOne();
            });
    }

    /// Call it once all calls have been added.
    void Close() { m_state->CloseOne(); }

private:
    struct State {
        Callback<> success;
        CloudErrorCallback error;
        int open = 1;
        std::optional<ServiceStatus> failure = {};

        void CloseOne()
        {
            if (--open == 0) {
                failure ? error(failure->code, failure->message) : success();
            }
        }
    };

    std::shared_ptr<State> m_state;
};

/// A merge in play sends only what it changed: sending back what it took whole would only have the other device merge
/// it once more.
bool NeedsUpload(const SavedGame& cached, const SavedGame* cloud, bool zoneIsUnsent, bool isMergeInPlay)
{
    if (!cloud || (zoneIsUnsent && cached.content != cloud->content)) {
        return true;
    }
    if (isMergeInPlay) {
        return false;
    }
    return AreApart(cached.modificationDate, cloud->modificationDate)
        || IsSameInstant(cached.modificationDate, cloud->modificationDate);
}

/// The cloud's copies that had been saved when the zone was listed at `listedAt`; any newer one was saved since, by
/// another device, and nothing of this cache was made from it.
SavedGames CopiesListedBy(SavedGames cloudGames, double listedAt)
{
    std::erase_if(cloudGames, [listedAt](const SavedGame& game) { return game.modificationDate > listedAt; });
    return cloudGames;
}

bool HaveSameContents(const SavedGames& first, const SavedGames& second)
{
    return std::ranges::equal(first, second, [](const SavedGame& one, const SavedGame& other) {
        return one.name == other.name && one.content == other.content;
    });
}

/// Turns a refused save into `refused`, and any other failure into `error`.
CloudErrorCallback UnlessRefused(CloudErrorCallback error, Callback<> refused)
{
    return [error, refused](int code, const std::string& description) {
        code == RecordStore::RecordChanged ? refused() : error(code, description);
    };
}

bool HaveValidNames(const SavedGames& games, const CloudErrorCallback& error)
{
    const auto invalid = std::ranges::find_if_not(games, CloudCache::IsValidDocumentName, &SavedGame::name);
    if (invalid != games.end()) {
        Errors::InvokeByVuzError(error, VuzError::InvalidName, invalid->name);
    }
    return invalid == games.end();
}

} // namespace

CachingCloudKitConnector::CachingCloudKitConnector(
    CloudConnectorPtr cloud, ContentCheck isWellFormed, LossCheck isCloudBehind, LossMarking markLost)
    : m_cloud(std::move(cloud))
    , m_isWellFormed(std::move(isWellFormed))
    , m_isCloudBehind(std::move(isCloudBehind))
    , m_markLost(std::move(markLost))
{
    m_cloud->OnServiceReachabilityChange.Add(this, [this](bool reachable) {
        if (m_uploads) {
            m_uploads->Pump();
        }
        OnServiceReachabilityChange.Raise(reachable);
    });
}

std::optional<ZoneInfo> CachingCloudKitConnector::SelectedZone() const
{
    return m_conflict ? m_conflict->cloudZone : m_selectedZone;
}

void CachingCloudKitConnector::Update()
{
    const CloudConnectorPtr keepAlive = shared_from_this();
    m_cloud->Update();
}

void CachingCloudKitConnector::Initialize(Callback<> success, CloudErrorCallback error, bool checkUserId,
    bool authenticateGameCenter, VuzDatabaseType databaseType)
{
    if (!m_cache) {
        m_cache.emplace(databaseType);
        m_uploads.emplace(*m_cloud, *m_cache,
            [this](const UploadQueue::PendingOperation& refused) { MergeInPlay(refused.Zone, refused.ErrorCallback); });
    }
    if (!WriteCache([this] { m_cache->Open(); }, error)) {
        return;
    }

    const auto goOn = [=, this](Callback<> next) { checkUserId ? CheckUserId(next, error) : next(); };
    const auto failed = [=](int code, const std::string& description) {
        if (code == static_cast<int>(VuzError::GameCenterAuthenticationFailed)) {
            goOn([=] { error(code, description); });
        } else {
            error(code, description);
        }
    };
    m_cloud->Initialize([=] { goOn(success); }, failed, false, authenticateGameCenter, databaseType);
}

void CachingCloudKitConnector::CheckUserId(Callback<> success, CloudErrorCallback error)
{
    // A player who chose to go on offline is not turned back by a store that cannot even name its user.
    const auto failed = [=, this](int code, const std::string& description) {
        m_cloud->IsServiceReachable() ? error(code, description) : success();
    };
    const auto check = [=, this](const std::string& userId) {
        bool isBound = false;
        if (ReadCache([&] { isBound = m_cache->IsBoundTo(userId); }, error)) {
            isBound ? success() : BindCache(userId, success, failed);
        }
    };
    m_cloud->FetchUserId(check, failed);
}

/// A store that holds no zone at all has lost its account, or has never been used: either way what the cache holds
/// is kept and sent to it, and the store takes the account that the cache was filled for. So another device that
/// shares the store still finds its own account there, and keeps what only it holds.
void CachingCloudKitConnector::BindCache(const std::string& userId, Callback<> success, CloudErrorCallback error)
{
    const auto bindTo = [=, this](const std::string& id, bool cloudIsEmpty) {
        if (WriteCache([&] { m_cache->BindToUser(id, cloudIsEmpty); }, error)) {
            success();
        }
    };
    const auto bind = [=, this](const std::vector<ZoneInfo>& cloudZones) {
        const std::optional<std::string> heldId = m_cache->BoundUserId();
        if (!cloudZones.empty() || !heldId) {
            bindTo(userId, cloudZones.empty());
            return;
        }
        m_cloud->AdoptUserId(
            *heldId, [=](const std::string& id) { bindTo(id, true); },
            [=](int, const std::string&) { bindTo(userId, true); });
    };
    m_cloud->FetchAllZones(bind, error);
}

bool CachingCloudKitConnector::ReadCache(const std::function<void()>& read, const CloudErrorCallback& error)
{
    return WriteCache(read, [&](int code, const std::string& description) {
        m_cache->MarkCorrupted();
        error(code, description);
    });
}

bool CachingCloudKitConnector::HasLocalChanges(const CachedZoneInfo& zone) const
{
    return m_cache->HasUnsentChanges(zone.BridgedZoneInfo.name)
        || AreApart(zone.LastSync, zone.BridgedZoneInfo.modificationDate);
}

/// The exact time also tells of another device's change that fell within the tolerance.
bool CachingCloudKitConnector::HasCloudChanged(const CachedZoneInfo& cached, const ZoneInfo& cloud) const
{
    return AreApart(cached.LastSync, cloud.modificationDate)
        || m_cache->KnownCloudTime(cloud.name).value_or(cloud.modificationDate) != cloud.modificationDate;
}

const CachedZoneInfo* CachingCloudKitConnector::FindCachedZone(const std::string& name) const
{
    const auto found = std::ranges::find_if(
        m_cachedZones, [&](const CachedZoneInfo& zone) { return zone.BridgedZoneInfo.name == name; });
    return found == m_cachedZones.end() ? nullptr : &*found;
}

void CachingCloudKitConnector::FetchAllZones(ZonesCallback success, CloudErrorCallback error)
{
    // The times of both sides can be compared only while no upload is moving them.
    m_uploads.value().WhenSettled([=, this] { ListZones(success, error); });
}

void CachingCloudKitConnector::ListZones(ZonesCallback success, CloudErrorCallback error)
{
    if (!ReadCache([this] { m_cachedZones = m_cache->ReadZones(); }, error)) {
        return;
    }
    if (!m_cloud->IsServiceReachable()) {
        m_cloud->ToggleForceServiceNotReachable(true);
        std::vector<ZoneInfo> zones;
        for (const CachedZoneInfo& zone : m_cachedZones) {
            zones.push_back(zone.BridgedZoneInfo);
        }
        success(zones);
        return;
    }

    const auto answer = [=, this] { success(NewestZoneInfos()); };
    const auto reconcile = [=, this](const std::vector<ZoneInfo>& cloudZones) {
        m_cloudZones = cloudZones;
        SendZoneDeletions([=, this] { SettleZonesGoneFromCloud(answer, error); }, error);
    };
    m_cloud->FetchAllZones(reconcile, error);
}

void CachingCloudKitConnector::SendZoneDeletions(Callback<> success, CloudErrorCallback error)
{
    std::vector<std::string> deleted;
    if (!ReadCache([&] { deleted = m_cache->DeletedZones(); }, error)) {
        return;
    }

    const auto forgetDeletions = [=, this] {
        const auto forget = [&] {
            for (const std::string& name : deleted) {
                m_cache->SetZoneDeleted(name, false);
            }
        };
        if (WriteCache(forget, error)) {
            success();
        }
    };
    CallGroup deletions(forgetDeletions, error);
    for (const ZoneInfo& zone : std::vector(m_cloudZones)) {
        if (FindCachedZone(zone.name) || std::ranges::count(deleted, zone.name) == 0) {
            continue;
        }
        deletions.Add(
            "DeleteZone " + zone.name, [&](auto done, auto failed) { m_cloud->DeleteZone(zone, done, failed); },
            [this, zone] {
                std::erase_if(m_cloudZones, [&](const ZoneInfo& other) { return other.name == zone.name; });
            });
    }
    deletions.Close();
}

void CachingCloudKitConnector::SettleZonesGoneFromCloud(Callback<> success, CloudErrorCallback error)
{
    const auto isGone = [this](const CachedZoneInfo& zone) {
        return std::ranges::count(m_cloudZones, zone.BridgedZoneInfo.name, &ZoneInfo::name) == 0;
    };
    const auto dropUnchanged = [&] {
        std::erase_if(m_cachedZones, [&](const CachedZoneInfo& zone) {
            const bool drop = isGone(zone) && !HasLocalChanges(zone);
            if (drop) {
                m_cache->RemoveZone(zone.BridgedZoneInfo.name);
            }
            return drop;
        });
    };
    if (!WriteCache(dropUnchanged, error)) {
        return;
    }

    CallGroup creations(success, error);
    for (const CachedZoneInfo& zone : m_cachedZones) {
        if (!isGone(zone)) {
            continue;
        }
        const std::string name = zone.BridgedZoneInfo.name;
        creations.Add(
            "SaveZone " + name, [&](auto done, auto failed) { m_cloud->SaveZone(name, done, failed); },
            [this, name] {
                m_cloudZones.push_back({name, 0});
            });
    }
    creations.Close();
}

std::vector<ZoneInfo> CachingCloudKitConnector::NewestZoneInfos() const
{
    std::vector<ZoneInfo> zones = m_cloudZones;
    for (ZoneInfo& zone : zones) {
        if (const CachedZoneInfo* cached = FindCachedZone(zone.name)) {
            zone.modificationDate = std::max(zone.modificationDate, cached->BridgedZoneInfo.modificationDate);
        }
    }
    return zones;
}

bool CachingCloudKitConnector::CanUseZoneName(const std::string& name, const CloudErrorCallback& error) const
{
    const bool isValid = CloudCache::IsValidZoneName(name);
    if (!isValid) {
        Errors::InvokeByVuzError(error, VuzError::InvalidName, name);
    }
    return isValid;
}

void CachingCloudKitConnector::SaveZone(const std::string& zoneName, Callback<> success, CloudErrorCallback error)
{
    if (!CanUseZoneName(zoneName, error)) {
        return;
    }
    if (!FindCachedZone(zoneName)) {
        const CachedZoneInfo zone{{zoneName, 0}, 0};
        if (!WriteCache([&] { m_cache.value().CreateZone(zoneName); }, error)) {
            return;
        }
        m_cachedZones.push_back(zone);
    }
    m_cloud->IsServiceReachable() ? m_cloud->SaveZone(zoneName, success, error) : success();
}

void CachingCloudKitConnector::DeleteZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error)
{
    const auto deleteLocally = [&] {
        m_uploads.value().DropOperationsOf(zone.name);
        m_cache->SetZoneDeleted(zone.name, true);
        m_cache->RemoveZone(zone.name);
    };
    if (!CanUseZoneName(zone.name, error) || !WriteCache(deleteLocally, error)) {
        return;
    }
    std::erase_if(m_cachedZones, [&](const CachedZoneInfo& other) { return other.BridgedZoneInfo.name == zone.name; });
    if (m_selectedZone && m_selectedZone->name == zone.name) {
        UnselectZone();
    }
    m_cloud->IsServiceReachable() ? m_cloud->DeleteZone(zone, success, error) : success();
}

void CachingCloudKitConnector::SelectZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error)
{
    if (!CanUseZoneName(zone.name, error)) {
        return;
    }
    DropConflict();
    const auto inCloud = std::ranges::find(m_cloudZones, zone.name, &ZoneInfo::name);
    const CachedZoneInfo* cached = FindCachedZone(zone.name);

    if (m_cloud->IsServiceReachable() && inCloud != m_cloudZones.end()) {
        m_uploads->WhenSettled([=, this, cloudZone = *inCloud] { SelectOnline(cloudZone, success, error); });
    } else if (!m_cloud->IsServiceReachable() && cached) {
        m_cloud->ToggleForceServiceNotReachable(true);
        const auto verify = [&] {
            const bool cloudHoldsAll = !m_cache->HasUnsentChanges(zone.name);
            SetAsideIllFormed(zone.name, {});
            MarkLostWhileOffline(zone.name, cloudHoldsAll);
        };
        if (m_isWellFormed && !WriteCache(verify, error)) {
            return;
        }
        FinishSelection({cached->BridgedZoneInfo, *cached, success, error});
    } else {
        Errors::InvokeByVuzError(error, VuzError::ZoneNotFound);
    }
}

void CachingCloudKitConnector::SelectOnline(const ZoneInfo& cloudZone, Callback<> success, CloudErrorCallback error)
{
    const auto failed = [this, error](int code, const std::string& description) {
        m_uploads->SetPaused(false);
        error(code, description);
    };
    Selection selection{cloudZone, std::nullopt, success, failed};
    if (const CachedZoneInfo* cached = FindCachedZone(cloudZone.name)) {
        selection.cachedZone = *cached;
    }

    m_uploads->SetPaused(true);
    m_cloud->SelectZone(
        cloudZone, [this, selection] { VerifyCachedDocuments(selection); }, failed);
}

/// Keeps a garbled document from being played on, merged, or pushed over the cloud's sound one; and a garbled cloud
/// copy of a sound cached one from staying so: it is kept aside, and the zone is pushed.
void CachingCloudKitConnector::VerifyCachedDocuments(const Selection& selection)
{
    if (!selection.cachedZone || !m_isWellFormed) {
        SynchronizeZone(selection);
        return;
    }
    SavedGames suspects;
    if (!ReadCache([&] { suspects = m_cache->ReadDocuments(selection.Name()); }, selection.error)) {
        return;
    }
    std::erase_if(suspects, [this](const SavedGame& game) { return m_isWellFormed(game.name, game.content); });

    const auto compare = [=, this](const SavedGames& cloudGames) {
        const auto verify = [&] {
            SetAsideIllFormed(selection.Name(), cloudGames);
            SetAsideIllFormedCloudCopies(selection.Name(), cloudGames);
        };
        if (WriteCache(verify, selection.error)) {
            SynchronizeZone(selection);
        }
    };
    // Sound cached documents need no look at the cloud's to be played: the cloud's are checked when it answers.
    const auto failed = [=, this](int code, const std::string& description) {
        suspects.empty() ? SynchronizeZone(selection) : selection.error(code, description);
    };
    m_cloud->LoadGames(compare, failed);
}

void CachingCloudKitConnector::SetAsideIllFormedCloudCopies(const std::string& zone, const SavedGames& cloudGames)
{
    if (m_cache->IsReadOnly()) {
        return;
    }
    const SavedGames cached = m_cache->ReadDocuments(zone);
    for (const SavedGame& cloudGame : cloudGames) {
        const SavedGame* game = FindGame(cached, cloudGame.name);
        if (game == nullptr || m_isWellFormed(cloudGame.name, cloudGame.content)
            || !m_isWellFormed(game->name, game->content)) {
            continue;
        }
        Log::Warning("The cloud's copy of {} of zone {} is damaged, and is replaced by the cache's", game->name, zone);
        m_cache->KeepDamagedCloudCopy(zone, cloudGame);
        // A zone with unsent changes sends every document that differs from the cloud's.
        m_cache->SetUnsentChanges(zone, true);
    }
}

/// A document damaged in the cloud as well is set aside too, as a copy that nothing can give back, and the game
/// starts it anew; a leaderboard is left, since its readers start it anew and nothing of progress is lost with it.
void CachingCloudKitConnector::SetAsideIllFormed(const std::string& zone, const SavedGames& cloudGames)
{
    // A mend from the unsent steps changes other documents too, which are then read again; each mend uses up a step,
    // and each setting aside a document.
    for (bool mended = true; mended;) {
        mended = false;
        for (const SavedGame& game : m_cache->ReadDocuments(zone)) {
            const SavedGame* cloudGame = FindGame(cloudGames, game.name);
            const bool isOnlyCopy = cloudGame && cloudGame->content == game.content;
            if (m_isWellFormed(game.name, game.content) || (isOnlyCopy && IsStartedAnewWhenUnreadable(game.name))) {
                continue;
            }
            mended = m_cache->SetAsideDocument(zone, game.name, isOnlyCopy);
            if (mended) {
                break;
            }
        }
    }
}

/// Offline, a damaged log that was set aside would read as empty until the cloud's copy came back, and every claim that
/// it held could be made again meanwhile.
void CachingCloudKitConnector::MarkLostWhileOffline(const std::string& zone, bool cloudHoldsAll)
{
    if (!m_markLost || m_cache->IsReadOnly()) {
        return;
    }
    ConflictInfo cached{m_cache->ReadDocuments(zone), 0};
    cached.SetAside = SetAsideAndMissing(zone, cached.Games);
    if (cached.SetAside.empty()) {
        return;
    }
    const SavedGames marked = m_markLost(cached, cloudHoldsAll);
    if (!marked.empty()) {
        Log::Warning(
            "Documents of {} that were set aside offline are marked lost until the cloud's copy is back", zone);
        m_cache->WriteDocuments(zone, marked);
    }
}

void CachingCloudKitConnector::SynchronizeZone(const Selection& selection)
{
    const std::optional<CachedZoneInfo>& cached = selection.cachedZone;
    // A zone that lost a document to damage takes the cloud's copy of it in a merge, and never pushes its lack.
    const bool lostDocument = cached && m_cache->NeedsRefill(selection.Name());
    const bool cacheChanged = cached && (lostDocument || HasLocalChanges(*cached));
    const bool cloudChanged = !cached || lostDocument || HasCloudChanged(*cached, selection.cloudZone);
    const auto note = [&](const char* text) { Log::Info("### SynchronizeZone {}: {}", selection.Name(), text); };

    if (cacheChanged && cloudChanged) {
        note("Modification in both cloud and cache. Merge cache and cloud.");
        RaiseConflict(selection);
    } else if (cacheChanged) {
        note("Modification in cache but not in cloud. Update cloud.");
        UnlessDocumentsAreGone(selection, [this, selection] {
            PushToCloud(
                selection.Name(), std::nullopt, selection.cloudZone.modificationDate,
                [this, selection] { FinishSelection(selection); }, selection.error,
                [this, selection] { RaiseConflict(selection); });
        });
    } else if (cloudChanged) {
        note("Modification in cloud but not in cache. Update cache.");
        RefillFromCloud(selection);
    } else {
        note("No modification in either cache nor cloud. Load games from cache.");
        UnlessDocumentsAreGone(selection, [this, selection] { FinishSelection(selection); });
    }
}

/// A document that the cloud holds and the cache lacks, though the cache did not delete it, was lost from the disk:
/// the two are merged, so that a push never deletes the cloud's copy for it. When the cloud cannot say, `then` runs.
void CachingCloudKitConnector::UnlessDocumentsAreGone(const Selection& selection, Callback<> then)
{
    const auto compare = [this, selection, then](const SavedGames& cloudGames) {
        SavedGames cachedGames;
        if (!ReadCache([&] { cachedGames = m_cache->ReadDocuments(selection.Name()); }, selection.error)) {
            return;
        }
        const auto isGone = [&](const SavedGame& game) {
            return !FindGame(cachedGames, game.name) && !m_cache->WasDeleted(selection.Name(), game.name);
        };
        if (std::ranges::any_of(cloudGames, isGone)) {
            Log::Warning("Documents of {} are missing from the disk, and are taken from the cloud", selection.Name());
            RaiseConflict(selection);
        } else {
            m_uploads->NoteCloudCopies(
                selection.Name(), CopiesListedBy(cloudGames, selection.cloudZone.modificationDate));
            then();
        }
    };
    m_cloud->LoadGames(compare, [then](int, const std::string&) { then(); });
}

bool CachingCloudKitConnector::WouldRefillLoseProgress(const Selection& selection, const SavedGames& cloudGames)
{
    if (!selection.cachedZone) {
        return false;
    }
    // The zone may have been in use, and saved to, while the cloud's answer was on its way.
    if (m_cache->HasUnsentChanges(selection.Name())) {
        return true;
    }
    try {
        return m_isCloudBehind && m_isCloudBehind(m_cache->ReadDocuments(selection.Name()), cloudGames);
    } catch (const std::runtime_error&) {
        return false; // What cannot be read is best replaced.
    }
}

void CachingCloudKitConnector::RefillFromCloud(const Selection& selection)
{
    const auto refill = [this, selection](const SavedGames& games) {
        if (WouldRefillLoseProgress(selection, games)) {
            RaiseConflict(selection);
            return;
        }
        const CachedZoneInfo zone{selection.cloudZone, selection.cloudZone.modificationDate};
        if (!HaveValidNames(games, selection.error)) {
            return;
        }
        // A cache that cannot be written plays the cloud's documents from memory.
        if (m_cache->IsReadOnly()) {
            m_uploads->NoteCloudCopies(selection.Name(), games);
            FinishSelection(selection, &games);
        } else if (WriteCache([&] { m_cache->WriteZone(zone, games); }, selection.error)) {
            m_cache->NoteCloudTime(selection.Name(), zone.LastSync);
            m_uploads->NoteCloudCopies(selection.Name(), games);
            FinishSelection(selection);
        }
    };
    m_cloud->LoadGames(refill, selection.error);
}

void CachingCloudKitConnector::PushToCloud(const std::string& zone, const std::optional<SavedGames>& basis,
    double listedAt, Callback<> success, CloudErrorCallback error, Callback<> refused)
{
    const auto markSynchronized = [=, this] {
        const auto mark = [&] {
            if (!m_cache->IsReadOnly()) {
                m_cache->SetSynchronized(zone, NowInWholeSeconds());
            }
            m_uploads->ZonePushed(zone);
        };
        if (WriteCache(mark, error)) {
            success();
        }
    };
    const auto upload = [=, this](const SavedGames& cloudGames) {
        SavedGames cachedGames;
        if (!ReadCache([&] { cachedGames = m_cache->ReadDocuments(zone); }, error)) {
            return;
        }
        UploadDifferences(zone, cachedGames, cloudGames, basis.value_or(CopiesListedBy(cloudGames, listedAt)),
            basis.has_value(), markSynchronized, UnlessRefused(error, refused));
    };
    m_cloud->LoadGames(upload, error);
}

/// A cloud document that the cache lacks is deleted only when it is the very copy of the basis, and the cache deleted
/// it here or the merge being sent was given it and left it out. Any other was saved by another device after the basis
/// was taken, or was lost from the disk: it stays, and the next look for changes or selection merges it in.
void CachingCloudKitConnector::UploadDifferences(const std::string& zone, const SavedGames& cached,
    const SavedGames& cloud, const SavedGames& basis, bool sendsMerge, Callback<> success, CloudErrorCallback error)
{
    const auto isDroppedHere = [this, zone, basis, sendsMerge](const SavedGame& game) {
        const SavedGame* known = FindGame(basis, game.name);
        return known && IsSameInstant(known->modificationDate, game.modificationDate)
            && (sendsMerge || m_cache->WasDeleted(zone, game.name));
    };
    const auto deleteSurplus = [=, this] {
        CallGroup deletions(success, error);
        for (const SavedGame& game : cloud) {
            if (FindGame(cached, game.name)) {
                continue;
            }
            if (!isDroppedHere(game)) {
                Log::Info("{} of zone {} is new to this device, and stays in the cloud", game.name, zone);
                continue;
            }
            deletions.Add("DeleteGame " + game.name,
                [&](auto done, auto failed) { m_cloud->DeleteGame(game.name, done, failed); });
        }
        deletions.Close();
    };

    const bool zoneIsUnsent = m_cache->HasUnsentChanges(zone);
    m_uploads->NoteCloudCopies(zone, basis);
    // What the cloud lacks goes in one step, so a push cut short leaves the cloud's copies as they were.
    SavedGames toUpload;
    std::vector<double> basedOn;
    for (const SavedGame& game : cached) {
        const SavedGame* cloudGame = FindGame(cloud, game.name);
        if (!NeedsUpload(game, cloudGame, zoneIsUnsent, m_isMergingInPlay)) {
            // The cloud's copy counts as the very same.
            m_uploads->NoteCloudCopy(zone, game.name, cloudGame->modificationDate);
            continue;
        }
        toUpload.push_back(game);
        basedOn.push_back(m_uploads->CloudCopyDate(zone, game.name));
    }
    CallGroup uploads(deleteSurplus, error);
    if (!toUpload.empty()) {
        std::string label = "SaveGames";
        for (const SavedGame& game : toUpload) {
            label += " " + game.name;
        }
        uploads.Add(label, [&](auto done, auto failed) {
            const auto saved = [this, zone, toUpload, done](double cloudTime) {
                m_cache->NoteCloudTime(zone, cloudTime);
                for (const SavedGame& game : toUpload) {
                    m_uploads->NoteCloudCopy(zone, game.name, cloudTime);
                }
                done();
            };
            m_cloud->SaveGamesBasedOn(toUpload, basedOn, saved, failed);
        });
    }
    uploads.Close();
}

std::vector<std::string> CachingCloudKitConnector::SetAsideAndMissing(
    const std::string& zone, const SavedGames& cached) const
{
    std::vector<std::string> names;
    try {
        names = m_cache->SetAsideDocuments(zone);
    } catch (const std::exception& error) {
        Log::Warning("The damaged files of zone {} cannot be listed: {}", zone, error.what());
    }
    std::erase_if(names, [&](const std::string& name) { return FindGame(cached, name) != nullptr; });
    return names;
}

void CachingCloudKitConnector::RaiseConflict(const Selection& selection)
{
    const auto failedIn = [selection](const char* side) {
        return [selection, side](int code, const std::string& description) {
            Log::Warning("Error in loading games from {} ({}): {}", side, code, description);
            selection.error(code, description);
        };
    };
    const auto raise = [=, this](const SavedGames& cloudGames) {
        ConflictInfo cached{{}, selection.cachedZone->BridgedZoneInfo.modificationDate};
        if (!ReadCache([&] { cached.Games = m_cache->ReadDocuments(selection.Name()); }, failedIn("cache"))) {
            return;
        }
        cached.SetAside = SetAsideAndMissing(selection.Name(), cached.Games);
        m_conflict = selection;
        m_conflict->cloudGames = cloudGames;
        Log::Info("Conflict in zone {}, will wait for resolution!", selection.Name());
        OnConflict.Raise(shared_from_this(), cached, ConflictInfo{cloudGames, selection.cloudZone.modificationDate});
    };
    m_cloud->LoadGames(raise, failedIn("cloud"));
}

void CachingCloudKitConnector::ResolveConflict(
    const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error)
{
    if (!m_conflict) {
        Errors::InvokeByVuzError(error, VuzError::NoConflictInZone);
        return;
    }
    if (m_conflict->inPlay) {
        ResolveInPlay(resolvedGames, success, error);
        return;
    }

    // The time of the last synchronisation stays, and with it the conflict, until the push has succeeded.
    const Selection selection = *m_conflict;
    // A document that neither side could read was set aside, and is not taken back from the cloud.
    SavedGames games = resolvedGames;
    if (m_isWellFormed) {
        std::erase_if(games, [this](const SavedGame& game) {
            return !m_isWellFormed(game.name, game.content) && !IsStartedAnewWhenUnreadable(game.name);
        });
    }
    // A cache that cannot be written plays the merge from memory, as it plays a refill; the store keeps its copies,
    // over which later saves are uploaded.
    if (m_cache->IsReadOnly()) {
        if (!HaveValidNames(games, error)) {
            return;
        }
        m_conflict.reset();
        m_uploads->NoteCloudCopies(selection.Name(), selection.cloudGames);
        FinishSelection(selection, &games);
        success();
        return;
    }
    const auto store = [&] {
        m_uploads->DropOperationsOf(selection.Name());
        m_cache->SetUnsentChanges(selection.Name(), true);
        m_cache->SetRefilled(selection.Name());
        m_cache->WriteZone({{selection.Name(), NowInWholeSeconds()}, selection.cachedZone->LastSync}, games);
    };
    if (!HaveValidNames(games, error) || !WriteCache(store, error)) {
        return;
    }

    const auto finish = [=, this] {
        m_conflict.reset();
        FinishSelection(selection);
        success();
    };
    // When another device saved once more since, the merge is made anew, and this call succeeds with the selection
    // that a later resolution finishes. Its error is left out: a caller that hears of an error resolves again with the
    // merge it made before, which the new conflict has outdated; a selection that fails is reported to its own caller.
    const auto mergeAgain = [this, selection, success] {
        Selection again = selection;
        again.success = [first = selection.success, success] {
            first();
            success();
        };
        RaiseConflict(again);
    };
    // A player who went offline meanwhile plays on with the merged zone; the next selection online pushes it.
    if (m_cloud->IsServiceReachable()) {
        PushToCloud(selection.Name(), selection.cloudGames, 0, finish, error, mergeAgain);
    } else {
        finish();
    }
}

void CachingCloudKitConnector::FinishSelection(const Selection& selection, const SavedGames* games)
{
    const CloudConnectorPtr keepAlive = shared_from_this();
    if (games != nullptr) {
        m_cachedGames = *games;
    } else if (!ReadCache([&] { m_cachedGames = m_cache->ReadDocuments(selection.Name()); }, selection.error)) {
        return;
    }
    m_selectedZone = selection.cloudZone;
    m_uploads->SetPaused(false);
    m_zoneSelection.TrySetResult();
    selection.success();
}

void CachingCloudKitConnector::UnselectZone()
{
    m_selectedZone.reset();
    DropConflict();
    m_cachedGames.clear();
    if (m_zoneSelection.GetTask().IsDone()) {
        m_zoneSelection = {};
    }
    m_cloud->UnselectZone();
}

bool CachingCloudKitConnector::CanUseDocuments(const CloudErrorCallback& error) const
{
    if ((!m_conflict || m_conflict->inPlay) && m_selectedZone) {
        return true;
    }
    Errors::InvokeByVuzError(error, m_conflict ? VuzError::ConflictInZone : VuzError::NoZoneSelected);
    return false;
}

void CachingCloudKitConnector::LoadGames(Callback<const SavedGames&> success, CloudErrorCallback error, bool getCloud)
{
    if (CanUseDocuments(error)) {
        success(SavedGames(m_cachedGames));
        if (getCloud) {
            LookForChangesInCloud();
        }
    }
}

void CachingCloudKitConnector::SaveGame(const std::string& saveName, const std::string& content,
    Callback<double> success, CloudErrorCallback error, CloudErrorCallback pendingOpError)
{
    SaveGames({{saveName, 0, content}}, success, error, pendingOpError);
}

void CachingCloudKitConnector::SaveGames(
    const SavedGames& games, Callback<double> success, CloudErrorCallback error, CloudErrorCallback pendingOpError)
{
    const double now = NowInWholeSeconds();
    SavedGames stamped;
    for (const SavedGame& game : games) {
        stamped.push_back({game.name, now, game.content});
    }
    if (!CanUseDocuments(error) || !HaveValidNames(stamped, error)) {
        return;
    }
    const std::string zone = m_selectedZone->name;
    m_uploads->ExpectChange(zone);
    // Offline, a document new to a zone that was synchronised may have been lost from the disk: the zone's next
    // selection online merges it with the cloud's copy, which a push would overwrite.
    const CachedZoneInfo* cached = FindCachedZone(zone);
    const auto isNewHere = [&](const SavedGame& game) {
        return !FindGame(m_cachedGames, game.name) && !m_cache->WasDeleted(zone, game.name);
    };
    const bool mayBeLost
        = !m_cloud->IsServiceReachable() && cached && cached->LastSync > 0 && std::ranges::any_of(stamped, isNewHere);
    const auto write = [&] {
        if (mayBeLost) {
            m_cache->SetNeedsRefill(zone);
        }
        m_cache->WriteDocuments(zone, stamped);
    };
    // A cache that cannot be written keeps the change for this run, and the cloud for good.
    if (!m_cache->IsReadOnly() && !WriteCache(write, error)) {
        return;
    }
    for (const SavedGame& game : stamped) {
        PutGame(m_cachedGames, game);
        ++m_localChanges;
    }
    m_uploads->Add({UploadQueue::CloudOperation::Save, zone, stamped, pendingOpError});
    success(now);
}

/// The cache keeps the dates of the cloud's copies itself, so an upload never replaces a newer one.
void CachingCloudKitConnector::SaveGameBasedOn(
    const std::string& saveName, const std::string& content, double, Callback<double> success, CloudErrorCallback error)
{
    SaveGame(saveName, content, success, error);
}

void CachingCloudKitConnector::SaveGamesBasedOn(
    const SavedGames& games, const std::vector<double>&, Callback<double> success, CloudErrorCallback error)
{
    SaveGames(games, success, error);
}

void CachingCloudKitConnector::DeleteGame(const std::string& saveName, Callback<> success, CloudErrorCallback error)
{
    if (!CanUseDocuments(error)) {
        return;
    }
    if (!FindGame(m_cachedGames, saveName)) {
        Errors::InvokeByVuzError(error, VuzError::SaveFileNotFound);
        return;
    }
    const SavedGame game{saveName, NowInWholeSeconds(), {}};
    const std::string zone = m_selectedZone->name;
    m_uploads->ExpectChange(zone);
    if (!m_cache->IsReadOnly() && !WriteCache([&] { m_cache->DeleteDocument(zone, game); }, error)) {
        return;
    }
    EraseGame(m_cachedGames, saveName);
    ++m_localChanges;
    m_uploads->Add({UploadQueue::CloudOperation::Delete, zone, {game}, {}});
    success();
}

void CachingCloudKitConnector::DropConflict()
{
    const bool wasInPlay = m_conflict && m_conflict->inPlay;
    m_conflict.reset();
    ++m_mergeRound;
    if (wasInPlay || m_isMergingInPlay) {
        EndMergeInPlay();
    }
}

/// The zone's next selection merges a zone that is not played now, or that is being selected.
void CachingCloudKitConnector::MergeInPlay(const std::string& zone, CloudErrorCallback report)
{
    if (m_isMergingInPlay) {
        return;
    }
    if (!m_selectedZone || m_selectedZone->name != zone || m_conflict) {
        const auto failed = [zone](int code, const std::string& description) {
            Log::Warning("Could not mark {} to be merged ({}): {}", zone, code, description);
        };
        if (!m_cache->IsReadOnly()) {
            WriteCache([&] { m_cache->SetNeedsRefill(zone); }, failed);
        }
        return;
    }

    m_isMergingInPlay = true;
    m_uploads->SetPaused(true);
    const int round = m_mergeRound;
    const auto failed = [this, zone, report, round](int code, const std::string& description) {
        Log::Warning("Could not merge {} with the cloud's copy ({}): {}", zone, code, description);
        if (round == m_mergeRound) {
            EndMergeInPlay();
        }
        report(code, description);
    };
    const auto merge = [this, zone, report, round](const SavedGames& cloudGames) {
        if (round == m_mergeRound) {
            RaiseConflictInPlay(zone, cloudGames, report);
        }
    };
    InCloudZone(
        zone, [this, merge, failed] { m_cloud->LoadGames(merge, failed); }, failed);
}

/// A cloud document that differs from the copy which the cache's was made from was saved by another device.
void CachingCloudKitConnector::LookForChangesInCloud()
{
    const auto canLook
        = [this] { return m_selectedZone && !m_conflict && !m_isMergingInPlay && m_cloud->IsServiceReachable(); };
    if (!canLook()) {
        return;
    }
    const std::string zone = m_selectedZone->name;
    const auto compare = [this, zone, canLook](const SavedGames& cloudGames) {
        const auto isNew
            = [&](const SavedGame& game) { return game.modificationDate != m_uploads->CloudCopyDate(zone, game.name); };
        if (canLook() && m_selectedZone->name == zone && std::ranges::any_of(cloudGames, isNew)) {
            m_isMergingInPlay = true;
            m_uploads->SetPaused(true);
            RaiseConflictInPlay(zone, cloudGames, {});
        }
    };
    const auto failed = [zone](int code, const std::string& description) {
        Log::Warning("Could not look for changes of {} in the cloud ({}): {}", zone, code, description);
    };
    m_uploads->WhenSettled([=, this] {
        if (canLook() && m_selectedZone->name == zone) {
            InCloudZone(
                zone, [this, compare, failed] { m_cloud->LoadGames(compare, failed); }, failed);
        }
    });
}

void CachingCloudKitConnector::RaiseConflictInPlay(
    const std::string& zone, const SavedGames& cloudGames, CloudErrorCallback report)
{
    if (!m_selectedZone || m_selectedZone->name != zone) {
        EndMergeInPlay();
        return;
    }
    const CachedZoneInfo* cached = FindCachedZone(zone);
    Selection selection{*m_selectedZone, cached ? std::optional(*cached) : std::nullopt, {}, report};
    selection.cloudGames = cloudGames;
    selection.inPlay = true;
    selection.localChanges = m_localChanges;
    m_conflict = selection;

    double cloudTime = 0;
    for (const SavedGame& game : cloudGames) {
        cloudTime = std::max(cloudTime, game.modificationDate);
    }
    Log::Info("Another device saved to zone {}, which is merged in play", zone);
    const double localTime = cached ? cached->BridgedZoneInfo.modificationDate : NowInWholeSeconds();
    OnConflict.Raise(shared_from_this(),
        ConflictInfo{m_cachedGames, localTime, SetAsideAndMissing(zone, m_cachedGames)},
        ConflictInfo{cloudGames, cloudTime});
}

void CachingCloudKitConnector::ResolveInPlay(
    const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error)
{
    const Selection selection = *m_conflict;
    const std::string zone = selection.Name();
    if (selection.localChanges != m_localChanges) {
        // The game saved while the merge was being made, which has to take that in too.
        RaiseConflictInPlay(zone, selection.cloudGames, selection.error);
        success();
        return;
    }

    SavedGames games = resolvedGames;
    if (m_isWellFormed) {
        std::erase_if(games, [this](const SavedGame& game) {
            return !m_isWellFormed(game.name, game.content) && !IsStartedAnewWhenUnreadable(game.name);
        });
    }
    const double lastSync = selection.cachedZone ? selection.cachedZone->LastSync : 0;
    const auto store = [&] {
        m_uploads->DropOperationsOf(zone);
        if (!m_cache->IsReadOnly()) {
            m_cache->SetUnsentChanges(zone, true);
            m_cache->SetRefilled(zone);
            m_cache->WriteZone({{zone, NowInWholeSeconds()}, lastSync}, games);
        }
    };
    if (!HaveValidNames(games, error) || !WriteCache(store, error)) {
        DropConflict();
        return;
    }

    const CloudConnectorPtr keepAlive = shared_from_this();
    const bool hasChanged = !HaveSameContents(games, m_cachedGames);
    m_cachedGames = games;
    m_conflict.reset();
    if (hasChanged) {
        OnMergedInPlay.Raise();
    }
    success();

    const CloudErrorCallback report = selection.error;
    const int round = m_mergeRound;
    const auto pushed = [this, round] {
        if (round == m_mergeRound) {
            EndMergeInPlay();
        }
    };
    const auto failed = [this, zone, report, round](int code, const std::string& description) {
        Log::Warning("The merge of {} could not be sent ({}): {}", zone, code, description);
        if (round == m_mergeRound) {
            EndMergeInPlay();
        }
        report(code, description);
    };
    const auto refused = [this, zone, report, round] {
        if (round == m_mergeRound) {
            EndMergeInPlay();
            MergeInPlay(zone, report);
        }
    };
    // Offline, the zone stays unsent, and its next selection online pushes it. A cache that cannot be written has only
    // memory to send from: its later uploads are refused and merged again, until the game ends.
    if (m_cloud->IsServiceReachable() && !m_cache->IsReadOnly()) {
        PushToCloud(zone, selection.cloudGames, 0, pushed, failed, refused);
    } else {
        EndMergeInPlay();
    }
}

void CachingCloudKitConnector::EndMergeInPlay()
{
    m_isMergingInPlay = false;
    m_uploads->SetPaused(false);
}

void CachingCloudKitConnector::InCloudZone(const std::string& zone, Callback<> then, CloudErrorCallback error)
{
    const std::optional<ZoneInfo> selected = m_cloud->SelectedZone();
    if (selected && selected->name == zone) {
        then();
    } else {
        m_cloud->SelectZone({zone}, then, error);
    }
}

void CachingCloudKitConnector::ToggleForceServiceNotReachable(bool active)
{
    m_cloud->ToggleForceServiceNotReachable(active);
}

void CachingCloudKitConnector::FetchUserId(Callback<const std::string&> success, CloudErrorCallback error)
{
    m_cloud->FetchUserId(success, error);
}

void CachingCloudKitConnector::AdoptUserId(
    const std::string& userId, Callback<const std::string&> success, CloudErrorCallback error)
{
    m_cloud->AdoptUserId(userId, success, error);
}

void CachingCloudKitConnector::LoadAchievements(
    Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error)
{
    m_cloud->LoadAchievements(success, error);
}

void CachingCloudKitConnector::ReportAchievements(
    const std::string& identifier, Callback<> success, CloudErrorCallback error)
{
    m_cloud->ReportAchievements(identifier, success, error);
}

void CachingCloudKitConnector::AccessPointToggle(bool isActive, int position)
{
    m_cloud->AccessPointToggle(isActive, position);
}

void CachingCloudKitConnector::ResetAchievements(Callback<> success, CloudErrorCallback error)
{
    m_cloud->ResetAchievements(success, error);
}

void CachingCloudKitConnector::TriggerAccessPoint()
{
    m_cloud->TriggerAccessPoint();
}

bool CachingCloudKitConnector::IsPresentingGameCenter() const
{
    return m_cloud->IsPresentingGameCenter();
}

bool CachingCloudKitConnector::IsPlayerUnderage() const
{
    return m_cloud->IsPlayerUnderage();
}

Task<> CachingCloudKitConnector::ShutDownGracefully()
{
    // An upload that ends starts the next one, so the wait covers the whole queue.
    const CloudConnectorPtr keepAlive = shared_from_this();
    return m_cloud->ShutDownGracefully();
}

void CachingCloudKitConnector::WipeCloud(Callback<> onSuccess, CloudErrorCallback onFail)
{
    if (auto* native = dynamic_cast<CloudKitConnector*>(m_cloud.get())) {
        native->WipeCloud(onSuccess, onFail);
    }
}

} // namespace tarnwick
