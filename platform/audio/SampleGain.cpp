/*
 * Splits one volume into an integer mixer level and a gain, and applies such a gain to 16-bit
 * samples in place.
 */
#include "platform/audio/SampleGain.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

SampleGain::Split SampleGain::split(double effectiveVolume) {
    if (!(effectiveVolume > 0)) { // also NaN
        return {0, 1};
    }
    if (effectiveVolume <= 1) {
        // A volume of 0.5 gives level 64.
        return {static_cast<int>(std::lround(effectiveVolume * MIXER_MAX_VOLUME)), 1};
    }
    // A volume of 3 gives {128, 3}, and 20 gives {128, 8}.
    return {MIXER_MAX_VOLUME, std::min(effectiveVolume, MAX_GAIN)};
}

void SampleGain::applyS16(std::int16_t* samples, std::size_t count, double gain) {
    if (gain == 1) {
        return;
    }
    // 16.16 fixed point keeps the audio thread off floating point per sample.
    const std::int64_t factor = std::llround(gain * 65536.0);
    constexpr std::int64_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < count; ++i) {
        // Needs 64 bits: 30000 at gain 2 is 30000 * 131072, beyond a 32-bit int; it scales to
        // 60000 and is clamped to 32767.
        const std::int64_t scaled = (static_cast<std::int64_t>(samples[i]) * factor) / 65536;
        samples[i] = static_cast<std::int16_t>(std::clamp(scaled, low, high));
    }
}

} // namespace platform
