/*
 * Checks that stars, points, coins and goods survive store errors, full disks, damaged files,
 * devices that played apart, and processes killed in the middle of a save. A test typically logs
 * in as a named device, plays, sets a fault or spoils a file, and logs in again; a login as "new"
 * then shows what reached the shared store, since that device has no cache to help it. The tests
 * that kill or run several games play in forked children, which report plain ints through pipes.
 * There the parent logs in itself only after the last child has gone, and judges the reports and
 * the data folder left behind.
 */
#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnector.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "features/shop/HolidayCalendarController.h"
#include "features/shop/ShopItemData.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/services/LocalRecordStore.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "server/TournamentNetworkHandler.h"
#include "server/local/DummyConnectionMethods.h"
#include "support/SavesTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {

using Calls = LocalRecordStore::Calls;

// Helpers in three groups: copies of the data folder, short ways to log in and set faults, and
// bodies for child processes. The bodies marked noreturn must end in _exit, because a forked child
// that returned would carry on with the parent's test run.
class SavedProgressTest : public SavesTest {
protected:
    /// Keeps the data folder as it is now, to go back to before each round.
    void KeepSavesIn(const ScratchFolder& kept) const
    {
        // Copies the contents of the folder, not the folder itself. Without an overwrite option
        // the copy throws on a file that already exists, so the target must hold none of these
        // files.
        std::filesystem::copy(m_folder.Path(), kept.Path(), std::filesystem::copy_options::recursive);
    }

    // Clears the data folder first, both because the copy would throw on existing files and
    // because files that a killed round added would otherwise leak into the next one.
    void RestoreSaves(const ScratchFolder& kept)
    {
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::copy(kept.Path(), m_folder.Path(), std::filesystem::copy_options::recursive);
    }

    static Ref<VuzController> Cloud() { return VuzController::Instance(); }
    // An empty code means that the store never answers the chosen calls, as opposed to answering
    // them with an error. By default the fault covers the data calls; pass Calls::Writes to let a
    // game still read what it is unable to push.
    static void Fail(std::optional<int> code, Calls calls = Calls::Data)
    {
        Services::LocalRecords().SetFault({{code, calls}});
    }

    // The offline switch has to be set between the launch and the login, since the login is what
    // would otherwise reach for the store.
    void LogInOffline(const std::string& device)
    {
        Launch(device);
        Cloud()->SetGameInOfflineMode();
        BeginLogin();
        FinishLogin();
    }

    /// Leaves devices "a" and "b" with different wins since they last agreed, and the store with those of "b".
    void PlayApart()
    {
        // Both devices agree on 1 star and 100 points for level 1. Then "a" gets 3 stars with 200
        // points there and 1 star on level 2, unseen by the store, while "b" gets 2 stars with 900
        // points and 2 stars on level 3. Neither side is better throughout, so a merge has to
        // choose per level and per value: stars 3, 1, 2 and 900 points.
        LogIn("a");
        Win(1, 1, 100);
        LogIn("b");
        LogInOffline("a");
        Win(1, 3, 200);
        Win(2, 1);
        LogIn("b");
        Win(1, 2, 900);
        Win(3, 2);
    }

    static std::vector<int> Stars() { return {StarsOf(1), StarsOf(2), StarsOf(3)}; }
    static int BestPoints() { return Server().GetHighScoreOfCurrentLevel(1, "1"); }

    /// For a child process: reports the points that it finds, and then each higher result once it has been confirmed.
    /// With `stalled` the store answers no upload after the start.
    [[noreturn]] void SaveUntilKilled(int reportPipe, bool stalled)
    {
        try {
            LogIn();
            Services::LocalRecords().SetLockstep(false);
            if (stalled) {
                Fail(std::nullopt, Calls::Writes);
            }
            // A higher number is written only after the submission before it was complete, so
            // every number after the first stands for a confirmed win. The first pass reports what
            // the start found, before anything is won.
            while (Log::ErrorCount() == 0 && TournamentNetworkHandler::IsSubmissionComplete()) {
                const int points = BestPoints();
                // A write this small to a pipe is atomic, so a kill leaves either a whole int or
                // none for the parent to read.
                if (write(reportPipe, &points, sizeof points) != sizeof points) {
                    break;
                }
                Win(1, 3, points + 1);
            }
        } catch (...) {
            Log::CurrentException("The start failed");
        }
        // Leaves without running the destructors and exit handlers that the child inherited from
        // the test process.
        _exit(EXIT_FAILURE);
    }

