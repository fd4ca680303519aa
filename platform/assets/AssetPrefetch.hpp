#pragma once

#include "platform/assets/LoadedFile.hpp"
#include "platform/assets/QueuedFile.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class LoadWorkers;
struct LoadBatch;

// Files read and decoded ahead of the load that will ask for them, so that load waits only
// for what is not done yet. Main thread only; the reads run on the store's workers.
class AssetPrefetch {
public:
    AssetPrefetch() = default;
    ~AssetPrefetch();
    AssetPrefetch(const AssetPrefetch&) = delete;
    AssetPrefetch& operator=(const AssetPrefetch&) = delete;

    // Queues the reads on `workers`, in the order given, after dropping earlier ones. Drop
    // them before those workers drop their waiting jobs, or a load may wait for one forever.
    void start(const std::vector<QueuedFile>& files, LoadWorkers& workers);
    // Gives `batch` the read of `file` (at once when it is done, otherwise when its worker
    // finishes) and forgets it. False when it was not read ahead as asked (same kind,
    // options and scale): the load then reads it itself.
    bool handOver(const QueuedFile& file, const std::shared_ptr<LoadBatch>& batch);
    // Forgets every read not handed over; those not begun are skipped.
    void drop();
    bool empty() const { return slots_.empty(); }

private:
    struct Slot;
    std::map<std::filesystem::path, std::shared_ptr<Slot>> slots_;
};

} // namespace platform
