#pragma once

#include "platform/runtime/TimeSource.hpp"

#include <vector>

namespace platform {

// Time that moves only by hand or by "sleeping", which advances it at once.
class ManualTimeSource : public TimeSource {
public:
    std::int64_t steadyMicros() const override { return micros_; }
    std::int64_t epochMs() const override { return dateOriginMs_ + micros_ / 1000; }
    void sleepMicros(std::int64_t micros) override;

    void advanceMicros(std::int64_t micros);
    void advanceMs(std::int64_t ms) { advanceMicros(ms * 1000); }
    void setDateOriginMs(std::int64_t ms) { dateOriginMs_ = ms; }
    const std::vector<std::int64_t>& sleeps() const { return sleeps_; }

private:
    std::int64_t micros_ = 0;
    std::int64_t dateOriginMs_ = 0;
    std::vector<std::int64_t> sleeps_;
};

} // namespace platform
