/*
 * Shares the job indices 0 to count - 1 among threads through one atomic counter, so a slow job
 * holds up only the thread that runs it. The call blocks until all threads have joined, then
 * rethrows the first exception caught.
 */
#include "WorkerPool.hpp"

#include "TextPainter.hpp"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void WorkerPool::run(std::size_t count,
                     const std::function<void(std::size_t, const TextPainter&)>& job) const {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        try {
            // Built inside the thread and the try block, so no painter is shared and a failed
            // construction is reported too.
            TextPainter text(fontDir_);
            for (std::size_t i = next++; i < count; i = next++) {
                job(i, text);
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) {
                failure = std::current_exception();
            }
            // Pushes the counter to the end, so other workers finish their current job and take no
            // more.
            next = count;
        }
    };
    std::vector<std::thread> threads;
    int n = std::max(1, std::min<int>(threads_, static_cast<int>(count)));
    for (int i = 0; i < n; ++i) {
        threads.emplace_back(worker);
    }
    for (auto& t : threads) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace assetgen
