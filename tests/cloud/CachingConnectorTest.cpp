/*
 * Plays one or more devices against a single local record store and checks what ends up in each
 * device's cache and in the store. A device is a folder with its own cache; Start points the data
 * folder there, makes a new connector and selects the zone. Saves go to the cache and then to the
 * store, and copies that disagree come back through OnConflict into m_conflict, to be settled with
 * ResolveConflict. Calls end by callback, so the helpers pump the connector until no work is
 * pending and hand back a code. The fixture holds one connector at a time, which every start
 * replaces, so after a helper that starts another device the reads are that device's.
 */
#include "cloud/bridge/CloudKitConnector.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "platform/services/LocalRecordStore.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/time/DateTime.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Calls = LocalRecordStore::Calls;

// The code of a call that neither succeeded nor failed, such as a selection that waits for its
// conflict to be resolved. It has to differ from 0 and from the error codes.
constexpr int Pending = 1'000'000;
constexpr int NetworkFailure = 4;
constexpr int CorruptedCache = static_cast<int>(VuzError::CorruptedCache);

/// Runs each test with the store in lockstep, and with its thread running freely.
class CachingConnectorTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // With a virtual clock the times written into the cache are known, and saves on two
        // devices can be given the same time or different ones.
        WallClock::UseVirtual(DateTime(2026, 1, 1));
        Services::SetRecordStoreFile(m_folder.Path() / "records.sqlite");
        Store().SetLockstep(GetParam());
    }

    // The path is a static setting that outlives the fixture, so it is cleared lest a later test
    // inherit this one's folder.
    void TearDown() override { DataFolder::SetPath({}); }

    static LocalRecordStore& Store() { return Services::LocalRecords(); }
    static void LetTimePass() { WallClock::UseVirtual(WallClock::UtcNow().AddMinutes(1)); }
    // Holds for the zone named "zone" alone, the one that Start selects. Tests reach the
    // neighbouring Damaged and Staging folders from here with "../..".
    fs::path ZoneFolder(const char* device) const
    {
        return m_folder.Path() / device / "CloudKitBridge/private/Zones/zone";
    }

    /// Starts the game anew on a device, and returns the code with which selecting the zone ended.
    int Start(const char* device, bool offline = false)
    {
        DataFolder::SetPath(m_folder.Path() / device);
        m_connector = CloudKitConnectorProvider::GetNewConnector();
        // Set before Initialize, so that an offline start is already offline while it initializes
        // and selects.
        m_connector->ToggleForceServiceNotReachable(offline);
        // Both lists are copied, so a test can read them after the handler has returned. A later
        // conflict overwrites an earlier one.
        m_connector->OnConflict.Add(m_connector.get(), [this](const auto&, const auto& cached, const auto& cloud) {
            m_conflict = {cached.Games, cloud.Games};
        });
        // Cleared before anything can raise a conflict, so what a test finds after Start comes
        // from this start.
        m_conflict.reset();
        const int code = Call(
            [&](auto ok, auto fail) { m_connector->Initialize(ok, fail, true, false, VuzDatabaseType::PrivateDb); });
        // Pending is not 0 either, so an initialization that has not ended also stops here and no
        // zone is selected.
        return code != 0 ? code : Select("zone");
    }

    int Select(const std::string& name)
    {
        // A zone is created only if the listing succeeded without it, and is then selected. The
        // first code other than 0 ends the way and is returned, except that of the second listing,
        // which just refreshes m_zones.
        int code = ListZones();
        if (code == 0 && std::ranges::count(m_zones, name, &ZoneInfo::name) == 0) {
            code = Call([&](auto ok, auto fail) { m_connector->SaveZone(name, ok, fail); });
            ListZones();
        }
        return code != 0 ? code : Call([&](auto ok, auto fail) { m_connector->SelectZone({name}, ok, fail); });
    }

    int ListZones()
    {
        // A failed listing leaves m_zones as it was.
        return Call([&](auto ok, auto fail) {
            m_connector->FetchAllZones(
                [=, this](const std::vector<ZoneInfo>& zones) {
                    // The callbacks are captured by copy, because the answer may come after the
                    // enclosing lambda has returned.
                    m_zones = zones;
                    ok();
                },
                fail);
        });
    }

    /// The code that the call ended with once the store has nothing more to do: 0, an error's, or `Pending`.
    template <class Operation>
    int Call(Operation operation)
    {
        // The code is shared with the callbacks, since a call that is still pending here may end
        // much later: a resolved conflict finishes the selection that Start began, long after this
        // function has returned.
        const auto code = std::make_shared<int>(Pending);
        operation([code](auto...) { *code = 0; }, [code](int error, const std::string&) { *code = error; });
        Settle();
        return *code;
    }

    void Settle()
    {
        // IsWorkPending is static and not tied to one connector, while Update goes to whichever
        // one the fixture holds at that turn, as a callback may have replaced it. There is no
        // limit of turns.
        while (CloudKitConnector::IsWorkPending()) {
            m_connector->Update();
        }
    }

    int Save(const std::string& name, const std::string& content)
    {
        // An upload that the store refuses or fails does not show in this code, which is 0 once
        // the cache has the content. SaveGame takes a further callback for upload errors.
        return Call([&](auto ok, auto fail) { m_connector->SaveGame(name, content, ok, fail); });
    }

    /// Device "b" makes these saves, and the game in play goes on with its own connector.
    void SaveElsewhere(std::initializer_list<std::pair<std::string, std::string>> saves)
    {
        // This reference keeps the connector alive while Start replaces it. Only the connector is
        // put back: the data folder stays on "b", and a conflict recorded earlier is gone, because
        // Start clears m_conflict.
        const CloudConnectorPtr inPlay = m_connector;
        Start("b");
        for (const auto& [name, content] : saves) {
            Save(name, content);
        }
        m_connector = inPlay;
    }

    /// "a" saves `mine` offline while "b" saves `theirs`; "a"'s next start meets them in a conflict at its selection.
    void ConflictAtSelection(const std::string& mine, const std::string& theirs)
    {
        // The offline save gives "a" a change that the store has not seen. The minute between the
        // saves gives the two copies different times.
        Start("a", true);
        Save("notes", mine);
        LetTimePass();
        Start("b");
        Save("notes", theirs);
        // The selection stays open until the test resolves the conflict.
        EXPECT_EQ(Start("a"), Pending);
    }

    std::string Content(const std::string& name)
    {
        // Reads the cache. Nothing is settled here, so the callback has to run inside LoadGames,
        // while the local that it captures by reference still exists. "missing" stands both for an
        // absent document and for a callback that did not run.
        std::string content = "missing";
        m_connector->LoadGames(
            [&](const SavedGames& games) {
                content = FindGame(games, name) ? FindGame(games, name)->content : content;
            },
            {});
        return content;
    }

    /// What a device that has never played finds in the store.
    std::string StoredContent(const std::string& name)
    {
        // An earlier call may have left a cache here, which would answer in place of the store.
        fs::remove_all(m_folder.Path() / "fresh");
        EXPECT_EQ(Start("fresh"), 0);
        // The fixture stays on "fresh" from here on, so a Content call that follows StoredContent
        // reads the new device's copy too.
        return Content(name);
    }

    // Declared before the connector and therefore destroyed after it.
    ScratchFolder m_folder;
    CloudConnectorPtr m_connector;
    std::vector<ZoneInfo> m_zones;
    // The cached copies come first and the cloud's second; it is empty while no conflict has been
    // raised since the last reset.
    std::optional<std::pair<SavedGames, SavedGames>> m_conflict;
};

