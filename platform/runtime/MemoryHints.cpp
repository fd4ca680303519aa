#include "platform/runtime/MemoryHints.hpp"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void MemoryHints::collectNow() {
#if defined(__GLIBC__)
    // Every arena's free pages, not only the top of the main heap.
    malloc_trim(0);
#endif
}

void MemoryHints::returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // A fixed threshold: left alone, glibc raises it after the first large free, and
    // later pictures then stay in the arenas of the decoding threads.
    static const bool set = mallopt(M_MMAP_THRESHOLD, 512 * 1024) != 0;
    (void)set;
#endif
}

void MemoryHints::shareArenas() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_ARENA_MAX, 2) != 0;
    (void)set;
#endif
}

} // namespace platform
