#include "platform/storage/Files.h"

#include "support/ImmutableFolder.h"

#include <gtest/gtest.h>

namespace tarnwick {

namespace fs = std::filesystem;

TEST(Files, CheckingThatAFolderCanBeWrittenLeavesItAsItWasAndThrowsWhereItCannot)
{
    const ScratchFolder folder;
    Files::Replace(folder.Path() / "kept", "content");
    Files::CheckWritable(folder.Path());
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left, std::vector<fs::path>{"kept"});
    EXPECT_EQ(Files::Read(folder.Path() / "kept"), "content");

    EXPECT_THROW(Files::CheckWritable(folder.Path() / "missing"), fs::filesystem_error);
    const ImmutableFolder frozen(folder.Path());
    if (frozen.IsFrozen()) {
        EXPECT_THROW(Files::CheckWritable(folder.Path()), fs::filesystem_error);
    }
}

} // namespace tarnwick
