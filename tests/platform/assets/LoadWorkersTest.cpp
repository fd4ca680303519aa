#include "platform/assets/LoadWorkers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace platform {
namespace {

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
    EXPECT_EQ(LoadWorkers(0).threadCount(), 1);
}

TEST(LoadWorkersTest, DroppedJobsNeverRun) {
    LoadWorkers workers(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    workers.submit([&, released] {
        ++started;
        released.wait();
    });
    std::atomic<int> later{0};
    for (int i = 0; i < 10; ++i) {
        workers.submit([&] { ++later; });
    }
    while (started == 0) {
        std::this_thread::yield();
    }
    workers.dropWaiting();
    release.set_value();
    waitUntilIdle(workers);
    EXPECT_EQ(later, 0);
}

TEST(LoadWorkersTest, DestructionDoesNotWaitForARunningJob) {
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
    release->set_value();
    for (int i = 0; i < 10000 && !*finished; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(*finished);
}

} // namespace
} // namespace platform
