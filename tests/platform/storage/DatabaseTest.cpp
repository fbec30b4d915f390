#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace tarnwick {

namespace fs = std::filesystem;

TEST(Database, LinkedSideFilesAreSetAsideBesideTheFileThatAPathLeadsTo)
{
    // A store shared through a link keeps its journal and log beside the shared file, where SQLite writes them.
    const ScratchFolder shared;
    const ScratchFolder data;
    const ScratchFolder outside;
    const fs::path store = shared.Path() / "records.sqlite";
    Database(store).Run("CREATE TABLE t (a)");
    fs::create_symlink(store, data.Path() / "records.sqlite");
    Files::Replace(outside.Path() / "log", "elsewhere");
    fs::create_symlink(outside.Path() / "log", shared.Path() / "records.sqlite-journal");
    fs::create_symlink(outside.Path() / "log", data.Path() / "records.sqlite-wal");

    const std::vector<fs::path> aside = Database::SetAsideLinkedSideFiles(data.Path() / "records.sqlite");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside.front(), shared.Path() / "records.sqlite-journal.damaged");
    EXPECT_FALSE(fs::exists(fs::symlink_status(shared.Path() / "records.sqlite-journal")));
    Database(data.Path() / "records.sqlite").Run("INSERT INTO t VALUES (1)");
    EXPECT_EQ(Files::Read(outside.Path() / "log"), "elsewhere");
    // A link to the store itself is followed; none of its side files is a link: nothing is set aside.
    EXPECT_TRUE(Database::SetAsideLinkedSideFiles(data.Path() / "records.sqlite").empty());
}

} // namespace tarnwick
