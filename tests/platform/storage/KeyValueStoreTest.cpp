#include "platform/storage/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarnwick {

/// Makes a folder and its files immutable, as a read-only disk would leave them even for the superuser.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::filesystem::path& folder)
    {
        m_frozen = true;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            m_frozen &= Freeze(entry.path(), true);
        }
        m_frozen &= Freeze(folder, true);
    }
    ~ImmutableFolder()
    {
        for (const std::filesystem::path& path : m_paths) {
            Freeze(path, false);
        }
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    bool IsFrozen() const { return m_frozen; }

private:
    bool Freeze(const std::filesystem::path& path, bool frozen)
    {
        const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = frozen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) {
            close(descriptor);
        }
        if (done && frozen) {
            m_paths.insert(m_paths.begin(), path);
        }
        return done;
    }

    std::vector<std::filesystem::path> m_paths;
    bool m_frozen = false;
};

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { DataFolder::SetPath(m_folder.Path()); }
    void TearDown() override { DataFolder::SetPath({}); }

    ScratchFolder m_folder;
};

TEST_F(KeyValueStoreTest, ValuesOutliveTheRunWithTheirTypes)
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
