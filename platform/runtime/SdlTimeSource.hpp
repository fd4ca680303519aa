#pragma once

#include "platform/runtime/TimeSource.hpp"

namespace platform {

// Real time from SDL's high-resolution counter and the system's wall clock.
class SdlTimeSource : public TimeSource {
public:
    std::int64_t steadyMicros() const override;
    std::int64_t epochMs() const override;
    void sleepMicros(std::int64_t micros) override;
};

} // namespace platform
