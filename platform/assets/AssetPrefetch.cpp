/*
 * Reads files on worker threads before a load asks for them, then passes the results to that
 * load's batch. A Slot, shared by the map and the worker's job, is where the two sides meet:
 * whichever comes second, the finished read or handOver(), makes the delivery. The slot's mutex
 * guards that exchange, while the map is used only by the owner's thread.
 */
#include "platform/assets/AssetPrefetch.hpp"

#include "platform/assets/AssetFileReader.hpp"
#include "platform/assets/LoadBatch.hpp"
#include "platform/assets/LoadWorkers.hpp"

#include <mutex>
#include <optional>
#include <utility>

namespace platform {

struct AssetPrefetch::Slot {
    explicit Slot(QueuedFile file) : source(std::move(file)) {}

    const QueuedFile source;
    std::mutex mutex;
    bool dropped = false;
    std::optional<LoadedFile> result;
    // The load waiting for the read, once one has asked for it.
    std::shared_ptr<LoadBatch> batch;
};

AssetPrefetch::~AssetPrefetch() {
    drop();
}

void AssetPrefetch::start(const std::vector<QueuedFile>& files, LoadWorkers& workers) {
    drop();
    for (const QueuedFile& file : files) {
        auto slot = std::make_shared<Slot>(file);
        slots_[file.path] = slot;
        workers.submit([slot] {
            {
                std::lock_guard lock(slot->mutex);
                if (slot->dropped) {
                    return;
                }
            }
            LoadedFile loaded = AssetFileReader::readTimed(slot->source);
            std::shared_ptr<LoadBatch> batch;
            {
                // The slot may have been dropped, or asked for, while the file was being read
                // without the lock.
                std::lock_guard lock(slot->mutex);
                if (slot->dropped) {
                    return;
                }
                if (!slot->batch) {
                    slot->result = std::move(loaded);
                    return;
                }
                batch = slot->batch;
            }
            // The slot's lock is released by now, so the batch's own work does not run under it.
            batch->hand(std::move(loaded));
        });
    }
}

bool AssetPrefetch::handOver(const QueuedFile& file, const std::shared_ptr<LoadBatch>& batch) {
    const auto found = slots_.find(file.path);
    if (found == slots_.end()) {
        return false;
    }
    // This reference keeps the slot, with its mutex and source, alive after the erase.
    const std::shared_ptr<Slot> slot = std::move(found->second);
    slots_.erase(found);
    const QueuedFile& read = slot->source;
    std::optional<LoadedFile> done;
    {
        std::lock_guard lock(slot->mutex);
        // The path matched but the settings differ, so the job is told to quit at its next check.
        if (read.kind != file.kind || read.options != file.options || read.scale != file.scale) {
            slot->dropped = true;
            return false;
        }
        if (!slot->result) {
            slot->batch = batch;
            return true;
        }
        done = std::move(slot->result);
        slot->result.reset();
    }
    batch->hand(std::move(*done));
    return true;
}

void AssetPrefetch::drop() {
    for (auto& [path, slot] : slots_) {
        std::lock_guard lock(slot->mutex);
        slot->dropped = true;
        slot->result.reset();
    }
    slots_.clear();
}

} // namespace platform
