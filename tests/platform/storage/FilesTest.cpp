/*
 * Checks the file helpers against a real scratch folder. One test lists the folder after the
 * writability check; the other registers a callback that hears of a removal before it happens, and
 * can prevent it by throwing.
 */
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
    // Comparing the whole listing, not just looking for "kept", would show a probe file left
    // behind.
    EXPECT_EQ(left, std::vector<fs::path>{"kept"});
    EXPECT_EQ(Files::Read(folder.Path() / "kept"), "content");

    EXPECT_THROW(Files::CheckWritable(folder.Path() / "missing"), fs::filesystem_error);
    const ImmutableFolder frozen(folder.Path());
    if (frozen.IsFrozen()) {
        EXPECT_THROW(Files::CheckWritable(folder.Path()), fs::filesystem_error);
    }
}

TEST(Files, ARemovalIsAChangeThatATestCanStopBeforeAndNothingThereIsNoChange)
{
    const ScratchFolder folder;
    Files::Replace(folder.Path() / "journal", "before");
    fs::create_directories(folder.Path() / "steps" / "zone");
    Files::Replace(folder.Path() / "steps" / "zone" / "1", "step");
    std::vector<Files::Change> changes;
    Files::WatchChanges([&](Files::Change change) {
        changes.push_back(change);
        // Only the first call throws, so the same removal can be tried again and succeed.
        if (changes.size() == 1) {
            throw std::runtime_error("stopped");
        }
    });
    EXPECT_THROW(Files::Remove(folder.Path() / "journal"), std::runtime_error);
    EXPECT_TRUE(fs::exists(folder.Path() / "journal"));
    Files::Remove(folder.Path() / "journal");
    Files::Remove(folder.Path() / "steps");
    Files::Remove(folder.Path() / "missing");
    Files::SetBeforeChange({});
    EXPECT_FALSE(fs::exists(folder.Path() / "journal"));
    EXPECT_FALSE(fs::exists(folder.Path() / "steps"));
    // The stopped attempt, its repetition and the folder "steps" make three: a folder counts once,
    // whatever lies in it, and "missing" adds nothing.
    EXPECT_EQ(changes, std::vector<Files::Change>(3, Files::Change::Removal));
}

} // namespace tarnwick
