#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of threads running queued jobs in order of submission.
// Jobs must not touch main-thread state; they hand results back through their own inbox.
class LoadWorkers {
public:
    explicit LoadWorkers(int threadCount);
    ~LoadWorkers(); // finishes the running jobs, drops the waiting ones, joins
    LoadWorkers(const LoadWorkers&) = delete;
    LoadWorkers& operator=(const LoadWorkers&) = delete;

    int threadCount() const { return static_cast<int>(threads_.size()); }

    void submit(std::function<void()> job);
    // Drops every job not yet started; running ones finish.
    void dropWaiting();
    // True when no job is running or waiting.
    bool idle() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform
