#pragma once

namespace platform {

// Requests to give memory back. Memory here is freed when its last owner lets go; these
// mark the places where the freed heap (decode buffers after a load, say) is worth
// returning to the system instead of staying resident in the allocator's arenas.
class MemoryHints {
public:
    static void collectNow();
    static void hintIdle() {}
    // Large blocks (decoded pictures, file contents) are mapped on their own and unmapped
    // when freed, whichever thread made them. Process-wide; the first call sets it.
    static void returnLargeBlocksAtOnce();
    // Threads other than the main one share one arena: an arena per thread (the loader's
    // workers, the GPU driver's) keeps what that thread freed resident. Call before the
    // threads start; process-wide, the first call sets it.
    static void shareArenas();
};

} // namespace platform