// Bool() gives false and true, so each TEST_P below runs twice, once for each way of running the
// store.
INSTANTIATE_TEST_SUITE_P(Store, CachingConnectorTest, testing::Bool());

} // namespace

TEST_P(CachingConnectorTest, SavesAndDeletesReachAnotherDevice)
{
    ASSERT_EQ(Start("a"), 0);
    Save("folder/kept", "1");
    Save("gone", "2");
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteGame("gone", ok, fail); }), 0);
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteGame("gone", ok, fail); }),
        static_cast<int>(VuzError::SaveFileNotFound));
    // A slash in a name becomes four underscores in the file name. The first line is the time of
    // the save in Unix seconds, taken from the virtual clock, and the content follows.
    EXPECT_EQ(Files::Read(ZoneFolder("a") / "folder____kept"), "1767225600\n1\n");

    EXPECT_EQ(StoredContent("folder/kept"), "1");
    EXPECT_EQ(Content("gone"), "missing");
}

TEST_P(CachingConnectorTest, OnlyAnotherDevicesChangeIsFetchedHoweverSoonItCame)
{
    Start("a");
    Save("notes", "1");
    Store().SetFault({{NetworkFailure, Calls::Loads}});
    // With loads made to fail, a start that ends with 0 shows that "a" did not fetch back its own
    // save.
    EXPECT_EQ(Start("a"), 0);

    Store().SetFault({});
    Start("b");
    // The clock has not moved since "a" saved, so comparing times could not reveal this change.
    Save("notes", "2");
    Start("a");
    EXPECT_EQ(Content("notes"), "2");
}

