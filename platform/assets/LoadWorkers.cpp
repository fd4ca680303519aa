#include "platform/assets/LoadWorkers.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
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
    // Threads whose run has returned.
    int ended = 0;
    std::condition_variable threadEnded;
    bool stopping = false;
};

namespace {

// Threads let go while they finished a job. They stay joinable here: joined once they have
// ended, and waited for a short while when the process exits, so that none still runs while
// the process's globals are torn down.
class LetGoThreads {
public:
    static LetGoThreads& instance() {
        // Never destroyed: the exit handler below uses it after static destructors may run.
        static LetGoThreads* const threads = new LetGoThreads();
        return *threads;
    }

    void adopt(std::vector<std::thread> threads, std::shared_ptr<LoadWorkers::Shared> shared) {
        std::vector<Group> ended;
        {
            std::lock_guard lock(mutex_);
            if (!exitHandlerSet_) {
                exitHandlerSet_ = true;
                std::atexit([] { instance().joinAll(EXIT_WAIT); });
            }
            groups_.push_back(Group{std::move(threads), std::move(shared)});
            takeEnded(ended);
        }
        for (Group& group : ended) {
            group.join();
        }
    }

    void joinAll(std::chrono::milliseconds limit) {
        std::vector<Group> groups;
        {
            std::lock_guard lock(mutex_);
            groups.swap(groups_);
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (Group& group : groups) {
            if (group.waitUntilEnded(deadline)) {
                group.join();
            } else {
                group.detach();
            }
        }
    }

private:
    // Long enough for the largest picture's decode to finish.
    static constexpr std::chrono::milliseconds EXIT_WAIT{2000};

    struct Group {
        std::vector<std::thread> threads;
        std::shared_ptr<LoadWorkers::Shared> shared;

        bool hasEnded() const { return shared->ended == static_cast<int>(threads.size()); }
        bool waitUntilEnded(std::chrono::steady_clock::time_point deadline) const {
            std::unique_lock lock(shared->mutex);
            return shared->threadEnded.wait_until(lock, deadline, [this] { return hasEnded(); });
        }
        void join() {
            for (std::thread& thread : threads) {
                thread.join();
            }
        }
        void detach() {
            for (std::thread& thread : threads) {
                thread.detach();
            }
        }
    };

    // Moves out the groups whose threads have all ended; the caller joins them unlocked.
    void takeEnded(std::vector<Group>& ended) {
        for (auto it = groups_.begin(); it != groups_.end();) {
            bool done = false;
            {
                std::lock_guard lock(it->shared->mutex);
                done = it->hasEnded();
            }
            if (done) {
                ended.push_back(std::move(*it));
                it = groups_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::vector<Group> groups_;
    bool exitHandlerSet_ = false;
};

} // namespace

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
    if (busy) {
        LetGoThreads::instance().adopt(std::move(threads_), shared_);
        return;
    }
    for (std::thread& thread : threads_) {
        thread.join();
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
    // Counted last, once everything else this thread holds is released.
    struct CountEnded {
        Shared& shared;
        ~CountEnded() {
            {
                std::lock_guard lock(shared.mutex);
                ++shared.ended;
            }
            shared.threadEnded.notify_all();
        }
    } countEnded{*shared};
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
