#pragma once

#include "cloud/bridge/SavedGame.h"
#include "platform/core/Object.h"
#include "platform/time/DateTime.h"
#include "platform/time/Task.h"
#include "server/ManagedError.h"
#include "server/records/DocumentNames.h"
#include "server/records/RecordJson.h"

#include <array>

namespace tarnwick {

enum class CloudZone { Player, Public };

/// One read-modify-write of a zone. It reads the documents as they were when its turn came, and lists what is to be
/// saved; nothing is saved unless the whole list was made without an exception.
class GatedStep {
public:
    /// The document's tree as this step has listed it, else as stored; nothing when there is none. Throws when the zone
    /// could not be loaded.
    std::optional<Json> Document(std::string_view name) const;

    /// The document's record; a new one when there is no document.
    template <class T>
    T Record(std::string_view name) const
    {
        const std::optional<Json> document = Document(name);
        return document ? ReadRecord<T>(*document) : T{};
    }

    /// Every document listed is saved in one step, when the body has ended: all of them, or, after a failure or a
    /// kill, none. The callbacks run in the order of these calls once all are saved.
    void Save(std::string name, const Json& document, Callback<> onSaved = {});
    void SaveIfChanged(std::string name, const Json& document, Callback<> onSaved = {});

    /// Saves a record over the stored document, whose unknown keys stay.
    template <class T>
    void SaveRecord(std::string name, const T& record)
    {
        Save(name, Overlaid(name, ToJson(record)));
    }
    Json Overlaid(std::string_view name, const Json& members) const;

    /// Runs after everything was saved and the gate was released, so it may start another write.
    void Then(Callback<> continuation) { m_continuations.push_back(std::move(continuation)); }

private:
    friend class GameDocuments;

    struct Write {
        std::string name;
        std::string text;
        Callback<> onSaved;
    };
    /// The documents to save, each once, with its last content.
    SavedGames Documents() const;

    SavedGames m_documents;
    std::exception_ptr m_loadError;
    std::vector<Write> m_writes;
    std::vector<Callback<>> m_continuations;
};

/// The local game server's way to the cloud documents: reads go through a short-lived cache, and the writes of a zone
/// run one after another, in the order in which they were asked for.
class GameDocuments final : public Object {
public:
    static constexpr double CacheValidityTime = 300;

    /// Reads the resource "Responses/<name>". Throws when it is missing or malformed.
    template <class T>
    static T GetFromJsonFile(const std::string& name)
    {
        return FromJson<T>(Resources::LoadJson("Responses/" + name));
    }

    /// Reads a document of the player's zone, once one is selected; answers a new record when there is none.
    template <class T>
    void GetFromCloud(std::string name, Callback<const T&> success, FailCallback fail)
    {
        const auto parse = [success](const std::string* text) { success(text ? ParseRecord<T>(*text) : T{}); };
        ReadPlayerDocument(std::move(name), "GetFromCloud<" + TypeName<T>() + ">", parse, fail);
    }

    /// The same, but a missing document is answered from the resource of its name, if there is one.
    template <class T>
    void GetFromCloudOrDefault(std::string name, Callback<const T&> success, FailCallback fail)
    {
        const auto parse = [name, success](const std::string* text) {
            if (text != nullptr) {
                success(ParseRecord<T>(*text));
            } else {
                success(Resources::Exists("Responses/" + name) ? GetFromJsonFile<T>(name) : T{});
            }
        };
        ReadPlayerDocument(name, "GetFromCloud<" + TypeName<T>() + ">", parse, fail);
    }

    /// Reads a document of the public zone, which is never cached; answers a new record when there is none.
    template <class T>
    void GetFromPublicZone(std::string name, Callback<const T&> success, FailCallback fail)
    {
        const auto parse = [success](const std::string* text) { success(text ? ParseRecord<T>(*text) : T{}); };
        ReadPublicDocument(std::move(name), "GetFromCloud<" + TypeName<T>() + ">", parse, fail);
    }

    /// The same, but a document that does not read as its record is answered as a new one, with a warning.
    template <class T>
    void GetFromPublicZoneOrNew(std::string name, Callback<const T&> success, FailCallback fail)
    {
        const auto parse = [name, success](const std::string* text) {
            T record;
            try {
                record = text ? ParseRecord<T>(*text) : T{};
            } catch (const std::exception& exception) {
                WarnOfUnreadable(name, exception);
            }
            success(record);
        };
        ReadPublicDocument(name, "GetFromCloud<" + TypeName<T>() + ">", parse, fail);
    }
    static void WarnOfUnreadable(const std::string& name, const std::exception& exception);

    /// Runs `body` when the zone's earlier steps have ended, then saves what it listed.
    /// Every failure goes to `onFail`; `label` names the step in the message of one that brings no code.
    void RunGated(CloudZone zone, std::string label, FailCallback onFail, std::function<void(GatedStep&)> body);

    /// Runs `calls`; the steps of the player's zone that they ask for are run as one, so that what they save is saved
    /// together or not at all. A failure of any of them fails them all.
    void InOneStep(const std::function<void()>& calls);

    void InvalidateGameStateCache() { m_cachedGameState.reset(); }

private:
    /// Takes the document's text, or null.
    using Reader = std::function<void(const std::string*)>;

    Task<> ReadPlayerDocument(std::string name, std::string label, Reader reader, FailCallback fail);
    Task<> ReadPublicDocument(std::string name, std::string label, Reader reader, FailCallback fail);
    void CacheGameState(const SavedGames& documents);
    /// Empty when the store has to be asked.
    std::string GetCachedValue(const std::string& name);

    Task<> RunStep(CloudZone zone, std::string label, FailCallback onFail, std::function<void(GatedStep&)> body);
    Task<> Perform(CloudZone zone, std::function<void(GatedStep&)> body, GatedStep* step);
    Task<> SaveAsync(CloudZone zone, SavedGames documents);

    struct GroupedStep {
        std::string label;
        FailCallback onFail;
        std::function<void(GatedStep&)> body;
    };

    std::optional<std::map<std::string, std::string>> m_cachedGameState;
    DateTime m_cacheRefreshTime;
    /// For each zone, the step that was asked for last.
    std::array<Task<>, 2> m_writeGates;
    /// The player zone's steps that InOneStep gathers.
    std::optional<std::vector<GroupedStep>> m_group;
};

} // namespace tarnwick