TEST_P(CachingConnectorTest, FailedUploadIsPushedLaterEvenAfterAnotherSucceeded)
{
    Start("a");
    Save("notes", "1");
    int uploadError = 0;
    Store().SetFault({{NetworkFailure}});
    m_connector->SaveGame("notes", "2", {}, {}, [&](int code, const std::string&) { uploadError = code; });
    Settle();
    Store().SetFault({});
    // This success must not wipe out the note that "notes" is still unsent.
    Save("other", "3");
    EXPECT_EQ(uploadError, NetworkFailure);

    // All of it happened within the tolerance of the zone's times.
    Start("a");
    EXPECT_EQ(StoredContent("notes"), "2");
}

TEST_P(CachingConnectorTest, QueuedUploadsReachTheirOwnZone)
{
    Start("a");
    m_connector->ToggleForceServiceNotReachable(true);
    Save("notes", "1");
    // Both zones now get a "notes", queued under different selections. When the queue is sent,
    // "second" is selected, so an upload that went to the selected zone would miss "zone".
    ASSERT_EQ(Select("second"), 0);
    Save("notes", "2");
    m_connector->ToggleForceServiceNotReachable(false);
    // Settle does nothing unless work is already pending, so one Update first gives the connector
    // the chance to send its queue.
    m_connector->Update();
    Settle();

    EXPECT_EQ(StoredContent("notes"), "1");
}

TEST_P(CachingConnectorTest, ConflictOutlastsAFailedPush)
{
    Start("a");
    Save("notes", "1");
    ConflictAtSelection("2", "3");
    ASSERT_TRUE(m_conflict);
    // Joining the two contents checks both sides at once: "2" from the cache and "3" from the
    // store.
    EXPECT_EQ(m_conflict->first.at(0).content + m_conflict->second.at(0).content, "23");
    const auto resolve = [&](auto ok, auto fail) { m_connector->ResolveConflict({{"notes", 0, "5"}}, ok, fail); };
    // Only writes fail, so the resolution gets as far as its push.
    Store().SetFault({{NetworkFailure, Calls::Writes}});
    EXPECT_EQ(Call(resolve), NetworkFailure);
    // While a conflict from the selection stands, saves to the zone are turned away.
    EXPECT_EQ(Save("notes", "6"), static_cast<int>(VuzError::ConflictInZone));

    Store().SetFault({});
    Start("a");
    // The resolution was kept in the cache although its push failed, so the cached side is now "5"
    // and no longer "2".
    EXPECT_EQ(m_conflict.value().first.at(0).content, "5");
    EXPECT_EQ(Call(resolve), 0);
    EXPECT_TRUE(m_connector->ZoneSelectionTask().IsDone());
    EXPECT_EQ(Call(resolve), static_cast<int>(VuzError::NoConflictInZone));
    EXPECT_EQ(StoredContent("notes"), "5");
}

TEST_P(CachingConnectorTest, DeviceThatPlaysOnMergesInPlayWhatAnotherSavedMeanwhile)
{
    Start("a");
    Save("notes", "1");
    const CloudConnectorPtr a = m_connector;
    int merges = 0;
    a->OnMergedInPlay.Add(a.get(), [&] { ++merges; });
    const auto resolve = [&](const std::string& notes) {
        return Call([&](auto ok, auto fail) {
            m_connector->ResolveConflict({{"notes", 0, notes}, {"more", 0, "7"}}, ok, fail);
        });
    };
    SaveElsewhere({{"notes", "2"}, {"more", "7"}});

    // The upload over the copy that "a" never saw is refused, and the zone stays in use while it is merged; a save
    // made meanwhile has the merge made anew.
    EXPECT_EQ(Save("notes", "3"), 0);
    ASSERT_TRUE(m_conflict);
    // The cache holds just "notes", at 0. The store has "more" as well, which comes before it, so
    // its "notes" is at 1.
    EXPECT_EQ(m_conflict->first.at(0).content + m_conflict->second.at(1).content, "32");
    EXPECT_EQ(Save("notes", "4"), 0);
    // This resolution was made from "3", but the cache has held "4" since. The call succeeds, yet
    // the conflict is raised again with "4", and only the resolution that follows counts as a
    // merge.
    EXPECT_EQ(resolve("[3,2]"), 0);
    EXPECT_EQ(m_conflict->first.at(0).content, "4");
    EXPECT_EQ(resolve("[4,2]"), 0);
    EXPECT_EQ(Content("notes"), "[4,2]");
    EXPECT_EQ(merges, 1);

    // A device that only looks on finds the other's save by asking for the cloud's copies.
    SaveElsewhere({{"notes", "5"}});
    m_conflict.reset();
    // With false as the last argument the call does not look for the store's changes; with true it
    // does, and a difference raises a conflict.
    m_connector->LoadGames({}, {}, false);
    Settle();
    EXPECT_FALSE(m_conflict);
    m_connector->LoadGames({}, {}, true);
    Settle();
    ASSERT_TRUE(m_conflict);
    EXPECT_EQ(resolve("5"), 0);
    EXPECT_EQ(merges, 2);
    EXPECT_EQ(StoredContent("notes"), "5");
    EXPECT_EQ(Content("more"), "7");
}