    /// For a child process: wins level 2 with the store failing its writes with `code`, or never answering them, and
    /// dies at the file system's change number `killAt` of that save. Reports 1 once the result was confirmed, and the
    /// number of changes made if it lives.
    [[noreturn]] void WinUntilKilledAt(std::optional<int> code, int killAt, int reportPipe)
    {
        try {
            LogIn();
            Fail(code, Calls::Writes);
            int changes = 0;
            // The hook runs before the change is made, so with killAt 1 the process dies with
            // nothing of this save on disk, and with killAt 3 after two changes. It is set after
            // the login, which keeps the changes of the start out of the count.
            Files::SetBeforeChange([&] {
                if (++changes == killAt) {
                    raise(SIGKILL);
                }
            });
            Win(2, 3);
            m_game->Wait(1);
            const int confirmed = TournamentNetworkHandler::IsSubmissionComplete() && StarsOf(2) == 3 ? 1 : 0;
            // The hook refers to local variables of this block, so it must be gone before they
            // are. Clearing it ahead of the reports also means that a process which reports at all
            // has outlived its save.
            Files::SetBeforeChange({});
            if (write(reportPipe, &confirmed, sizeof confirmed) == sizeof confirmed) {
                const int report = -changes;
                [[maybe_unused]] const auto written = write(reportPipe, &report, sizeof report);
            }
        } catch (...) {
            Log::CurrentException("The start failed");
        }
        _exit(Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // Quit ends the loop in PlayOnCommand and never gets to Obey. Report matches no branch in
    // Obey, so it changes nothing and just fetches the current state.
    enum class Order { Quit, Win, Buy, Look, Report };
    // Travels through the pipe as raw bytes, so it must stay trivially copyable, without strings
    // or pointers. The argument is a level number for Win and an index into Goods for Buy; the
    // other orders ignore it.
    struct Command {
        Order order;
        int argument = 0;
    };
    static constexpr int Price = 5;
    static constexpr const char* Goods[]{"Hammer", "BirdFood"};
    /// By level number.
    static constexpr int StarsWon[]{0, 3, 2, 1, 3};

    /// For a child process: plays the profile on `device`, each of the commands read from `commands` in turn, and
    /// answers each with a report: the stars of levels 1 to 4, the amounts of both goods, the coins, and the profile's
    /// stars.
    [[noreturn]] void PlayOnCommand(const std::string& device, int commands, int reports)
    {
        try {
            LogIn(device);
            for (Command command{}; read(commands, &command, sizeof command) == sizeof command;) {
                // An explicit order is needed because a game forked later inherits the parent's
                // end of this pipe. Closing that end in the parent alone would not end the read
                // while the other game lives.
                if (command.order == Order::Quit) {
                    break;
                }
                Obey(command);
                // The order and the count matter to the reader, which takes the report as eight
                // ints: stars at 0 to 3, goods at 4 and 5, coins at 6 and the profile's stars at
                // 7.
                std::vector<int> report{StarsOf(1), StarsOf(2), StarsOf(3), StarsOf(4)};
                for (const char* item : Goods) {
                    report.push_back(Amount(item));
                }
                report.push_back(Amount());
                report.push_back(Cloud()->SelectedProfile()->CurrentStars);
                // On a logged error the child leaves without answering. The parent's read then
                // finds the pipe closed and its size check fails, instead of the parent waiting
                // forever.
                if (Log::ErrorCount() > 0 || write(reports, report.data(), report.size() * sizeof(int)) < 0) {
                    break;
                }
            }
        } catch (...) {
            Log::CurrentException("The play failed");
        }
        _exit(Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // Carries out one order and returns once the uploads have settled. The answer sent afterwards
    // therefore also tells the parent that the other game can now find this result in the store.
    void Obey(const Command& command)
    {
        if (command.order == Order::Win) {
            Win(command.argument, StarsWon[command.argument]);
        } else if (command.order == Order::Buy) {
            const ShopItemData offer{.Type = "PowerUp",
                .Price = static_cast<float>(Price),
                .CurrencyId = "IVC",
                .ItemId = Goods[command.argument],
                .AmountToBuy = 1};
            Server().PurchaseShopItemsWithVirtualCurrency(2, {}, {}, offer, "1", "");
        } else if (command.order == Order::Look) {
            // As the map does when it opens.
            Cloud()->LookForOtherDevicesSaves();
        }
        m_game->WaitUntil("the uploads", [] { return !CloudKitConnector::IsWorkPending(); });
        m_game->Wait(1);
    }

    /// Runs `play` in a child process, and returns what it reported.
    template <class Play>
    std::vector<int> InChild(Play play)
    {
        // The function passed in must not return in the child, as the code below is meant for the
        // parent. The exit status is dropped, so whatever a child has to say must go through the
        // pipe.
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            play(ends[1]);
        }
        // The read below sees the end of the pipe only when no process holds its writing end any
        // more, and that includes this one.
        close(ends[1]);
        std::vector<int> reports;
        // Reads until the child has closed the pipe or died, and only then waits for it. The other
        // way round, a child with much to report could block on a full pipe while the parent waits
        // for its end. A child that was killed before it reported gives an empty vector.
        for (int report = 0; read(ends[0], &report, sizeof report) == sizeof report;) {
            reports.push_back(report);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        // What the child counted was in its own copy of the memory and is gone, so the parent
        // counts the launch here.
        ++m_launches;
        return reports;
    }
};

TEST_F(SavedProgressTest, DevicesThatPlayedApartEndWithTheBestOfBoth)
{
    PlayApart();
    // The first login of "a" has to merge and push; "b" and "new" then show that the result
    // arrived in the store. The star total is checked apart from the levels, 3 + 1 + 2 = 6,
    // because a merge could update one and not the other.
    for (const char* device : {"a", "b", "new"}) {
        LogIn(device);
        EXPECT_EQ(Stars(), (std::vector{3, 1, 2})) << device;
        EXPECT_EQ(BestPoints(), 900) << device;
        EXPECT_EQ(Cloud()->ListedProfiles().size(), 1u);
        EXPECT_EQ(EpisodeController::Instance()->PlayerReceivedStars(), 6) << device;
    }
}

TEST_F(SavedProgressTest, ResultsThatWereOverwrittenInTheStoreComeBackFromTheCache)
{
    // As a device leaves the scores that played at the same time, and as a damaged store answers.
    const char* const cases[]{R"({"1":{"levelScores":[{"l":"2","s":2}]}})", R"({"1":{"lev)"};
    LogIn("a");
    Win(1, 3);
    // The first document knows only level 2, so the 3 stars of level 1 must come from the cache of
    // "a". The second is cut off and holds nothing usable, so level 2 must by then be cached too.
    // "c" comes after "a" each time and shows that "a" also put the stars back into the store.
    for (const char* scores : cases) {
        LogIn("b");
        PutDocument("scores", scores);
        for (const char* device : {"a", "c"}) {
            LogIn(device);
            EXPECT_EQ(Stars(), (std::vector{3, 2, 0})) << device << scores;
        }
    }
}

TEST_F(SavedProgressTest, MergeThatCannotBePushedIsPlayedOfflineAndPushedLater)
{
    PlayApart();
    Launch("a");
    // Only writes fail, so the login can still read the other device's wins and merge them; it is
    // the push of the result that goes wrong.
    Fail(25, Calls::Writes);
    BeginLogin();
    AnswerDialog("PLAYER_PROFILE_RESOLVING_ERROR");
    FinishLogin();
    EXPECT_TRUE(Cloud()->OfflineMode());

    LogIn("a");
    LogIn("b");
    EXPECT_EQ(Stars(), (std::vector{3, 1, 2}));
}

TEST_F(SavedProgressTest, EachErrorAtTheStartGivesItsDialogAndPlayGoesOn)
{
    const std::tuple<std::optional<int>, Calls, const char*, Press> cases[]{
        {4, Calls::Data, "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE", Press::Right},
        {-1009, Calls::UserId, "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE", Press::Right},
        {std::nullopt, Calls::Data, "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE", Press::Right},
        {9, Calls::UserId, "PLAYER_PROFILE_SELECTING_ICLOUD_DISABLED_ERROR_BODY", Press::Right},
        {1, Calls::UserId, "ICLOUD_INITIALIZATION_MESSAGE", Press::Left},
        {25, Calls::Zones, "PLAYER_PROFILE_SELECTING_PUBLIC_ZONE_ERROR", Press::Close},
    };
    LogIn();
    // Counts the offline wins. Each case first expects the points of the case before, 0 for the
    // first, and then wins with one more. A start that dropped the previous offline result would
    // thus show at once, and after six cases the store must receive 6.
    int points = 0;
    for (const auto& [code, calls, message, press] : cases) {
        Launch();
        Fail(code, calls);
        BeginLogin();
        AnswerDialog(message, press);
        FinishLogin();
        EXPECT_TRUE(Cloud()->OfflineMode()) << message;
        EXPECT_EQ(BestPoints(), points);
        Win(1, 1, ++points);
    }
    LogIn();
    LogIn("new");
    EXPECT_EQ(BestPoints(), points);
}

TEST_F(SavedProgressTest, FailingOrStalledUploadsGiveOneDialogAndArePushedOnReconnection)
{
    // A stalled upload fails once the connector stops waiting for it.
    for (const std::optional<int> code : {std::optional(4), std::optional<int>()}) {
        SCOPED_TRACE(code ? "failing" : "stalled");
        LogIn();
        Fail(code);
        Win(1, 3);
        AnswerDialog("PLAYER_PROFILE_SAVE_SCORE_ERROR");
        // The second win fails to upload as well, but the player has already been told, so no
        // further popup may open.
        Win(2, 2);
        m_game->Frames(2);
        EXPECT_EQ(m_game->Report().At("popups").Size(), 0u);

        Services::LocalRecords().SetFault({});
        bool isBack = false;
        Cloud()->ReconnectNetwork([&] { isBack = true; }, false);
        m_game->WaitUntil("the reconnection", [&] { return isBack; });
        LogIn("new");
        EXPECT_EQ(Stars(), (std::vector{3, 2, 0}));
        // The game has to be gone before its folder is emptied. The next round then starts with no
        // stars, so that it cannot pass on the uploads of this one.
        m_game.reset();
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directories(m_folder.Path());
    }
}

TEST_F(SavedProgressTest, FullDiskIsReportedAndCostsNoEarlierProgress)
{
    LogInOffline("a");
    Win(1, 3);
    // Offline, the disk is the only place the result can go, so a blocked write loses the win on
    // level 2. The test accepts that loss as long as it is reported and the 3 stars of level 1
    // stay readable.
    BlockWritesOf("scores");
    Win(2, 3);
    AnswerDialog("PLAYER_PROFILE_SAVE_SCORE_ERROR", Press::Close);
    EXPECT_TRUE(Application::IsQuitRequested());
    BlockWritesOf("scores", false);
    LogIn("a");
    EXPECT_EQ(Stars(), (std::vector{3, 0, 0}));
}

TEST_F(SavedProgressTest, EmptiedStoreRefilledByAnotherDeviceKeepsWhatOnlyThisDeviceHeld)
{
    LogIn("a");
    Win(1, 3);
    LogIn("b");
    LogIn("a");
    // Won after "b" last logged in, so once the store is emptied only the cache of "a" holds these
    // 2 stars. "b" refills the store with level 1 alone, and "a" must add to that instead of
    // taking it as the newer truth.
    Win(3, 2);
    m_game.reset();
    Files::Replace(m_folder.Path() / "records.sqlite", "");

    LogIn("b");
    EXPECT_EQ(Stars(), (std::vector{3, 0, 0}));
    LogIn("a");
    EXPECT_EQ(Stars(), (std::vector{3, 0, 2}));
    LogIn("new");
    EXPECT_EQ(Stars(), (std::vector{3, 0, 2}));
}

TEST_F(SavedProgressTest, DocumentLostFromTheDiskAndWrittenAnewOfflineIsMergedWithTheStore)
{
    LogIn("a");
    Win(1, 3);
    Win(2, 2);
    // The name is needed for the path below and has to be read while the game still runs.
    const std::string zone = "player__" + Cloud()->SelectedProfile()->OriginalName;
    m_game.reset();
    std::filesystem::remove(m_folder.Path() / "a/CloudKitBridge/private/Zones" / zone / "scores");

    LogInOffline("a");
    // Writes a new scores document that knows level 3 only. Were it pushed as it is, levels 1 and
    // 2 would vanish from the store; the expected 3, 2, 1 needs both sides.
    Win(3, 1);
    LogIn("a");
    EXPECT_EQ(Stars(), (std::vector{3, 2, 1}));
    LogIn("new");
    EXPECT_EQ(Stars(), (std::vector{3, 2, 1}));
}

TEST_F(SavedProgressTest, DamagedStoreIsLeftAloneAndTheCacheServes)
{
    LogIn();
    Win(1, 2);
    Launch();
    const std::string garbage(8192, 'x');
    // Swapped after the launch but before the login, which is the step that has to cope with it.
    // The last check compares the whole file, so the game may neither repair nor replace a store
    // that it cannot read.
    Files::Replace(m_folder.Path() / "records.sqlite", garbage);
    BeginLogin();
    AnswerDialog("ICLOUD_INITIALIZATION_MESSAGE");
    FinishLogin();
    EXPECT_EQ(StarsOf(1), 2);
    EXPECT_EQ(Files::Read(m_folder.Path() / "records.sqlite"), garbage);
}

TEST_F(SavedProgressTest, GarbledDocumentInBothCopiesIsSetAsideAndStartedAnew)
{
    LogIn();
    const std::string garbled = R"({"1":{"levelSc)";
    PutDocument("scores", garbled);
    const std::string zone = "player__" + Cloud()->SelectedProfile()->OriginalName;
    LogIn();
    Win(1, 1);
    EXPECT_EQ(StarsOf(1), 1);
    const std::string aside
        = Files::Read(m_folder.Path() / "a/CloudKitBridge/private/Damaged" / zone / "scores.damaged");
    // Compares only the end of the file, which leaves room for text in front of the document that
    // was set aside.
    EXPECT_TRUE(aside.ends_with(garbled + "\n")) << aside;
    LogIn("new");
    EXPECT_EQ(StarsOf(1), 1);
}

TEST_F(SavedProgressTest, GameOlderThanTheMinimumVersionStops)
{
    LogIn();
    CloudKitConnectorProvider::PublicDatabaseInstance()->SaveGame("minimum_version", "999.0.1", {}, {});
    // Gives the upload of the minimum version time to go out before the next launch ends this
    // game.
    m_game->Frames(2);
    Launch();
    BeginLogin();
    AnswerDialog("FORCE_UPDATE_MESSAGE");
    EXPECT_TRUE(Application::IsQuitRequested());
    // The check must come before any profile is chosen, so that an outdated game does not touch
    // the saves.
    EXPECT_FALSE(Cloud()->SelectedProfile());
}

TEST_F(SavedProgressTest, LastPlayedLevelIsTheNewerOfProfileAndSetting)
{
    // The last part decides which entry is newer: 200 beats 100 and the stored level 4 wins, while
    // at 100 against 100 the profile's own level 3 stays. A stored entry without a last part, or
    // with one that is no number, loses to the profile. Where neither gives a valid level, the
    // default value is expected.
    const std::tuple<const char*, const char*, LastPlayedLevel> cases[]{
        {"2000_3_0_100", "2000_4_1_200", {2000, 4, true}}, {"2000_3_0_100", "2000_4_1_100", {2000, 3, false}},
        {"2000_3_0_100", "2000_4_1", {2000, 3, false}}, {"2000_5", "1_1_1_x", {2000, 5, false}},
        {"150001_2_0_100", "", {}}, {"a_b", "", {}}, {"", "", {}}};
    Launch();
    for (const auto& [own, stored, expected] : cases) {
        // The null fields and the unknown one must not keep the profile from loading.
        const PlayerProfilePtr profile
            = VuzController::DeserializeProfile(R"({"Flags":null,"Avatar":null,"Future":1})");
        profile->LastPlayedLevelString = own;
        KeyValueStore::SetString(profile->LastPlayedLevelKey(), stored);
        EXPECT_EQ(profile->LastPlayedData(), expected) << own << " and " << stored;
    }
}

TEST_F(SavedProgressTest, KillAtEveryChangeOfASaveThatTheStoreFailsOrStallsLosesNoResultAndPaysTheCoinsOnce)
{
    namespace fs = std::filesystem;
    // A player who has won before has an inventory stored; a new player's first win stores the first one. The store
    // fails the uploads, or never answers them.
    const std::tuple<bool, std::optional<int>> cases[]{
        {true, 4}, {false, 4}, {true, std::nullopt}, {false, std::nullopt}};
    for (const auto& [hasWonBefore, code] : cases) {
        SCOPED_TRACE(hasWonBefore ? "a player who has won before" : "a new player's first win");
        SCOPED_TRACE(code ? "the store failing" : "the store stalled");
        std::filesystem::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        // Even the preparation runs in a child, so that no game is alive in the parent when the
        // later rounds fork and swap the folder.
        const std::vector<int> before = InChild([this, hasWonBefore](int reportPipe) {
            LogIn();
            if (hasWonBefore) {
                Win(1, 1);
            }
            const int coins = Amount();
            [[maybe_unused]] const auto written = write(reportPipe, &coins, sizeof coins);
            _exit(EXIT_SUCCESS);
        });
        ASSERT_EQ(before.size(), 1u);
        // The balance after exactly one payment for 3 stars. It is the yardstick for all later
        // counts: less means that coins were lost, more that they were paid twice.
        const int paid = before.front() + DummyConnectionMethods::CoinsReceived(1, 3, 0);
        const ScratchFolder kept;
        KeepSavesIn(kept);

        // Each round dies one change later in the same save; the last one lives.
        bool lived = false;
        int killAt = 1;
        // If the save makes 5 changes, rounds 1 to 5 die and round 6 lives. The limit inside turns
        // a child that never gets through, for instance because its start fails, into a failure
        // instead of an endless loop.
        for (; !lived; ++killAt) {
            ASSERT_LT(killAt, 100) << "the save never ends";
            RestoreSaves(kept);
            const std::vector<int> round
                = InChild([this, code, killAt](int reportPipe) { WinUntilKilledAt(code, killAt, reportPipe); });
            const bool isConfirmed = !round.empty() && round.front() == 1;
            // A child that outlived its save sends two numbers, the confirmation and the count of
            // changes. A killed one sends none.
            lived = round.size() == 2;

            // With the store mended, the next start pays what the kill kept back, and a replay nothing more; a new
            // device sees the same.
            const std::vector<int> after = InChild([this](int reportPipe) {
                LogIn();
                // Positions 0 and 1 are the stars and coins right after the start, 2 the coins
                // after winning the level again, 3 and 4 what a new device sees. If the kill came
                // before the stars were stored, position 0 is not 3 and the replay is the first
                // paid win; otherwise the start must have paid already. Both ways position 2
                // equals the single payment.
                std::vector<int> seen{StarsOf(2), Amount()};
                Win(2, 3);
                seen.push_back(Amount());
                LogIn("new");
                seen.insert(seen.end(), {StarsOf(2), Amount()});
                for (const int value : seen) {
                    [[maybe_unused]] const auto written = write(reportPipe, &value, sizeof value);
                }
                _exit(EXIT_SUCCESS);
            });
            ASSERT_EQ(after.size(), 5u) << "kill " << killAt;
            if (isConfirmed) {
                EXPECT_EQ(after[0], 3) << "kill " << killAt;
            }
            // Stars that reached the disk have their coins by the end of the start.
            if (after[0] == 3) {
                EXPECT_EQ(after[1], paid) << "kill " << killAt;
            }
            EXPECT_EQ(after[2], paid) << "kill " << killAt;
            EXPECT_EQ(after[3], 3) << "kill " << killAt;
            EXPECT_EQ(after[4], paid) << "kill " << killAt;
        }
        // The loop leaves killAt one past the round that lived, so 5 or more means that at least
        // three rounds were killed. It guards against a hook that never fires, with which the test
        // would pass without killing anything.
        EXPECT_GT(killAt, 4);
    }
}

TEST_F(SavedProgressTest, KillAtEveryChangeOfACostumeDayNeverLeavesItClaimedWithoutTheCostume)
{
    namespace fs = std::filesystem;
    // Gives the first costume day of the calendar, or an empty reward if there is none. Each child
    // looks it up after its own login.
    const auto costumeDay = [] {
        const auto& days = HolidayCalendarController::Instance()->Rewards();
        const auto day = std::ranges::find(days, std::string("Costume"), &ServerResponse::CalendarReward::rewardType);
        return day != days.end() ? *day : ServerResponse::CalendarReward();
    };
    const auto report = [](int reportPipe, int value) {
        [[maybe_unused]] const auto written = write(reportPipe, &value, sizeof value);
    };
    // Makes the saves that each round starts from, and makes sure that there is a costume day at
    // all, without which the rounds below would prove nothing.
    ASSERT_EQ(InChild([&](int reportPipe) {
        LogIn();
        report(reportPipe, costumeDay().rewardType == "Costume" ? 1 : 0);
        _exit(EXIT_SUCCESS);
    }),
        std::vector<int>{1});
    const ScratchFolder kept;
    KeepSavesIn(kept);

    // With the store healthy, and with it answering no upload.
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "the store stalled" : "the store answering");
        bool lived = false;
        int killAt = 1;
        for (; !lived; ++killAt) {
            ASSERT_LT(killAt, 100) << "the claim never ends";
            RestoreSaves(kept);
            const std::vector<int> round = InChild([&](int reportPipe) {
                LogIn();
                if (stalled) {
                    Fail(std::nullopt, Calls::Writes);
                }
                int changes = 0;
                Files::SetBeforeChange([&] {
                    if (++changes == killAt) {
                        raise(SIGKILL);
                    }
                });
                bool claimed = false;
                HolidayCalendarController::Instance()->ClaimReward(costumeDay(), [&] { claimed = true; });
                m_game->Wait(1);
                Files::SetBeforeChange({});
                report(reportPipe, claimed ? 1 : 0);
                _exit(EXIT_SUCCESS);
            });
            lived = !round.empty();
            if (lived) {
                // The claim must report back even while the store answers no upload.
                EXPECT_EQ(round.front(), 1);
            }

            // What reached the disk: a claimed day has its costume, before anything reads the calendar.
            const std::vector<int> after = InChild([&](int reportPipe) {
                LogIn();
                const ServerResponse::CalendarReward day = costumeDay();
                const Json log = Document("holidayCalendarLog");
                const Json* claimed = log.IsObject() ? log.Find("claimed") : nullptr;
                // Reads the stored documents rather than asking the calendar, which could mend a
                // half-finished claim while it loads and so hide it.
                const bool isClaimed = claimed != nullptr && std::ranges::count(claimed->Items(), Json(day.date)) > 0;
                const Json items = Document("getitems");
                const Json* owned = items.IsObject() ? items.Find("nonConsumables") : nullptr;
                const bool isOwned = owned != nullptr && std::ranges::any_of(owned->Items(), [&](const Json& item) {
                    return item.Get("name") == Json(day.value);
                });
                report(reportPipe, isClaimed ? 1 : 0);
                report(reportPipe, isOwned ? 1 : 0);
                _exit(EXIT_SUCCESS);
            });
            ASSERT_EQ(after.size(), 2u) << "kill " << killAt;
            // The rule goes one way: a costume without a claimed day is allowed, since the player
            // can still claim, but a claimed day without its costume could never be made good.
            if (after[0] == 1) {
                EXPECT_EQ(after[1], 1) << "kill " << killAt;
            }
            if (lived) {
                EXPECT_EQ(after, (std::vector<int>{1, 1}));
            }
        }
        EXPECT_GT(killAt, 2);
    }
}

TEST_F(SavedProgressTest, TwoGamesThatPlayOneProfileAtOnceEachTakeInWhatTheOtherWon)
{
    struct Game {
        pid_t process = 0;
        int commands = 0;
        int reports = 0;
    };
    const auto start = [this](const std::string& device) {
        int commands[2];
        int reports[2];
        EXPECT_EQ(pipe(commands), 0);
        EXPECT_EQ(pipe(reports), 0);
        ++m_launches;
        const pid_t child = fork();
        if (child == 0) {
            close(commands[1]);
            close(reports[0]);
            PlayOnCommand(device, commands[0], reports[1]);
        }
        close(commands[0]);
        close(reports[1]);
        return Game{child, commands[1], reports[0]};
    };
    using Report = std::array<int, 8>;
    const auto send = [](const Game& game, Order order, int argument = 0) {
        const Command command{order, argument};
        EXPECT_EQ(write(game.commands, &command, sizeof command), static_cast<ssize_t>(sizeof command));
    };
    // Blocks until the game has carried out its order. That makes tell a full turn, whereas two
    // sends followed by two answers let both games work at the same time.
    const auto answer = [](const Game& game) {
        Report report{};
        EXPECT_EQ(read(game.reports, report.data(), sizeof report), static_cast<ssize_t>(sizeof report));
        return report;
    };
    const auto tell = [&](const Game& game, Order order, int argument = 0) {
        send(game, order, argument);
        return answer(game);
    };
    const auto stars = [](const Report& report) { return std::vector(report.begin(), report.begin() + 4); };
    const auto goods = [](const Report& report) { return std::pair(report[4], report[5]); };

    // "b" starts once "a" has made the profile, and finds it.
    const Game a = start("a");
    const auto [hammers, food, coins] = [&] {
        const Report first = tell(a, Order::Report);
        return std::tuple(first[4], first[5], first[6]);
    }();
    const Game b = start("b");
    EXPECT_EQ(stars(tell(b, Order::Report)), (std::vector{0, 0, 0, 0}));

    // In turns, each opening the map before it plays.
    tell(a, Order::Win, 1);
    tell(a, Order::Buy, 0);
    // Takes in the win and the purchase of "a" before "b" spends. Playing in turns like this, the
    // coins can be counted exactly, which is why they are checked against a sum below.
    tell(b, Order::Look);
    tell(b, Order::Win, 2);
    tell(b, Order::Buy, 1);
    const int earned = DummyConnectionMethods::CoinsReceived(1, StarsWon[1], 0)
        + DummyConnectionMethods::CoinsReceived(1, StarsWon[2], 0);
    for (const Game& game : {a, b}) {
        const Report report = tell(game, Order::Look);
        EXPECT_EQ(stars(report), (std::vector{StarsWon[1], StarsWon[2], 0, 0}));
        EXPECT_EQ(goods(report), std::pair(hammers + 1, food + 1));
        EXPECT_EQ(report[6], coins + earned - 2 * Price);
        EXPECT_EQ(report[7], StarsWon[1] + StarsWon[2]);
    }

    // At once, neither having seen what the other does. Both pay and earn coins, of which the merge keeps the larger
    // count; what each bought stays.
    send(a, Order::Win, 3);
    send(b, Order::Win, 4);
    // Both answers are awaited before the purchases are sent, so wins overlap with wins and
    // purchases with purchases.
    answer(a);
    answer(b);
    send(a, Order::Buy, 0);
    send(b, Order::Buy, 1);
    answer(a);
    answer(b);
    std::vector<Report> seen;
    // "a" looks twice: its first look may come before the two games have settled, so only the look
    // of "b" and the second one of "a" are checked.
    for (const Game& game : {a, b, a}) {
        seen.push_back(tell(game, Order::Look));
    }
    for (const Report& report : {seen[1], seen[2]}) {
        EXPECT_EQ(stars(report), (std::vector{StarsWon[1], StarsWon[2], StarsWon[3], StarsWon[4]}));
        EXPECT_EQ(goods(report), std::pair(hammers + 2, food + 2));
        // The count after a merge of simultaneous play is not predicted here; the two games just
        // have to agree on it. Stars and goods are exact, with 3 + 2 + 1 + 3 = 9 stars in all.
        EXPECT_EQ(report[6], seen[1][6]);
        EXPECT_EQ(report[7], StarsWon[1] + StarsWon[2] + StarsWon[3] + StarsWon[4]);
    }
    for (const Game& game : {a, b}) {
        send(game, Order::Quit);
        int status = 0;
        waitpid(game.process, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
        close(game.commands);
        close(game.reports);
    }

    // A third start sees it all, and no win is paid twice: not at the start, nor when it is won again.
    LogIn("new");
    EXPECT_EQ(Stars(), (std::vector{StarsWon[1], StarsWon[2], StarsWon[3]}));
    EXPECT_EQ(StarsOf(4), StarsWon[4]);
    EXPECT_EQ(std::pair(Amount(Goods[0]), Amount(Goods[1])), std::pair(hammers + 2, food + 2));
    EXPECT_EQ(Amount(), seen[1][6]);
    Win(1, StarsWon[1]);
    Win(4, StarsWon[4]);
    m_game->Wait(1);
    EXPECT_EQ(Amount(), seen[1][6]);
    EXPECT_EQ(Cloud()->ListedProfiles().size(), 1u);
}

TEST_F(SavedProgressTest, NoConfirmedResultIsLostWhenTheProcessIsKilled)
{
    constexpr int Kills = 200;
    constexpr int LongestLifeMicroseconds = 40'000;
    RandomSource random(8);
    int confirmed = 0;
    for (int round = 0; round < Kills; ++round, ++m_launches) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveUntilKilled(ends[1], round % 2 == 1);
        }
        close(ends[1]);

        // Every fourth process dies while it starts, which is when it pushes what the one before it left. Every other
        // one finds the store answering no upload once it has started.
        int points = confirmed;
        const auto readReport = [&] { return read(ends[0], &points, sizeof points) == sizeof points; };
        if (round % 4 != 0) {
            ASSERT_TRUE(readReport()) << "round " << round;
            // The points found may exceed the confirmed ones, as a kill can fall between saving a
            // result and reporting it. They may never be lower.
            ASSERT_GE(points, confirmed) << "round " << round;
        }
        usleep(static_cast<useconds_t>(random.Range(0, LongestLifeMicroseconds)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ran into an error exits by itself, and this status tells that apart from
        // the kill, even if it ended before the signal was sent.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        // Takes the reports still waiting in the pipe, so that the last number the child managed
        // to confirm counts.
        while (readReport()) {}
        confirmed = std::max(confirmed, points);
        close(ends[0]);
    }

    LogIn();
    // The login before this one pushes what the last child left behind; the new device has nothing
    // but the store to find the points in.
    LogIn("new");
    EXPECT_GT(confirmed, 0);
    EXPECT_GE(BestPoints(), confirmed);
    EXPECT_EQ(Cloud()->ListedProfiles().size(), 1u);
}

} // namespace tarnwick
