#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class SoundFormat { Wav, Ogg };

// One sound file made ready for the audio backend: `wav` holds WAVE bytes, decoded and
// converted on the worker to the mixer's 16-bit stereo at 44.1 kHz, so what is left for the
// main thread is cheap.
struct SoundData {
    std::string name;
    SoundFormat format = SoundFormat::Wav; // of the file it came from
    std::vector<std::uint8_t> wav;
};

} // namespace platform
