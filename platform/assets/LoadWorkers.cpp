#include "platform/assets/LoadWorkers.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

// Owned jointly by the object and its threads, so a thread let go by the destructor
// still has its queue and lock.
struct LoadWorkers::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable jobDone;
    std::deque<std::function<void()>> jobs;
    int running = 0;
    bool stopping = false;
};

LoadWorkers::LoadWorkers(int threadCount) : shared_(std::make_shared<Shared>()) {
    const int count = std::max(1, threadCount);
    threads_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([shared = shared_] { run(shared); });
    }
}

LoadWorkers::~LoadWorkers() {
    std::deque<std::function<void()>> dropped;
    bool busy = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stopping = true;
        dropped.swap(shared_->jobs);
        // A job that has delivered its result is only moments from done; a real decode
        // still under way is let go rather than waited for.
        busy = !shared_->jobDone.wait_for(lock, std::chrono::milliseconds(50),
                                          [&] { return shared_->running == 0; });
    }
    shared_->wake.notify_all();
    for (std::thread& thread : threads_) {
        if (busy) {
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void LoadWorkers::submit(std::function<void()> job) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back(std::move(job));
    }
    shared_->wake.notify_one();
}

void LoadWorkers::dropWaiting() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(shared_->mutex);
        dropped.swap(shared_->jobs);
    }
    // Destroyed outside the lock: a job's captures may be heavy.
}

bool LoadWorkers::idle() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->jobs.empty() && shared_->running == 0;
}

void LoadWorkers::run(const std::shared_ptr<Shared>& shared) {
    // SDL keeps per-thread data (its error text, set by the WAV reader) that only it frees,
    // and only for threads it made: free it before this thread ends.
    struct ReleaseSdlThreadData {
        ~ReleaseSdlThreadData() { SDL_TLSCleanup(); }
    } releaseSdlThreadData;
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
            if (shared->stopping) {
                return;
            }
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
            ++shared->running;
        }
        job();
        job = nullptr;
        {
            std::lock_guard lock(shared->mutex);
            --shared->running;
        }
        shared->jobDone.notify_all();
    }
}

} // namespace platform
