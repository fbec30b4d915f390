#include "platform/storage/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include "support/ImmutableFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace tarnwick {

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { DataFolder::SetPath(m_folder.Path()); }
    void TearDown() override { DataFolder::SetPath({}); }

    static void ExpectValuesOutliveTheStore();

    ScratchFolder m_folder;
};

TEST_F(KeyValueStoreTest, ValuesOutliveTheRunWithTheirTypes)
{
    // A folder thrown away at exit skips the syncs to the disk, but keeps what it is given while the process runs.
    for (const DataFolder::Lifetime lifetime : {DataFolder::Lifetime::Kept, DataFolder::Lifetime::ThrownAwayAtExit}) {
        SCOPED_TRACE(static_cast<int>(lifetime));
        const ScratchFolder folder;
        DataFolder::SetPath(folder.Path(), lifetime);
        EXPECT_EQ(Files::MustSync(folder.Path() / "settings.sqlite"), lifetime == DataFolder::Lifetime::Kept);
        EXPECT_TRUE(Files::MustSync(m_folder.Path() / "settings.sqlite"));
        ExpectValuesOutliveTheStore();
        Files::Replace(folder.Path() / "file", "content");
        EXPECT_EQ(Files::Read(folder.Path() / "file"), "content");
        DataFolder::SetPath({});
    }
}

void KeyValueStoreTest::ExpectValuesOutliveTheStore()
{
    KeyValueStore::SetInt("count", -3);
    KeyValueStore::SetFloat("volume", 1.0f);
    KeyValueStore::SetString("name'; --", "12");
    KeyValueStore::SetInt("gone", 1);
    KeyValueStore::DeleteKey("gone");
    KeyValueStore::Close();

    EXPECT_EQ(KeyValueStore::GetInt("count"), -3);
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 1.0f);
    EXPECT_EQ(KeyValueStore::GetString("name'; --"), "12");
    const Log::Capture log;
    EXPECT_EQ(KeyValueStore::GetInt("name'; --", 7), 7);
    EXPECT_EQ(KeyValueStore::GetFloat("name'; --"), 0.0f);
    EXPECT_EQ(log.Messages(Log::Level::Warning).size(), 1u);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
}

