#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class SoundFormat { Wav, Ogg };

// The encoded bytes of one sound file, checked to carry the right header.
// The audio backend decodes them when it first plays or prepares the sound.
struct SoundData {
    std::string name;
    SoundFormat format = SoundFormat::Wav;
    std::vector<std::uint8_t> bytes;
};

} // namespace platform
