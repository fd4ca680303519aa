/*
 * Tests replacing a file as a whole: after a success, a failure or a kill, the target holds
 * complete old or complete new bytes. The static writeNow works on the caller's thread, while an
 * AtomicFileWriter object queues writes and holds their callbacks until the owner drains them. The
 * later tests use child processes, file locks and a second thread to check that clean-up removes
 * abandoned temporaries and spares those still being written.
 */
#include "platform/storage/AtomicFileWriter.hpp"

#include "LockingChild.hpp"
#include "StorageTestDirectory.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// A file that can't be opened reads as an empty vector, so a missing file shows up as a content
// mismatch.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> filled(std::size_t size, std::uint8_t byte) {
    return std::vector<std::uint8_t>(size, byte);
}

} // namespace

TEST(AtomicFileWriter, ReplacesTheFileAndLeavesNoTemporary) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    ASSERT_TRUE(AtomicFileWriter::writeNow(target, filled(10, 1)).ok);
    // The second content is shorter, so bytes left over from the first would show in the
    // comparison.
    ASSERT_TRUE(AtomicFileWriter::writeNow(target, filled(3, 2)).ok);
    EXPECT_EQ(readFile(target), filled(3, 2));
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(AtomicFileWriter, FailureIsReportedAndTheOldFileStays) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    ASSERT_TRUE(AtomicFileWriter::writeNow(target, filled(4, 7)).ok);
    // The writer doesn't create missing folders; it reports the failure with a non-empty error
    // text.
    auto missing =
        AtomicFileWriter::writeNow(dir.path() / "no-such-dir" / "data.bin", filled(1, 1));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    // A directory in the target's place cannot be renamed over.
    std::filesystem::create_directory(dir.path() / "taken");
    EXPECT_FALSE(AtomicFileWriter::writeNow(dir.path() / "taken", filled(1, 1)).ok);
    EXPECT_EQ(readFile(target), filled(4, 7));
    // The two entries are data.bin and the folder "taken".
    EXPECT_EQ(dir.entryCount(), 2u); // no temporary left behind
}

TEST(AtomicFileWriter, CompletionsRunOnlyWhenDrainedAndInOrder) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    AtomicFileWriter writer;
    std::vector<int> seen;
    writer.write(target, filled(5, 1), [&](const FileWriteOutcome& o) { seen.push_back(o.ok); });
    writer.write(dir.path() / "missing" / "x", filled(5, 2),
                 [&](const FileWriteOutcome& o) { seen.push_back(o.ok ? 1 : 0); });
    writer.write(target, filled(2, 3), [&](const FileWriteOutcome& o) { seen.push_back(o.ok); });
    writer.waitIdle();
    // waitIdle() waits for the writes but doesn't run their callbacks. They run inside
    // drainCompletions() on this thread, so `seen` needs no lock.
    EXPECT_TRUE(seen.empty());
    // Finished writes still count as pending until their callbacks have run.
    EXPECT_EQ(writer.pendingCount(), 3u);
    EXPECT_EQ(writer.drainCompletions(), 3u);
    // The failed write in the middle keeps its place and doesn't stop the one after it.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(readFile(target), filled(2, 3));
    EXPECT_EQ(writer.pendingCount(), 0u);
}

TEST(AtomicFileWriter, AThrowingWriteIsReportedAsAFailure) {
    // The function passed in takes the place of the real disk write, so the path "ignored" is
    // never opened.
    AtomicFileWriter writer(
        [](const std::filesystem::path&, std::span<const std::uint8_t>) -> FileWriteOutcome {
            throw std::runtime_error("disk gone");
        });
    // Starts as a success, so the checks below also fail if the callback never runs.
    FileWriteOutcome seen{true, {}};
    writer.write("ignored", {}, [&](const FileWriteOutcome& o) { seen = o; });
    writer.waitIdle();
    writer.pump();
    EXPECT_FALSE(seen.ok);
    EXPECT_EQ(seen.error, "disk gone");
}

