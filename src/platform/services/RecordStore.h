#pragma once

#include "platform/services/ServiceStatus.h"

#include <optional>
#include <vector>

namespace tarnwick {

/// The account's cloud storage: databases of named zones that hold named text records. Called from the main thread.
class RecordStore {
public:
    struct Zone {
        std::string name;
        /// Unix seconds of the latest save or delete in the zone; 0 when there was none.
        double modificationDate = 0;
    };

    struct Record {
        std::string name;
        double modificationDate = 0;
        std::string content;
    };

    /// One record of a save of several; `basedOn` as for SaveRecord.
    struct Upload {
        std::string name;
        std::string content;
        std::optional<double> basedOn;
    };

    static constexpr int InternalError = 1;
    /// A save was refused because the store's copy is newer than the one that its content was made from.
    static constexpr int RecordChanged = 14;
    static constexpr int QuotaExceeded = 25;
    static constexpr int ZoneNotFound = 26;

    virtual ~RecordStore() = default;

    /// Returns a new context, which stands for the database and for the zone selected in it.
    virtual std::string Initialize(int databaseType) = 0;
    /// How long the store may take over one call before it gives up with an error.
    virtual void SetOperationTimeout(double seconds) = 0;

    virtual void FetchUserId(ServiceCompletion<std::string> done) = 0;
    /// Gives a store that holds no zone at all that account id, as one that lost its own; answers the id it holds.
    virtual void AdoptUserId(const std::string& userId, ServiceCompletion<std::string> done) = 0;
    virtual void FetchAllZones(const std::string& context, ServiceCompletion<std::vector<Zone>> done) = 0;
    virtual void SaveZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) = 0;
    virtual void DeleteZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) = 0;
    virtual void SelectZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) = 0;

    // These work in the context's selected zone. A save answers the record's new modification time.
    virtual void LoadRecords(const std::string& context, ServiceCompletion<std::vector<Record>> done) = 0;
    /// With `basedOn`, the modification time of the store's copy that the content was made from (0 for none), a store
    /// whose copy is newer keeps it and answers RecordChanged; without, the save replaces whatever the store holds.
    virtual void SaveRecord(const std::string& context, const std::string& name, const std::string& content,
        std::optional<double> basedOn, ServiceCompletion<double> done)
        = 0;
    /// Saves the records in one transaction: all of them are kept, or, when any is refused or the store fails, none.
    /// Answers their new modification time, which they share.
    virtual void SaveRecords(
        const std::string& context, const std::vector<Upload>& uploads, ServiceCompletion<double> done)
        = 0;
    virtual void DeleteRecord(const std::string& context, const std::string& name, ServiceCompletion<> done) = 0;
};

} // namespace tarnwick