namespace {

/// Runs `body` in a process of its own, started afresh from this program, that ends with `body`'s answer. A test
/// that forks does so there: a fork of the test process would copy whatever the tests before it left running (the
/// renderer's threads and the driver's, with their locks and their memory), which a child of a busy machine can meet
/// in any state.
void InAFreshProcess(const std::function<bool()>& body)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The fresh process has a folder of its own, which it leaves as the fixture would.
    const auto run = [&body] {
        const bool held = body();
        KeyValueStore::Close();
        std::filesystem::remove_all(DataFolder::Path());
        std::_Exit(held ? 0 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

/// Waits for a forked child, which must end by itself; the time allowed is only there to end a child that never
/// would, and a loaded machine may take long.
bool EndedWell(pid_t child)
{
    constexpr auto Allowed = std::chrono::minutes(2);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + Allowed;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fputs("the child never finished writing\n", stderr);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What the check found, said on the error output of a process that cannot report through the test.
bool Holds(bool holds, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what.c_str());
    }
    return holds;
}

} // namespace

// The store's log is begun beside the first frames; a change made at once, and a process that ends without closing
// the store, as a crash does, still keep it. The children are forks, so that they share the folder.
TEST_F(KeyValueStoreTest, AChangeIsKeptByAProcessThatEndsAtOnce)
{
    InAFreshProcess([] {
        for (int run = 1; run <= 3; ++run) {
            KeyValueStore::Close();
            const pid_t child = fork();
            if (child == 0) {
                KeyValueStore::SetInt("count", KeyValueStore::GetInt("count") + 1);
                std::_Exit(0);
            }
            if (!Holds(child != -1 && EndedWell(child), "the child failed")) {
                return false;
            }
            const int count = KeyValueStore::GetInt("count");
            KeyValueStore::Close();
            if (!Holds(count == run, fmt::format("run {} found {}", run, count))) {
                return false;
            }
        }
        return true;
    });
}

// A process that forks while the store's log is still being begun gives its child a store it can write to.
TEST_F(KeyValueStoreTest, AChildForkedAsTheStoreOpensCanWriteToIt)
{
    InAFreshProcess([] {
        for (int run = 1; run <= 10; ++run) {
            KeyValueStore::Close();
            const int before = KeyValueStore::GetInt("count");
            const pid_t child = fork();
            if (child == 0) {
                KeyValueStore::SetInt("count", run);
                KeyValueStore::Close();
                std::_Exit(0);
            }
            if (!Holds(before == run - 1 && child != -1 && EndedWell(child), fmt::format("run {} failed", run))) {
                return false;
            }
            KeyValueStore::Close();
            const int count = KeyValueStore::GetInt("count");
            if (!Holds(count == run, fmt::format("run {} found {}", run, count))) {
                return false;
            }
        }
        return true;
    });
}

TEST_F(KeyValueStoreTest, DamagedFileIsSetAsideAndReplaced)
{
    // SQLite would take an emptied file for an empty store.
    for (const std::string& garbage : {std::string(4096, 'x'), std::string()}) {
        Files::Replace(m_folder.Path() / "settings.sqlite", garbage);
        const Log::Capture log;
        KeyValueStore::SetInt("count", 1);
        KeyValueStore::Close();

        EXPECT_EQ(log.Messages(Log::Level::Warning).size(), 1u);
        EXPECT_EQ(KeyValueStore::GetInt("count"), 1);
        EXPECT_EQ(Files::Read(m_folder.Path() / "settings.sqlite.damaged"), garbage);
        KeyValueStore::Close();
        std::filesystem::remove(m_folder.Path() / "settings.sqlite.damaged");
    }
}

TEST_F(KeyValueStoreTest, ALinkInThePlaceOfTheLogIsSetAsideAndNotWrittenThrough)
{
    const ScratchFolder outside;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        SCOPED_TRACE(suffix);
        KeyValueStore::SetInt("count", 1);
        KeyValueStore::Close();
        const std::filesystem::path side = m_folder.Path() / (std::string("settings.sqlite") + suffix);
        std::filesystem::remove(side);
        const std::filesystem::path target = outside.Path() / suffix;
        Files::Replace(target, "not the game's");
        std::filesystem::create_symlink(target, side);

        const Log::Capture log;
        KeyValueStore::SetInt("count", 2);
        KeyValueStore::Close();
        EXPECT_EQ(Files::Read(target), "not the game's");
        EXPECT_TRUE(std::filesystem::is_symlink(side.string() + ".damaged"));
        EXPECT_EQ(KeyValueStore::GetInt("count"), 2);
        KeyValueStore::Close();
        std::filesystem::remove(side.string() + ".damaged");
    }
}

TEST_F(KeyValueStoreTest, SettingsThatCannotBeWrittenAreStillRead)
{
    KeyValueStore::SetString("language", "de");
    KeyValueStore::Close();
    const ImmutableFolder frozen(m_folder.Path());
    if (!frozen.IsFrozen()) {
        GTEST_SKIP() << "files cannot be made immutable here";
    }
    KeyValueStore::SetInt("count", 2);
    EXPECT_EQ(KeyValueStore::GetString("language"), "de");
    EXPECT_EQ(KeyValueStore::GetInt("count"), 2);
    KeyValueStore::Close();
}

TEST_F(KeyValueStoreTest, UnusableFolderStillGivesSettingsForTheRun)
{
    Files::Replace(m_folder.Path() / "file", "");
    DataFolder::SetPath(m_folder.Path() / "file" / "below");
    KeyValueStore::SetInt("count", 2);
    EXPECT_EQ(KeyValueStore::GetInt("count"), 2);
}

} // namespace tarnwick
