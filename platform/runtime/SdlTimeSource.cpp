/*
 * Reads SDL's performance counter for steady time and the system clock for the date, and sleeps
 * the calling thread.
 */
#include "platform/runtime/SdlTimeSource.hpp"

#include <SDL_timer.h>

#include <chrono>
#include <thread>

namespace platform {

std::int64_t SdlTimeSource::steadyMicros() const {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 counter = SDL_GetPerformanceCounter();
    // Split to keep the multiplication far from overflow on fast counters.
    const Uint64 seconds = counter / frequency;
    // At 10,000,000 ticks a second, a counter of 25,000,000 gives 2 seconds and a rest of
    // 5,000,000, together 2,500,000 microseconds.
    const Uint64 rest = counter % frequency;
    return static_cast<std::int64_t>(seconds * 1000000 + rest * 1000000 / frequency);
}

std::int64_t SdlTimeSource::epochMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SdlTimeSource::sleepMicros(std::int64_t micros) {
    if (micros > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    }
}

} // namespace platform
