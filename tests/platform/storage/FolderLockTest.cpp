/*
 * Checks the lock that lets one holder at a time use a folder. take() gives an object whose state
 * is Held, HeldElsewhere or Unavailable, and the hold follows that object through moves until it
 * is replaced or its process dies. The lock file itself stays behind, so its presence alone
 * doesn't mean the folder is in use.
 */
#include "platform/storage/FolderLock.hpp"

#include "LockingChild.hpp"
#include "StorageTestDirectory.hpp"

#include <gtest/gtest.h>

using platform::FolderLock;

namespace {

constexpr const char* LOCK_FILE = "game.lock";

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    StorageTestDirectory dir("lock");
    auto first = FolderLock::take(dir.path(), LOCK_FILE);
    EXPECT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / LOCK_FILE));
    // A second taker holds a lock of its own on the file, as another process would.
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::HeldElsewhere);
    // The hold moves along with the object: the retry below must still be refused.
    FolderLock moved = std::move(first);
    EXPECT_EQ(moved.state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::HeldElsewhere);
    // Assigning an empty lock releases the one held before, so the next take succeeds.
    moved = FolderLock();
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / LOCK_FILE)) << "the file stays";
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
    StorageTestDirectory dir("lock");
    LockingChild holder([&] {
        // Kept for the child's life, which ends only with its kill.
        static FolderLock lock = FolderLock::take(dir.path(), LOCK_FILE);
        return lock.state() == FolderLock::State::Held;
    });
    // The child reports through a pipe before the constructor returns, so its lock is already in
    // place here.
    ASSERT_TRUE(holder.holds());
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::HeldElsewhere);
    // kill() also waits for the child to end, so its lock is gone before the next take.
    holder.kill();
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::Held);
}

TEST(FolderLock, NoFolderGivesNoLockAndSaysWhy) {
    StorageTestDirectory dir("lock");
    struct Case {
        const char* name;
        std::filesystem::path folder;
    };
    // An empty path and a missing folder both give Unavailable, not HeldElsewhere, so a caller can
    // tell "no lock possible" from "someone else has it".
    const Case cases[] = {
        {"no folder named", {}},
        {"a folder that is not there", dir.path() / "missing"},
    };
    for (const auto& c : cases) {
        const auto lock = FolderLock::take(c.folder, LOCK_FILE);
        EXPECT_EQ(lock.state(), FolderLock::State::Unavailable) << c.name;
        EXPECT_FALSE(lock.error().empty()) << c.name;
    }
}

} // namespace
