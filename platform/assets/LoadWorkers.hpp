#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of threads running queued jobs in order of submission.
// Jobs must not touch main-thread state; they hand results back through their own inbox.
class LoadWorkers {
public:
    explicit LoadWorkers(int threadCount);
    // Drops the waiting jobs. Idle threads are joined; when a job is still running the
    // threads are let go to finish it on their own, so destruction never waits on a decode.
    // Threads let go are joined once they end, and waited for (up to 2 s) at exit.
    ~LoadWorkers();
    LoadWorkers(const LoadWorkers&) = delete;
    LoadWorkers& operator=(const LoadWorkers&) = delete;

    int threadCount() const { return static_cast<int>(threads_.size()); }

    void submit(std::function<void()> job);
    // Drops every job not yet started; running ones finish.
    void dropWaiting();
    // True when no job is running or waiting.
    bool idle() const;

    // The queue and its lock, shared with the threads, and with them once they are let go.
    struct Shared;

private:
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> threads_;
};

} // namespace platform
