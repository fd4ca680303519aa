/*
 * Clock for tests in which a sleep is recorded, even one of zero or less, and then passes at once.
 */
#include "platform/runtime/ManualTimeSource.hpp"

namespace platform {

void ManualTimeSource::sleepMicros(std::int64_t micros) {
    sleeps_.push_back(micros);
    advanceMicros(micros);
}

void ManualTimeSource::advanceMicros(std::int64_t micros) {
    if (micros > 0) {
        micros_ += micros;
    }
}

} // namespace platform
