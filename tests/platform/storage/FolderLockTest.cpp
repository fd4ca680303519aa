#include "platform/storage/FolderLock.hpp"

#include "StorageTestDirectory.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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
    FolderLock moved = std::move(first);
    EXPECT_EQ(moved.state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::HeldElsewhere);
    moved = FolderLock();
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / LOCK_FILE)) << "the file stays";
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
    StorageTestDirectory dir("lock");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        auto lock = FolderLock::take(dir.path(), LOCK_FILE);
        const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &held, 1));
        ::pause();
        ::_exit(0);
    }
    char held = 'n';
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(FolderLock::take(dir.path(), LOCK_FILE).state(), FolderLock::State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, NoFolderGivesNoLockAndSaysWhy) {
    StorageTestDirectory dir("lock");
    struct Case {
        const char* name;
        std::filesystem::path folder;
    };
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
