#pragma once

#include "platform/assets/LoadedFile.hpp"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// What the workers of one load hand the main thread, shared between them.
struct LoadBatch {
    std::mutex mutex;
    std::vector<LoadedFile> ready;
    std::atomic<bool> cancelled{false};

    void hand(LoadedFile file) {
        if (cancelled) {
            return;
        }
        std::lock_guard lock(mutex);
        ready.push_back(std::move(file));
    }
};

} // namespace platform
