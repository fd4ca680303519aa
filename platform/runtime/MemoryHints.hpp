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
};

} // namespace platform
