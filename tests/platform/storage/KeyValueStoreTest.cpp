#include "platform/storage/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include "support/ImmutableFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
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

// The store's log is begun beside the first frames; a change made at once, and a process that ends without closing
// the store, as a crash does, still keep it. The child is a fork, so that it shares the fixture's folder.
TEST_F(KeyValueStoreTest, AChangeIsKeptByAProcessThatEndsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (int run = 1; run <= 3; ++run) {
        EXPECT_EXIT(
            {
                KeyValueStore::SetInt("count", KeyValueStore::GetInt("count") + 1);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
        KeyValueStore::Close();
        EXPECT_EQ(KeyValueStore::GetInt("count"), run);
        KeyValueStore::Close();
    }
}

// A process that forks while the store's log is still being begun gives its child a store it can write to.
TEST_F(KeyValueStoreTest, AChildForkedAsTheStoreOpensCanWriteToIt)
{
    for (int run = 1; run <= 10; ++run) {
        KeyValueStore::Close();
        EXPECT_EQ(KeyValueStore::GetInt("count"), run - 1);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            KeyValueStore::SetInt("count", run);
            KeyValueStore::Close();
            std::_Exit(0);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                FAIL() << "the child never finished writing";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        KeyValueStore::Close();
        EXPECT_EQ(KeyValueStore::GetInt("count"), run);
    }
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