TEST_P(CachingConnectorTest, MergeKeepsADocumentThatAnotherDeviceCreatedAfterItWasGivenTheStoresCopies)
{
    const auto resolve = [&](const SavedGames& games) {
        return Call([&](auto ok, auto fail) { m_connector->ResolveConflict(games, ok, fail); });
    };

    // In play: the refused save's merge loaded the store's copies before "extra" was created.
    Start("a");
    Save("notes", "1");
    SaveElsewhere({{"notes", "2"}});
    Save("notes", "3");
    ASSERT_TRUE(m_conflict);
    SaveElsewhere({{"extra", "7"}});
    // The resolution says nothing of "extra", which was not in the copies it was made from. That
    // must not be taken for a deletion, nor does the document reach the cache yet.
    EXPECT_EQ(resolve({{"notes", 0, "[3,2]"}}), 0);
    EXPECT_EQ(Content("extra"), "missing");
    // The next look for changes takes it in.
    m_conflict.reset();
    m_connector->LoadGames({}, {}, true);
    Settle();
    ASSERT_TRUE(m_conflict);
    ASSERT_TRUE(FindGame(m_conflict->second, "extra"));
    // "extra" has to be passed along now, as it is among the copies that this conflict handed
    // over.
    EXPECT_EQ(resolve({{"notes", 0, "[3,2]"}, *FindGame(m_conflict->second, "extra")}), 0);
    EXPECT_EQ(Content("extra"), "7");

    // At a selection: the conflict was raised before "more" was created.
    ConflictAtSelection("4", "5");
    SaveElsewhere({{"more", "7"}});
    EXPECT_EQ(resolve({{"notes", 0, "[4,5]"}, {"extra", 0, "7"}}), 0);

    EXPECT_EQ(StoredContent("extra"), "7");
    // This reads the fresh device that StoredContent started, so "more" survived in the store
    // although the resolution did not name it.
    EXPECT_EQ(Content("more"), "7");
    EXPECT_EQ(Content("notes"), "[4,5]");
}

TEST_P(CachingConnectorTest, ResolutionWhosePushIsRefusedSucceedsOnceTheNextOneLetsTheSelectionFinish)
{
    // "a" merges at its selection, and "b" saves once more before the merge is pushed.
    Start("a");
    Save("notes", "1");
    ConflictAtSelection("2", "3");
    SaveElsewhere({{"notes", "4"}});
    m_conflict.reset();

    /// Answers the code that the call ends with, which stays `Pending` until it does.
    const auto resolve = [&](const std::string& notes) {
        // Call would return a copy of the code. Here the test keeps the shared one, because the
        // first resolution ends only during the second.
        const auto code = std::make_shared<int>(Pending);
        m_connector->ResolveConflict(
            {{"notes", 0, notes}}, [code] { *code = 0; }, [code](int error, const std::string&) { *code = error; });
        Settle();
        return code;
    };

    const std::shared_ptr<int> refused = resolve("[2,3]");
    EXPECT_EQ(*refused, Pending);
    ASSERT_TRUE(m_conflict);
    // The refused push brought a new conflict with the store's newer "4" in place of "3", while
    // the first call and the selection both wait.
    EXPECT_EQ(m_conflict->second.at(0).content, "4");
    EXPECT_FALSE(m_connector->ZoneSelectionTask().IsDone());
    EXPECT_EQ(*resolve("[2,4]"), 0);
    // The second resolution finishes the selection, and with it the first call.
    EXPECT_EQ(*refused, 0);
    EXPECT_TRUE(m_connector->ZoneSelectionTask().IsDone());
    EXPECT_EQ(StoredContent("notes"), "[2,4]");
}

