#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// How a channel's effective volume is rendered: the mixer's own volume covers 0..1;
// beyond 1 the samples are amplified and clipped to the sample range.
class SampleGain {
public:
    static constexpr int MIXER_MAX_VOLUME = 128;
    // Louder than this is treated as this, to keep a typo from becoming a square wave.
    static constexpr double MAX_GAIN = 8;

    struct Split {
        int mixerVolume;   // 0..MIXER_MAX_VOLUME
        double sampleGain; // >= 1
        bool operator==(const Split&) const = default;
    };

    static Split split(double effectiveVolume);

    // Multiplies 16-bit samples by `gain`, saturating at the sample range.
    static void applyS16(std::int16_t* samples, std::size_t count, double gain);
};

} // namespace platform
