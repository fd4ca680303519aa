#pragma once

#include <functional>
#include <string>

namespace assetgen {

class TextPainter;

// Runs indexed jobs on a few threads, each thread with its own text painter. Results must be
// stored by index so the output does not depend on the order in which the jobs finish.
class WorkerPool {
public:
    WorkerPool(std::string fontDir, int threads)
        : fontDir_(std::move(fontDir)), threads_(threads) {}

    void run(std::size_t count,
             const std::function<void(std::size_t, const TextPainter&)>& job) const;
    int threads() const { return threads_; }

private:
    std::string fontDir_;
    int threads_;
};

} // namespace assetgen