TEST_P(CachingConnectorTest, MergeInPlayThatCannotBeMadeIsReportedAsAFailedUploadAndMadeAtTheNextStart)
{
    Start("a");
    Save("notes", "1");
    SaveElsewhere({{"notes", "2"}});

    int uploadError = 0;
    // The store can still refuse the upload, but the merge that should follow needs its copies,
    // and loading them fails. The error therefore reaches the upload's callback and no conflict is
    // raised.
    Store().SetFault({{NetworkFailure, Calls::Loads}});
    m_connector->SaveGame("notes", "3", {}, {}, [&](int code, const std::string&) { uploadError = code; });
    Settle();
    EXPECT_EQ(uploadError, NetworkFailure);
    EXPECT_FALSE(m_conflict);
    EXPECT_EQ(Content("notes"), "3");

    Store().SetFault({});
    EXPECT_EQ(Start("a"), Pending);
    ASSERT_TRUE(m_conflict);
    // The cache kept "3" as unsent, so the next start meets it with the "2" from "b".
    EXPECT_EQ(m_conflict->first.at(0).content + m_conflict->second.at(0).content, "32");
}

TEST_P(CachingConnectorTest, ZoneDeletedElsewhereComesBackOnlyWithUnsentChanges)
{
    Start("a");
    Save("notes", "1");
    Start("b");
    Start("c");
    // "c" was online once, so its cache knows the zone, and then makes a change offline that stays
    // unsent.
    Start("c", true);
    Save("notes", "2");

    Start("a", true);
    // The deletion succeeds offline and is queued; it reaches the store after the service is
    // reachable again.
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteZone({"zone"}, ok, fail); }), 0);
    m_connector->ToggleForceServiceNotReachable(false);
    m_connector->Update();
    ListZones();
    EXPECT_TRUE(m_zones.empty());

    Start("b");
    // "b" had nothing unsent, so its cached copy went with the zone, and Start made the zone anew
    // and empty.
    EXPECT_EQ(Content("notes"), "missing");
    Start("c");
    // The unsent "2" is not dropped with the zone but comes up as a conflict.
    EXPECT_EQ(m_conflict.value().first.at(0).content, "2");
}

TEST_P(CachingConnectorTest, DamagedCacheFileIsSetAsideAndMergedWithTheStore)
{
    // In turn: an empty file, a file cut within its time, a first line that is no time, a sound
    // time with cut JSON, and two damaged files of the cache's own bookkeeping.
    const std::pair<const char*, const char*> damages[]{{"notes", ""}, {"notes", "17672"}, {"notes", "x\n{}\n"},
        {"notes", "1767225600\n{\"a\":"}, {"last_sync", ""}, {"last_operation", "?"}};
    Start("a");
    Save("notes", R"({"a":1})");
    for (const auto& [file, text] : damages) {
        Start("a", true);
        // A change that the store lacks, so that simply taking the store's copies would lose
        // something.
        Save("unsent", "1");
        Files::Replace(ZoneFolder("a") / file, text);
        EXPECT_EQ(Start("a"), Pending) << file << ": " << text;
        ASSERT_TRUE(m_conflict);
        SavedGames both = m_conflict->first;
        for (const SavedGame& game : m_conflict->second) {
            // The cached copy wins where there is one, and the store's fills the gaps, such as the
            // damaged "notes".
            PutGame(both, FindGame(both, game.name) ? *FindGame(both, game.name) : game);
        }
        EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->ResolveConflict(both, ok, fail); }), 0);
        EXPECT_TRUE(fs::exists(ZoneFolder("a") / "../../Damaged/zone" / (std::string(file) + ".damaged")));
        // Several rounds damage the same file, and one left from an earlier round would satisfy
        // the check above.
        fs::remove_all(ZoneFolder("a") / "../../Damaged");

        EXPECT_EQ(Start("a"), 0);
        EXPECT_EQ(Content("notes"), R"({"a":1})");
        EXPECT_EQ(Content("unsent"), "1");
    }
}

