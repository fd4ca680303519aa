#pragma once

#include <cstdint>

namespace platform {

// Where the frame loop and the timers read time and wait. Tests swap in ManualTimeSource.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Monotonic microseconds from an arbitrary origin.
    virtual std::int64_t steadyMicros() const = 0;
    // Wall-clock date: milliseconds since 1970-01-01 UTC.
    virtual std::int64_t epochMs() const = 0;
    // Blocks the calling thread about this long (0 or less returns at once).
    virtual void sleepMicros(std::int64_t micros) = 0;
};

} // namespace platform