// A child rewrites the file with alternating whole contents until it is killed; whatever
// moment the kill lands, the file holds one of the two contents entirely.
TEST(AtomicFileWriter, AKilledWriterLeavesOldOrNewContent) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    // The contents differ in both length and byte value, so a mixed or cut file equals neither.
    const auto first = filled(256 * 1024, 0xAA);
    const auto second = filled(128 * 1024, 0x55);
    ASSERT_TRUE(AtomicFileWriter::writeNow(target, first).ok);
    // The rounds kill the child after about 3, 10, 17, 24 and 31 milliseconds, to land at
    // different points of a write.
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never leave this loop, or it would carry on running the test program as a
        // second copy.
        if (child == 0) {
            for (int i = 0;; ++i)
                AtomicFileWriter::writeNow(target, i % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 7000));
        ::kill(child, SIGKILL);
        // Waiting for the child to end makes sure nothing is still writing when the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto content = readFile(target);
        EXPECT_TRUE(content == first || content == second) << "round " << round;
    }
}

// A write keeps its temporary locked, so a start-up's clean-up passes by a write another
// process (or this one) has in flight and removes only what killed writers left.
TEST(AtomicFileWriter, StartUpRemovesOnlyTheTemporariesNoLiveWriterHolds) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    // Creates a leftover named after data.bin and closes it again, so it is unlocked until a lock
    // is taken on it below.
    const auto temporary = [&](const std::string& suffix) {
        const auto path = dir.path() / ("data.bin.tmp-" + suffix);
        std::ofstream(path) << "partial";
        return path;
    };
    std::ofstream(target) << "whole";
    std::ofstream(dir.path() / "other.bin.tmp-1-1") << "another file's";
    const auto leftByAKill = temporary("4242-0");
    const auto heldHere = temporary(std::to_string(::getpid()) + "-1");
    const auto heldByAnother = temporary("4243-2");

    // flock belongs to the open file, not to the process. A clean-up in this same process that
    // opens the path again therefore still meets the lock.
    const int here = ::open(heldHere.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(here, LOCK_EX), 0);
    // The child opens its file after the fork, so that lock is its own. It also inherits `here`,
    // so the first lock lasts until the child is gone and this process has closed its descriptor
    // too.
    LockingChild writer([&] {
        const int fd = ::open(heldByAnother.c_str(), O_RDONLY | O_CLOEXEC);
        return ::flock(fd, LOCK_EX) == 0;
    });
    ASSERT_TRUE(writer.holds());

    // Only the 4242-0 file is unlocked, hence a count of 1.
    EXPECT_EQ(AtomicFileWriter::removeStaleTemporaries(target), 1u);
    EXPECT_FALSE(std::filesystem::exists(leftByAKill));
    EXPECT_TRUE(std::filesystem::exists(heldHere));
    EXPECT_TRUE(std::filesystem::exists(heldByAnother));

    // A killed writer's lock goes with it, and so does its temporary at the next start.
    writer.kill();
    ::close(here);
    // Both locks are gone by now, so the two spared files are removed.
    EXPECT_EQ(AtomicFileWriter::removeStaleTemporaries(target), 2u);
    EXPECT_EQ(readFile(target), (std::vector<std::uint8_t>{'w', 'h', 'o', 'l', 'e'}));
    // It belongs to other.bin, so cleaning up for data.bin must leave it alone, though no one
    // holds it.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "other.bin.tmp-1-1"));
    EXPECT_EQ(dir.entryCount(), 2u);
}

// Writes racing a clean-up that runs all the while: every write lands, as none of their
// temporaries is taken from under them.
TEST(AtomicFileWriter, ACleanUpMeanwhileLeavesEveryWriteInFlight) {
    StorageTestDirectory dir("writer");
    const auto target = dir.path() / "data.bin";
    // Two MiB per write gives the cleaner time to come across a temporary in mid-write.
    const auto bytes = filled(2 << 20, 3);
    std::atomic<bool> done{false};
    // Needs no atomic: only the cleaner thread changes it, and it is read after the join.
    std::size_t removedMeanwhile = 0;
    std::thread cleaner([&] {
        while (!done)
            removedMeanwhile += AtomicFileWriter::removeStaleTemporaries(target);
    });
    // EXPECT rather than ASSERT matters here: returning early would destroy a thread that is still
    // joinable, which terminates the program.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(AtomicFileWriter::writeNow(target, bytes).ok) << "write " << i;
    // Has to come before the join, since the cleaner loops until it sees this flag.
    done = true;
    cleaner.join();
    EXPECT_EQ(removedMeanwhile, 0u);
    EXPECT_EQ(readFile(target), bytes);
}