TEST_P(CachingConnectorTest, DocumentLostBesideUnsentChangesIsMergedBackAndOnlyADeletionReachesTheStore)
{
    Start("a");
    Save("notes", "1");
    Save("gone", "2");
    Start("a", true);
    Save("unsent", "3");
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteGame("gone", ok, fail); }), 0);
    // The file vanishes without DeleteGame, whereas "gone" was deleted through it. The start has
    // to tell the two apart.
    fs::remove(ZoneFolder("a") / "notes");

    EXPECT_EQ(Start("a"), Pending);
    ASSERT_TRUE(m_conflict);
    SavedGames merged = m_conflict->first;
    // The lost document is put back from the store's side. "gone" is left out of the resolution,
    // so its deletion is what gets pushed.
    PutGame(merged, *FindGame(m_conflict->second, "notes"));
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->ResolveConflict(merged, ok, fail); }), 0);
    EXPECT_EQ(Content("notes"), "1");
    EXPECT_EQ(StoredContent("notes"), "1");
    EXPECT_EQ(StoredContent("unsent"), "3");
    EXPECT_EQ(StoredContent("gone"), "missing");

    // A deletion with nothing lost is pushed as before.
    Start("a");
    Save("gone", "4");
    Start("a", true);
    EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteGame("gone", ok, fail); }), 0);
    // No conflict this time: the deletion is the only change, and no file is absent without one.
    EXPECT_EQ(Start("a"), 0);
    EXPECT_EQ(StoredContent("gone"), "missing");
    EXPECT_EQ(StoredContent("notes"), "1");
}

TEST_P(CachingConnectorTest, FailedWriteIsReportedAndWipesNothing)
{
    Start("a", true);
    Save("notes", "1");
    const fs::path staging = ZoneFolder("a") / "../../Staging";
    fs::remove_all(staging);
    // A plain file now stands where the staging folder was, so writes that go through that folder
    // fail.
    Files::Replace(staging.lexically_normal(), "");
    EXPECT_EQ(Save("notes", "2"), CorruptedCache);
    EXPECT_EQ(Start("a"), CorruptedCache);

    fs::remove(staging);
    EXPECT_EQ(Start("a"), 0);
    // The failed save left the earlier "1" whole in the cache, and the next good start pushed it.
    EXPECT_EQ(StoredContent("notes"), "1");
}

TEST_P(CachingConnectorTest, AnotherUserIdKeepsWhatWasNeverSent)
{
    Start("a");
    Save("notes", "1");
    Start("a", true);
    Save("notes", "2");
    // The id is kept beside the zone folders, so this makes the cache look like another user's.
    Files::Replace(ZoneFolder("a") / "../user_id", "somebody else");
    EXPECT_EQ(Start("a"), 0);
    EXPECT_EQ(Content("notes"), "2");
    EXPECT_TRUE(fs::exists(ZoneFolder("a") / "../../Damaged/user_id.damaged"));
    EXPECT_EQ(StoredContent("notes"), "2");
}

TEST_P(CachingConnectorTest, NamesCannotLeaveTheCache)
{
    Start("a");
    constexpr int InvalidName = static_cast<int>(VuzError::InvalidName);
    // A zone is a folder of the same name, so a name must not climb out, nest, or meet the user_id
    // file that lies among the zones.
    for (const char* name : {"..", ".", "", "../x", "a/b", "user_id"}) {
        EXPECT_EQ(Select(name), InvalidName) << name;
        EXPECT_EQ(Call([&](auto ok, auto fail) { m_connector->DeleteZone({name}, ok, fail); }), InvalidName) << name;
    }
    // "a/b" is not listed here because a slash is allowed in a document's name. The last two are
    // files that the cache keeps in the zone folder itself.
    for (const char* name : {"..", ".", "last_sync", "last_operation"}) {
        EXPECT_EQ(Save(name, "1"), InvalidName) << name;
    }
}

TEST_P(CachingConnectorTest, ConnectorMayBeDroppedInsideItsOwnCallback)
{
    Start("a");
    m_connector->FetchUserId(
        [this](const std::string&) { m_connector = CloudKitConnectorProvider::GetNewConnector(); }, {});
    m_connector->SaveGame("notes", "1", {}, {});
    Settle();
    Start("a");
    EXPECT_EQ(StoredContent("notes"), "1");
}

TEST_P(CachingConnectorTest, UnansweredCallTimesOutAndFreesTheGate)
{
    Start("a");
    // No error code means that calls on zones get no answer at all, so only the timeout can end
    // them.
    Store().SetFault({{std::nullopt, Calls::Zones}});
    int code = 0;
    std::string userId;
    m_connector->FetchAllZones({}, [&](int error, const std::string&) { code = error; });
    m_connector->FetchUserId([&](const std::string& id) { userId = id; }, {});

    RunFor(CloudKitConnector::WorkTimeout - 1);
    m_connector->Update();
    // One second before the limit neither call has ended: the user id waits behind the unanswered
    // listing.
    EXPECT_TRUE(code == 0 && userId.empty());
    // This passes the limit by one second. The listing then fails with the timeout, which lets the
    // user id through.
    RunFor(2);
    Settle();
    EXPECT_EQ(code, static_cast<int>(VuzError::WorkerTimeout));
    EXPECT_FALSE(userId.empty());
}

