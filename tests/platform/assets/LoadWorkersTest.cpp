/*
 * Checks the threads of LoadWorkers: that submitted jobs run, that waiting jobs can be dropped,
 * and what becomes of a running job when its LoadWorkers is destroyed or the process exits. Jobs
 * signal through atomics and are held back by a shared future, so the tests control the order of
 * events rather than rely on timing. The exit case needs a real process end, so it runs this test
 * program again as a child.
 */
#include "platform/assets/LoadWorkers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Gives up after about ten seconds without reporting it; the check that follows in the caller then
// fails instead of the test hanging.
void waitUntilIdle(const LoadWorkers& workers) {
    for (int i = 0; i < 10000 && !workers.idle(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(LoadWorkersTest, RunsEveryJobOnItsThreads) {
    LoadWorkers workers(3);
    EXPECT_EQ(workers.threadCount(), 3);
    std::atomic<int> done{0};
    for (int i = 0; i < 50; ++i) {
        workers.submit([&] { ++done; });
    }
    waitUntilIdle(workers);
    EXPECT_EQ(done, 50);
    // A request for zero threads still gets one, as otherwise no job could run.
    EXPECT_EQ(LoadWorkers(0).threadCount(), 1);
}

TEST(LoadWorkersTest, DroppedJobsNeverRun) {
    LoadWorkers workers(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    // This job occupies the only thread, so the ten submitted after it have to wait in the queue.
    workers.submit([&, released] {
        ++started;
        released.wait();
    });
    std::atomic<int> later{0};
    for (int i = 0; i < 10; ++i) {
        workers.submit([&] { ++later; });
    }
    // Without this wait, dropWaiting could remove the blocking job itself before it started.
    while (started == 0) {
        std::this_thread::yield();
    }
    // Dropping has to come before the release, or the freed thread could begin on the waiting
    // jobs.
    workers.dropWaiting();
    release.set_value();
    waitUntilIdle(workers);
    EXPECT_EQ(later, 0);
}

TEST(LoadWorkersTest, DestructionDoesNotWaitForARunningJob) {
    // The job outlives `workers`, so it holds copies of the shared pointers and the future instead
    // of references to locals.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    {
        LoadWorkers workers(2);
        workers.submit([released, finished, started] {
            *started = true;
            released.wait();
            *finished = true;
        });
        while (!*started) {
            std::this_thread::yield();
        }
    }
    // Reaching this line while the job is still blocked is the point of the test.
    EXPECT_FALSE(*finished);
    // Released only after the check above, which lets the job end and shows that it was left to
    // finish, not cut off.
    release->set_value();
    for (int i = 0; i < 10000 && !*finished; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(*finished);
}

// Carries the marker file's path from the parent test to the child process; when it is unset, the
// child test skips itself.
constexpr const char* EXIT_MARKER_VARIABLE = "LOAD_WORKERS_EXIT_MARKER";

// Run in a process of its own by the test below: lets a thread go with a job under way, and
// exits at once.
TEST(LoadWorkersExitChild, LetsAThreadGoWithItsJobAndExits) {
    const char* marker = std::getenv(EXIT_MARKER_VARIABLE);
    if (marker == nullptr) {
        GTEST_SKIP() << "only run by AnExitWaitsForAThreadLetGoWithItsJob";
    }
    const std::filesystem::path path = marker;
    {
        LoadWorkers workers(1);
        std::atomic<bool> started{false};
        // `path` is copied because the job goes on after this block. `started` may be a reference,
        // since the job sets it before the loop below can end and does not use it later.
        workers.submit([&started, path] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(path) << "done";
        });
        while (!started) {
            std::this_thread::yield();
        }
    }
    // std::exit runs the exit handlers and the destructors of globals, which _exit would pass
    // over, so any waiting for the thread has to happen in here.
    std::exit(0);
}

// A process that exits while a store's let-go thread still finishes its job waits for it, so
// the thread does not run on while the process's globals are torn down.
TEST(LoadWorkersTest, AnExitWaitsForAThreadLetGoWithItsJob) {
    const auto marker = std::filesystem::temp_directory_path() /
                        ("load-workers-exit-" + std::to_string(::getpid()));
    // Clears a leftover from an earlier process with the same id, which would otherwise pass for
    // the child's work.
    std::filesystem::remove(marker);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(EXIT_MARKER_VARIABLE, marker.c_str(), 1);
        // The filter limits the child to the one test that exits. Should execl fail, the child
        // ends with 127 and the status check below fails.
        const std::string filter = "--gtest_filter=LoadWorkersExitChild.*";
        ::execl("/proc/self/exe", "unit_tests", filter.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Exit status 0 alone would not show that the job finished; the file is written as its last
    // step, after the 300 ms sleep.
    EXPECT_TRUE(std::filesystem::exists(marker));
    std::filesystem::remove(marker);
}

} // namespace
} // namespace platform
