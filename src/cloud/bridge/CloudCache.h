#pragma once

#include "cloud/bridge/SavedGame.h"

#include <filesystem>
#include <optional>

namespace tarnwick {

/// The copy of one cloud database on disk. Every change is a rename, so an interruption leaves the old or the new
/// state. Failures throw. Connectors on the same database share the folder; all of them run on the main thread.
///
///     Zones/user_id                  the cloud user for whom the cache was filled
///     Zones/<zone>/last_sync         Unix seconds of the last synchronisation
///     Zones/<zone>/last_operation    Unix seconds of the latest local change
///     Zones/<zone>/<document>        a line with its date and a line with its content
///     DeletedZones/<zone>/           deleted here, not yet in the cloud
///     UnsentZones/<zone>             holds a change that the cloud has not confirmed
///     CloudTimes/<zone>              the cloud's exact time of the latest change that this device knows of
///     Staging/                       files on their way into place
///     Journal/<zone>                 what the documents of a step that is being written held before it; a journal
///                                    found at Open belongs to a step that was cut short, and is played back
///     UnsentSteps/<zone>/<number>    the journals of the steps written since the cloud last confirmed the zone
///     Damaged/<zone>/<file>.damaged  a damaged file, set aside where nothing reads it; <file>.cloud.damaged is a
///     damaged
///                                    copy that the cloud held
///     Refill/<zone>                  lost a document to damage: its next selection online merges it with the cloud
///     corrupted                      the next Open drops what the cloud holds a copy of
///
/// Nothing that the cloud has not confirmed is ever dropped: a damaged file is set aside and the rest is kept.
class CloudCache {
public:
    explicit CloudCache(VuzDatabaseType databaseType);

    static bool IsValidZoneName(std::string_view name);
    static bool IsValidDocumentName(std::string_view name);

    /// Creates the folders, and drops the synchronised zones of a cache that was marked corrupted. A cache that can be
    /// read but not written is opened read only.
    void Open();
    bool IsReadOnly() const { return m_isReadOnly; }
    /// Whether a cache opened since the game started was read only.
    static bool WasAnyReadOnly();
    /// Never throws.
    void MarkCorrupted();
    /// Drops the synchronised zones of another user; a zone with unsent changes stays. When the cloud holds no zone at
    /// all, as a store that lost its account, every zone stays and is sent again.
    void BindToUser(const std::string& userId, bool cloudIsEmpty);
    bool IsBoundTo(const std::string& userId) const;
    /// The account that the cache was filled for; none when that cannot be read as an id.
    std::optional<std::string> BoundUserId() const;

    /// A zone whose times cannot be read counts as changed since it was last synchronised.
    std::vector<CachedZoneInfo> ReadZones();
    /// A document that cannot be read is set aside, and the zone is to be refilled.
    SavedGames ReadDocuments(const std::string& zone);
    /// Moves the document out of the zone, into the folder of damaged files, and has the zone refilled.
    /// `isOnlyCopy` tells that no copy elsewhere can give the document back. When steps that the cloud has not
    /// confirmed wrote the document, they are undone instead, which gives it back as it was before them, and it answers
    /// true: the zone's other documents may have changed too.
    bool SetAsideDocument(const std::string& zone, const std::string& name, bool isOnlyCopy = false);
    /// The documents of the zone whose cached copy was ever set aside as damaged.
    std::vector<std::string> SetAsideDocuments(const std::string& zone) const;
    /// Keeps a damaged copy of the document that the cloud held, in the folder of damaged files.
    void KeepDamagedCloudCopy(const std::string& zone, const SavedGame& cloudCopy);
    bool NeedsRefill(const std::string& zone) const;
    void SetRefilled(const std::string& zone);
    /// Makes the zone's next selection online merge it with the cloud's copy.
    void SetNeedsRefill(const std::string& zone);
    /// How many damaged files have been set aside since the game started.
    static int SetAsideCount();
    /// How many of those held changes that the cloud had not confirmed, which no copy elsewhere can give back.
    static int UnsentSetAsideCount();
    /// Leaves a zone that exists as it is.
    void CreateZone(const std::string& zone);
    /// Replaces the whole zone in one step.
    void WriteZone(const CachedZoneInfo& zone, const SavedGames& documents);
    void RemoveZone(const std::string& zone);
    void SetLastSync(const std::string& zone, double time);
    /// Sets both of the zone's times, so that it counts as unchanged.
    void SetSynchronized(const std::string& zone, double time);

    // Both mark the zone unsent and make the document's date its latest local change.
    void WriteDocument(const std::string& zone, const SavedGame& document);
    /// Writes the documents in one step: when it is cut short, by a failure or by the end of the process, the zone
    /// gets back what it held before, here or at the next Open.
    void WriteDocuments(const std::string& zone, const SavedGames& documents);
    void DeleteDocument(const std::string& zone, const SavedGame& document);

    bool HasUnsentChanges(const std::string& zone) const;
    void SetUnsentChanges(const std::string& zone, bool unsent);
    /// Whether the document was deleted here since the zone was last synchronised. A document that the cache lacks
    /// without it was lost from the disk, and the cloud's copy must not be deleted for it.
    bool WasDeleted(const std::string& zone, const std::string& name) const;

    /// Nothing when it was never noted, or cannot be read.
    std::optional<double> KnownCloudTime(const std::string& zone) const;
    /// Never throws: a time that is out of date only causes one synchronisation more.
    void NoteCloudTime(const std::string& zone, double time);

    std::vector<std::string> DeletedZones() const;
    void SetZoneDeleted(const std::string& zone, bool deleted);

private:
    void Wipe();
    /// Puts back what the journal of a step that was cut short holds, and removes the journal.
    void RollBack(const std::string& zone);
    void RollBackUnfinishedSteps();
    void KeepUnsentStep(const std::string& zone);
    bool UndoUnsentStepsThatWrote(const std::string& zone, const std::filesystem::path& file);
    /// Answers whether unsent steps were undone in place of setting the document aside.
    bool SetAsideDamagedDocument(const std::string& zone, const std::filesystem::path& file);
    void UndoUnfinishedStepInMemory(const std::string& zone, SavedGames& documents) const;
    /// Never throws: a file that cannot even be moved is met again at the next read.
    void SetAside(const std::filesystem::path& file, const std::string& zone);
    double ReadTime(const std::filesystem::path& folder, const char* name, double fallback);
    void Write(const std::filesystem::path& file, std::string_view text);
    std::filesystem::path ZoneFolder(const std::string& zone) const;

    std::filesystem::path m_root;
    bool m_isReadOnly = false;
};

} // namespace tarnwick