TEST_P(CachingConnectorTest, DocumentsSavedInOneStepAreAllKeptOrNoneWhereverTheDiskStops)
{
    // From the change numbered `stopAt` on, nothing more reaches the disk, as when the process is killed; the next
    // start finds the documents of before the step or those of after it, never some of each.
    const std::thread::id game = std::this_thread::get_id();
    // Each round uses a new device and stops one change later than the last, until a step gets
    // through without being stopped.
    for (int stopAt = 1;; ++stopAt) {
        ASSERT_LT(stopAt, 40) << "the step never ends";
        const std::string device = "d" + std::to_string(stopAt);
        ASSERT_EQ(Start(device.c_str()), 0);
        Save("claims", "[]");
        Save("items", "0");
        // Only the cache is written meanwhile.
        m_connector->ToggleForceServiceNotReachable(true);
        int changes = 0;
        Files::SetBeforeChange([&] {
            // Changes on the store's thread are neither counted nor stopped, so a plain int is
            // enough for the count.
            if (std::this_thread::get_id() == game && ++changes >= stopAt) {
                throw std::runtime_error("the disk stopped");
            }
        });
        const int code = Call([&](auto ok, auto fail) {
            m_connector->SaveGames({{"claims", 0, "[1]"}, {"items", 0, "5"}}, ok, fail);
        });
        // The hook refers to locals of this round and would also stop the writes of the next
        // start.
        Files::SetBeforeChange({});

        // Offline, the contents can come from the cache alone and not from the store's copies.
        ASSERT_EQ(Start(device.c_str(), true), 0);
        using Contents = std::pair<std::string, std::string>;
        const Contents found(Content("claims"), Content("items"));
        if (code == 0) {
            EXPECT_EQ(found, Contents("[1]", "5"));
            break;
        }
        EXPECT_EQ(code, CorruptedCache);
        EXPECT_EQ(found, Contents("[]", "0")) << "stopped at change " << stopAt;
    }
}

TEST_P(CachingConnectorTest, DocumentsSavedInOneStepReachTheStoreAllOrNoneWhereverItStops)
{
    // The store stops at its own change numbered `stopAt`, as when the process is killed between two of its commits; a
    // device that has never played then finds the documents of before the step or those of after it in the store.
    const std::thread::id game = std::this_thread::get_id();
    for (int stopAt = 1;; ++stopAt) {
        ASSERT_LT(stopAt, 10) << "the upload never ends";
        // The rounds share one store, so each has its own names and finds nothing of an earlier
        // round's step.
        const std::string claims = "claims" + std::to_string(stopAt);
        const std::string items = "items" + std::to_string(stopAt);
        ASSERT_EQ(Start(("d" + std::to_string(stopAt)).c_str()), 0);
        Save(claims, "[]");
        Save(items, "0");
        std::atomic<int> changes = 0;
        std::atomic<bool> stopped = false;
        Files::SetBeforeChange([&] {
            // The reverse of the disk test: only threads other than the game's are counted and
            // stopped, hence the atomics.
            if (std::this_thread::get_id() != game && ++changes >= stopAt) {
                stopped = true;
                throw std::runtime_error("the store stopped");
            }
        });
        const int code = Call([&](auto ok, auto fail) {
            m_connector->SaveGames({{claims, 0, "[1]"}, {items, 0, "5"}}, ok, fail);
        });
        Files::SetBeforeChange({});
        ASSERT_EQ(code, 0) << "the cache holds the step whatever the store does";

        using Contents = std::pair<std::string, std::string>;
        const Contents stored(StoredContent(claims), StoredContent(items));
        // The code is 0 either way, as the cache took the step, so this flag tells whether the
        // store was stopped.
        if (!stopped) {
            EXPECT_EQ(stored, Contents("[1]", "5"));
            break;
        }
        EXPECT_EQ(stored, Contents("[]", "0")) << "stopped at change " << stopAt;
    }
}

TEST_P(CachingConnectorTest, DocumentOfAnUnsentStepDamagedInTheCacheUndoesWholeStepsOnly)
{
    // Three steps that the store never got: the first and second share the items, the third shares nothing. The
    // store's copy of a damaged document lacks them all, so taken alone it would pay the claim twice or lose the items.
    struct Case {
        const char* damaged;
        const char* text;
        std::vector<std::string> expected; // claims, items, notes, log
    };
    // Damaged claims undo the first step, and the second with it, since it built on the items:
    // they go from 6 back to 0. Damaged items undo the second step alone, back to 5. A damaged log
    // undoes the third and leaves the others.
    const std::vector<Case> cases{
        {"claims", "not a document", {"[]", "0", "missing", "[9]"}},
        {"claims", "1767225600\n{cut", {"[]", "0", "missing", "[9]"}},
        {"items", "1767225600\n{cut", {"[1]", "5", "missing", "[9]"}},
        {"log", "not a document", {"[1]", "6", "\"x\"", "missing"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} damaged as {}", test.damaged, test.text));
        fs::remove_all(m_folder.Path() / "a");
        ASSERT_EQ(Start("a"), 0);
        Save("claims", "[]");
        Save("items", "0");
        // From here the store keeps "[]" and "0", the state from before the three steps.
        m_connector->ToggleForceServiceNotReachable(true);
        for (const SavedGames& step : std::vector<SavedGames>{{{"claims", 0, "[1]"}, {"items", 0, "5"}},
                 {{"items", 0, "6"}, {"notes", 0, "\"x\""}}, {{"log", 0, "[9]"}, {"other", 0, "1"}}}) {
            ASSERT_EQ(Call([&](auto ok, auto fail) { m_connector->SaveGames(step, ok, fail); }), 0);
        }
        Files::Replace(ZoneFolder("a") / test.damaged, test.text);

        // Started offline, so the cache has to be mended from what it holds itself.
        ASSERT_EQ(Start("a", true), 0);
        EXPECT_EQ((std::vector{Content("claims"), Content("items"), Content("notes"), Content("log")}), test.expected);
        // "other" was saved in one step with "log", so the two are either both there or both
        // missing.
        EXPECT_EQ(Content("other"), test.expected[3] == "missing" ? "missing" : "1");
        EXPECT_TRUE(fs::exists(m_folder.Path() / "a/CloudKitBridge/private/Damaged/zone"
            / (std::string(test.damaged) + ".mended.damaged")));
        // Online, the mended zone is what is merged with the store's copies.
        ASSERT_EQ(Start("a"), Pending);
        ASSERT_TRUE(m_conflict.has_value());
        const SavedGame* items = FindGame(m_conflict->first, "items");
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->content, test.expected[1]);
    }
}

TEST_P(CachingConnectorTest, StepThatTheStoreRefusesForOneDocumentSavesNoneThereAndIsMerged)
{
    // "b" saves one of the two documents after "a" last saw the store: the step of "a" must not land half.
    ASSERT_EQ(Start("a"), 0);
    Save("claims", "[]");
    Save("items", "0");
    LetTimePass();
    SaveElsewhere({{"items", "7"}});
    LetTimePass();
    ASSERT_EQ(Call([&](auto ok, auto fail) {
        m_connector->SaveGames({{"claims", 0, "[1]"}, {"items", 0, "5"}}, ok, fail);
    }),
        0);
    ASSERT_TRUE(m_conflict.has_value()) << "the refusal is merged in play";
    // The store had no newer "claims", yet the copy from "a" was not saved, because "items" in the
    // same step was refused.
    EXPECT_EQ(FindGame(m_conflict->second, "claims")->content, "[]");
    EXPECT_EQ(FindGame(m_conflict->second, "items")->content, "7");
}

TEST_P(CachingConnectorTest, StoresDamagedCopyIsKeptAsideAndReplacedByTheCachesSoundOne)
{
    ASSERT_EQ(Start("a"), 0);
    Save("notes", "[1]");
    Database store(m_folder.Path() / "records.sqlite");
    // Written straight into the store's file, past the connector. "[1" lacks its closing bracket
    // and so is not sound JSON.
    store.Run("UPDATE records SET content = '[1' WHERE name = 'notes'");
    ASSERT_EQ(StoredContent("notes"), "[1");

    ASSERT_EQ(Start("a"), 0);
    EXPECT_EQ(Content("notes"), "[1]");
    EXPECT_EQ(StoredContent("notes"), "[1]");
    const fs::path aside = m_folder.Path() / "a/CloudKitBridge/private/Damaged/zone/notes.cloud.damaged";
    ASSERT_TRUE(fs::exists(aside));
    // The text up to the first line break is the time; what follows is the damaged content with
    // the line break that ends it.
    EXPECT_EQ(Files::Read(aside).substr(Files::Read(aside).find('\n') + 1), "[1\n");
}

} // namespace tarnwick
